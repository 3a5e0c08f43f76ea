/*
 * Shows the spells in play on a fixed set of indicators and hands a free one to each spell that is
 * activated. The parent picks a list by side and lane, and the first free indicator in it stores
 * the card id, takes the picture and switches its object on. From then on the card id is the key:
 * timer updates and destruction compare ids to find the indicator. Clearing one empties its id and
 * frees it for the next spell.
 */
#include "ui/battle/SpellActivatedParent.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandIn.h"
#include "ui/battle/ScreenWidgets.h"

namespace mavrel {

// The timer picture comes from the object's first child, so the order of the children matters.
// Without a child, timerImage stays unset and the timer calls do nothing.
void SpellActivateUI::OnCreate() {
    spellImage = GetComponent<engine::Image>();
    if (auto* first = Object().Child(0))
        timerImage = first->GetComponent<engine::Image>();
}

void SpellActivateUI::OnStart() {
    isStartCalled = true;
    Object().SetActive(false);
    if (auto* image = spellImage.Get())
        image->SetEnabled(true);
    isSlotEmpty = true;
}

// Refills the timer, so that the next spell shown here does not begin with the fill the last one
// ended on.
void SpellActivateUI::OnDisable() {
    if (auto* timer = timerImage.Get())
        timer->SetFillAmount(1);
}

void SpellActivateUI::spellActivated(std::shared_ptr<engine::Sprite> sprite, std::int32_t startTime,
                                     std::int64_t deploy, const std::string& id) {
    // An occupied indicator keeps its spell until clear() frees it; a second call changes nothing.
    if (!isSlotEmpty)
        return;
    cardId = id;
    isSlotEmpty = false;
    spellReadyToMoveTime = startTime;
    deployTime = deploy;
    // Without a picture that shows it, the spell's sign stands in, as in the
    // spell slots.
    if (auto* image = spellImage.Get()) {
        const auto shown = screenwidgets::Telling(sprite);
        image->sprite = shown;
        image->overrideSprite = shown;
        image->standIn = engine::StandIn::Of(engine::StandIn::Kind::Spell,
                                             sprite ? sprite->name : std::string());
    }
    Object().SetActive(true);
}

void SpellActivateUI::clear() {
    isSlotEmpty = true;
    cardId.clear();
    Object().SetActive(false);
}

// Empty ids match nothing, so a cleared indicator is not found by a caller that passes an empty
// id.
bool SpellActivateUI::isMyCardId(const std::string& id) const {
    return !id.empty() && !cardId.empty() && id == cardId;
}

void SpellActivateUI::updateDeployTimer(float fill) {
    if (auto* timer = timerImage.Get())
        timer->SetFillAmount(fill);
}

std::array<std::vector<engine::Ref<SpellActivateUI>>*, 6> SpellActivatedParent::All() {
    return {&centerSpellActivateScript,       &leftSpellActivateScript,
            &rightSpellActivateScript,        &opponentcenterSpellActivateScript,
            &opponentleftSpellActivateScript, &opponentrightSpellActivateScript};
}

void SpellActivatedParent::activateSpell(std::shared_ptr<engine::Sprite> sprite,
                                         std::int32_t startTime, std::int32_t laneId,
                                         std::int64_t deployTime, const std::string& cardId,
                                         bool isMe, std::int32_t cameraAngle) {
    // A turned camera shows the field mirrored: its outer lanes swap sides.
    if (cameraAngle != 0) {
        if (laneId == 1)
            laneId = 3;
        else if (laneId == 3)
            laneId = 1;
    }
    // The lane is already mirrored here: own lane 1 seen by a turned camera has become 3 and goes
    // to the left list. Any number other than 1 or 2 also ends in the left list.
    auto& list = isMe ? (laneId == 1   ? rightSpellActivateScript
                         : laneId == 2 ? centerSpellActivateScript
                                       : leftSpellActivateScript)
                      : (laneId == 1   ? opponentrightSpellActivateScript
                         : laneId == 2 ? opponentcenterSpellActivateScript
                                       : opponentleftSpellActivateScript);
    // The first free indicator wins, and the return right after it means the sprite is moved from
    // once at most. When all are taken, the spell gets no indicator.
    for (const auto& ref : list) {
        if (auto* indicator = ref.Get(); indicator != nullptr && indicator->isSlotEmpty) {
            indicator->spellActivated(std::move(sprite), startTime, deployTime, cardId);
            return;
        }
    }
}

void SpellActivatedParent::activateSpell(std::shared_ptr<engine::Sprite> sprite,
                                         std::int32_t startTime, std::int64_t deployTime,
                                         const std::string& cardId, SpellActivateUI& indicator) {
    indicator.spellActivated(std::move(sprite), startTime, deployTime, cardId);
}

// Goes through all six lists without stopping at a match, as the caller gives neither side nor
// lane.
void SpellActivatedParent::spellDestroyed(const std::string& cardId) {
    for (auto* list : All()) {
        for (const auto& ref : *list) {
            if (auto* indicator = ref.Get(); indicator != nullptr && indicator->isMyCardId(cardId))
                indicator->clear();
        }
    }
}

// Searches the player's own three lists only and stops at the first match; opponent indicators
// keep their fill.
void SpellActivatedParent::updateDeployTimer(float fraction, const std::string& cardId) {
    for (auto* list :
         {&rightSpellActivateScript, &leftSpellActivateScript, &centerSpellActivateScript}) {
        for (const auto& ref : *list) {
            if (auto* indicator = ref.Get();
                indicator != nullptr && indicator->isMyCardId(cardId)) {
                indicator->updateDeployTimer(fraction);
                return;
            }
        }
    }
}

void SpellActivatedParent::clearAll() {
    if (!isStartCalled)
        return;
    for (auto* list : All()) {
        for (const auto& ref : *list) {
            if (auto* indicator = ref.Get())
                indicator->clear();
        }
    }
}

}  // namespace mavrel
