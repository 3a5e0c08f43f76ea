/*
 * Declares one spell indicator and the component that groups indicators into six lists, by lane
 * and by side. The lists hold references that are filled from outside these classes, and their
 * length limits how many spells a lane can show at once.
 */
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mavrel::engine {
class Image;
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

// One active-spell indicator: the spell's picture and the fill of its
// deploy timer, held for one deployed spell by its card id.
class SpellActivateUI : public engine::Component {
public:
    engine::Ref<engine::Image> spellImage;
    engine::Ref<engine::Image> timerImage;
    // Kept as handed over by spellActivated; the timer's fill is not worked out from it but comes
    // through updateDeployTimer.
    std::int32_t spellReadyToMoveTime = 0;
    std::int64_t deployTime = 0;
    // The key by which the parent finds this indicator again; empty while the slot is free.
    std::string cardId;
    // True while a spell may be taken in. spellActivated sets it to false, clear() and OnStart()
    // back to true.
    bool isSlotEmpty = true;
    bool isStartCalled = false;

    void spellActivated(std::shared_ptr<engine::Sprite> sprite, std::int32_t startTime,
                        std::int64_t deploy, const std::string& id);
    void clear();
    bool isMyCardId(const std::string& id) const;
    void updateDeployTimer(float fill);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
};

// The indicators per lane and side.
class SpellActivatedParent : public engine::Component {
public:
    // Until this is set, clearAll() does nothing.
    bool isStartCalled = false;
    std::vector<engine::Ref<SpellActivateUI>> centerSpellActivateScript;
    std::vector<engine::Ref<SpellActivateUI>> leftSpellActivateScript;
    std::vector<engine::Ref<SpellActivateUI>> rightSpellActivateScript;
    std::vector<engine::Ref<SpellActivateUI>> opponentcenterSpellActivateScript;
    std::vector<engine::Ref<SpellActivateUI>> opponentleftSpellActivateScript;
    std::vector<engine::Ref<SpellActivateUI>> opponentrightSpellActivateScript;

    // Lanes 1 and 3 trade places when the camera is turned.
    void activateSpell(std::shared_ptr<engine::Sprite> sprite, std::int32_t startTime,
                       std::int32_t laneId, std::int64_t deployTime, const std::string& cardId,
                       bool isMe, std::int32_t cameraAngle);
    // Fills the given indicator directly, with no choice of lane or side; an occupied one still
    // keeps its spell.
    void activateSpell(std::shared_ptr<engine::Sprite> sprite, std::int32_t startTime,
                       std::int64_t deployTime, const std::string& cardId,
                       SpellActivateUI& indicator);
    void spellDestroyed(const std::string& cardId);
    void updateDeployTimer(float fraction, const std::string& cardId);
    void clearAll();

protected:
    void OnStart() override { isStartCalled = true; }

private:
    // Pointers to the six member lists, valid as long as this component lives. A seventh list
    // would have to be added here to be reached by spellDestroyed and clearAll.
    std::array<std::vector<engine::Ref<SpellActivateUI>>*, 6> All();
};

}  // namespace mavrel
