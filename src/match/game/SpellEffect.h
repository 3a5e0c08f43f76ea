#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "match/battle/GameConst.h"

namespace mavrel {

class Character;
class ImmediateSpell;
class RedPlayer;

// One effect object of a spell: which template it comes from, where it is
// drawn (world units) and whether it shows, still emits, and when it goes.
struct EffectObject {
    std::string templateName;
    std::string tag;
    float x = 0, y = 0, z = 0;
    float yRotation = 0;
    bool shown = true;
    bool emitting = true;
    std::optional<float> destroyAfterSeconds;
};

// What a spell shows while it counts down, acts and ends: the lane effect of
// the poison, health, freeze and storm spells, the effect that travels down
// the lane, the shield's standing effect, and the effects it attaches to the
// units it touches (registered per unit, so each unit gets one per spell).
class SpellEffect {
public:
    // `impactX`, `impactZ`: the spell object's position in milli-units.
    SpellEffect(const ImmediateSpell& spell, std::int64_t impactX, std::int64_t impactZ,
                int casterDirectionZ);

    // Once per frame after the ticks, at the last simulated tick.
    void Update(std::int64_t tick, DirectionEnum myDirection, DirectionEnum theirDirection);
    // The spell acted on the unit in a tick.
    void Touched(const Character& unit);
    // The unit left the battle.
    void Forget(const std::string& unitCardId) { unitEffects.erase(unitCardId); }

    // The units a spell that picks its own would act on: opposing ones and
    // its own side's, each unit once. The spells of the battle act through
    // the simulation instead, so these stay as filled.
    std::vector<RedPlayer*> targetList, MyPlayerList;
    void addTarget(RedPlayer& unit) { AddOnce(targetList, unit); }
    void removeTarget(RedPlayer& unit) { RemoveFrom(targetList, unit); }
    void addMyPlayer(RedPlayer& unit) { AddOnce(MyPlayerList, unit); }
    void removeMyPlayer(RedPlayer& unit) { RemoveFrom(MyPlayerList, unit); }
    // Opposing units are never taken this way.
    void addAllOpponentInLaneToTarget() {}
    // Own units of the controller's list for the spell's lane.
    void addAllMyPlayerInLaneToTarget();
    // The above, then SpeedUpStart over MyPlayerList.
    void SpeedUpUpdate();
    // The speed-up acts in the simulation; its units need nothing here.
    void SpeedUpStart(RedPlayer& /*target*/) {}
    void freezUpdate() {}
    void freezeStart() {}
    // The spell object goes out of sight.
    void SpeedSpellDestroyed() { shown = false; }
    void MissileSpellDestroyed() { shown = false; }

    bool shown = false;  // the spell object
    std::optional<EffectObject> laneEffect;
    std::optional<EffectObject> travellingEffect;
    std::optional<EffectObject> standingEffect;
    std::map<std::string, EffectObject> unitEffects;  // by the unit's card id
    int explosionSounds = 0;
    bool ended = false;

private:
    void end();
    static void AddOnce(std::vector<RedPlayer*>& list, RedPlayer& unit);
    static void RemoveFrom(std::vector<RedPlayer*>& list, RedPlayer& unit);

    const ImmediateSpell& spell_;
    std::int64_t impactX_, impactZ_;
    float endX_, endY_, endZ_;
};

}  // namespace mavrel
