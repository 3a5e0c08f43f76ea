/*
 * Turns the state of one simulated spell into effect objects for the drawing. The constructor
 * prepares the travelling effect, Update follows the spell's clock frame by frame, Touched adds an
 * effect where a unit was hit, and end() winds things down once the spell counts as destroyed. The
 * spell is held by reference, so it has to stay alive as long as this object is updated.
 */
#include "match/game/SpellEffect.h"

#include <algorithm>

#include "match/battle/Character.h"
#include "match/battle/ImmediateSpell.h"
#include "match/game/GameManager.h"
#include "match/game/RedPlayer.h"

namespace mavrel {

namespace {

// The lane effect's template of a spell type; none for the others.
const char* LaneTemplate(SpellType type) {
    // The name is only a stem, to which Update adds "-mine" or "-theirs". The constructor and
    // Update also use nullptr as the test for a spell without lane or travelling effects.
    switch (type) {
        case SpellType::POISON:
            return "poison";
        case SpellType::HEALTH2X:
            return "health";
        case SpellType::FREEZE:
            return "freeze";
        case SpellType::WIND:
            return "storm";
        default:
            return nullptr;
    }
}

EffectObject Effect(std::string templateName, float x, float y, float z) {
    EffectObject e;
    e.templateName = std::move(templateName);
    e.x = x;
    e.y = y;
    e.z = z;
    return e;
}

bool Explodes(SpellType type) {
    return type == SpellType::LANE_BOMB || type == SpellType::SHIELD ||
           type == SpellType::CARPET_BOMB;
}

}  // namespace

// The direction multiplies the whole sum, not just the 9000: impactZ 2000 gives endZ_ 11000 for
// direction 1 and -11000 for -1. endY_ is already in world units, while endX_ and endZ_ are
// milli-units.
SpellEffect::SpellEffect(const ImmediateSpell& spell, std::int64_t impactX, std::int64_t impactZ,
                         int casterDirectionZ)
    : spell_(spell),
      impactX_(impactX),
      impactZ_(impactZ),
      endX_(float(impactX)),
      endY_(0.4f),
      endZ_(float((impactZ + 9000) * casterDirectionZ)) {
    if (LaneTemplate(spell.getSpellType()) != nullptr) {
        travellingEffect = Effect("travelling", endX_ / 1000, endY_, float(impactZ) / 1000);
    }
}

void SpellEffect::Update(std::int64_t t, DirectionEnum myDirection, DirectionEnum theirDirection) {
    if (ended) {
        return;
    }
    const SpellType type = spell_.getSpellType();
    // Tested before readiness, so a spell destroyed during its countdown still ends.
    if (spell_.isSpellDestroyed(t)) {
        end();
        return;
    }
    shown = true;
    if (!spell_.isReadyToSpawn(t)) {
        return;
    }
    if (const char* name = LaneTemplate(type); name != nullptr && !laneEffect) {
        EffectObject lane = Effect(std::string(name) + (spell_.isMe ? "-mine" : "-theirs"),
                                   float(impactX_) / 1000, 0, float(impactZ_) / 1000);
        // The storm turns to face the way it blows.
        const bool turned =
            type == SpellType::WIND && ((myDirection == DirectionEnum::FORWARD && !spell_.isMe) ||
                                        (myDirection == DirectionEnum::BACKWARD && spell_.isMe));
        // A FORWARD viewer sees the opponent's storm at 180 degrees and the own one at 0; for a
        // BACKWARD viewer it is the reverse.
        lane.yRotation = turned ? 180.0f : 0.0f;
        laneEffect = lane;
    }
    // The duration test keeps the division below from dividing by zero. With startTime 1000 and
    // duration 4000, tick time 2000 gives share 0.25, so a path from 2000 to 11000 puts z at 4.25.
    // The clamp holds the effect at its end afterwards.
    if (travellingEffect && spell_.spellProp.duration > 0) {
        const float share =
            std::clamp(float(t - spell_.startTime) / float(spell_.spellProp.duration), 0.0f, 1.0f);
        const float fromZ = float(impactZ_);
        travellingEffect->x = endX_ / 1000;
        travellingEffect->y = endY_;
        travellingEffect->z = (fromZ + (endZ_ - fromZ) * share) / 1000;
    }
    // Rebuilt from the impact point on each frame, so the shift by 2 below does not add up.
    if (type == SpellType::SHIELD) {
        EffectObject standing = Effect(spell_.isMe ? "shield-mine" : "shield-theirs",
                                       float(impactX_) / 1000, 0, float(impactZ_) / 1000);
        if (!spell_.isMe && theirDirection == DirectionEnum::BACKWARD) {
            standing.z -= 2;
        }
        standingEffect = standing;
    }
}

void SpellEffect::Touched(const Character& unit) {
    // The first touch fixes the effect's position; later touches do not move it. Forget clears the
    // entry.
    if (unitEffects.count(unit.character_id) != 0) {
        return;  // one per unit and spell
    }
    const SpellType type = spell_.getSpellType();
    EffectObject effect;
    effect.x = float(unit.x_) / 1000;
    effect.z = float(unit.z_) / 1000;
    if (type == SpellType::SPEED_UP) {
        effect.templateName = unit.directionZ_ < 0 ? "speedup-back" : "speedup-front";
        effect.tag = "powerup";
        effect.y = 1;
    } else if (Explodes(type)) {
        effect.templateName = "explosion";
        // A shield shows the explosion but adds nothing to the sound count.
        if (type != SpellType::SHIELD) {
            ++explosionSounds;
        }
    } else {
        return;  // the lane effect shows these
    }
    unitEffects.emplace(unit.character_id, effect);
}

void SpellEffect::end() {
    ended = true;
    shown = false;
    const SpellType type = spell_.getSpellType();
    for (auto& [id, effect] : unitEffects) {
        if (!Explodes(type)) {
            effect.shown = false;  // explosions play out
        }
    }
    unitEffects.clear();
    // The lane and travelling effects stop emitting at once but stay for this many seconds,
    // whereas the standing effect is hidden immediately.
    const float linger = type == SpellType::FREEZE ? 0.2f : 3.0f;
    for (std::optional<EffectObject>* e : {&laneEffect, &travellingEffect}) {
        if (*e) {
            (*e)->emitting = false;
            (*e)->destroyAfterSeconds = linger;
        }
    }
    if (standingEffect) {
        standingEffect->shown = false;
    }
}

void SpellEffect::AddOnce(std::vector<RedPlayer*>& list, RedPlayer& unit) {
    if (std::find(list.begin(), list.end(), &unit) == list.end())
        list.push_back(&unit);
}

void SpellEffect::RemoveFrom(std::vector<RedPlayer*>& list, RedPlayer& unit) {
    list.erase(std::remove(list.begin(), list.end(), &unit), list.end());
}

void SpellEffect::addAllMyPlayerInLaneToTarget() {
    const GameManager* manager = GameManager::Instance();
    if (manager == nullptr)
        return;
    for (RedPlayer* unit : manager->myPlayersInLane(spell_.LaneId)) {
        if (unit->unit().IsMe == spell_.isMe)
            addMyPlayer(*unit);
    }
}

// Safe to repeat as far as the list goes: AddOnce keeps out duplicates, and units leave only
// through removeMyPlayer.
void SpellEffect::SpeedUpUpdate() {
    addAllMyPlayerInLaneToTarget();
    for (RedPlayer* unit : MyPlayerList)
        SpeedUpStart(*unit);
}

}  // namespace mavrel
