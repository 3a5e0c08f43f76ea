/*
 * Links the battle screen to the tutorial overlay. While registered in the BattleTutorialHooks
 * seam, it receives the screen's calls and passes them on to the overlay given to attach. Calls
 * that name a card slot by index are first turned into a Slot object, which is kept and reused.
 * With no overlay, notifications do nothing and queries return a neutral answer.
 */
#include "match/tutorial/TutorialScreenHooks.h"

#include "app/Seam.h"
#include "match/tutorial/TutorialUI.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/PlayerUIScript.h"

namespace mavrel {

// A card slot of the screen as the overlay's hand sees it; read live, so
// the card index is the one the slot shows when the player taps it.
class TutorialScreenHooks::Slot : public TutorialCardSlot {
public:
    // Holds the script through a Ref and tests it on use, since a Slot can outlive the script it
    // wraps.
    explicit Slot(PlayerUIScript& script) : script_(&script) {}

    bool Is(const PlayerUIScript& script) const { return script_.Get() == &script; }
    std::int32_t m_CardIndex() const override {
        const PlayerUIScript* script = script_.Get();
        return script != nullptr ? script->m_CardIndex : PlayerUIScript::kEmptyCard;
    }
    // Call this only while the script exists; a reference leaves no way to report that it is gone,
    // as m_CardIndex does with kEmptyCard.
    engine::GameObject& slotObject() override { return script_->Object(); }

private:
    engine::Ref<PlayerUIScript> script_;
};

// Constructor and destructor are defined here, below Slot, because destroying the owned slots
// needs the complete type.
TutorialScreenHooks::TutorialScreenHooks() = default;

// Repeats what OnDestroy does, for an object destroyed without that call; the second time finds
// another instance or none and changes nothing.
TutorialScreenHooks::~TutorialScreenHooks() {
    Unregister();
}

// Gives the overlay the same screen that SlotAt searches, so both speak of the same card slots.
void TutorialScreenHooks::attach(TutorialUI& overlay, GamePlayUIScreen& screen) {
    overlay_ = &overlay;
    screen_ = &screen;
    overlay.setScreen(&screen);
}

void TutorialScreenHooks::OnCreate() {
    Seam<BattleTutorialHooks>::Register(this);
}

void TutorialScreenHooks::OnDestroy() {
    Unregister();
}

void TutorialScreenHooks::Unregister() {
    // A later battle scene's hooks may have registered already.
    if (Seam<BattleTutorialHooks>::Instance() == this)
        Seam<BattleTutorialHooks>::Register(nullptr);
}

TutorialUI* TutorialScreenHooks::Overlay() const {
    return overlay_.Get();
}

// Finds the wrapper for the index-th living slot, or null if the screen is gone or the index is
// negative or too high. With slots A, a destroyed one and B, index 1 gives B. The hooks keep
// ownership of the result.
TutorialCardSlot* TutorialScreenHooks::SlotAt(std::int32_t index) {
    GamePlayUIScreen* screen = screen_.Get();
    if (screen == nullptr || index < 0)
        return nullptr;
    // The screen counts only the slots that still exist.
    std::int32_t place = 0;
    for (const auto& ref : screen->playerUIScriptArray) {
        PlayerUIScript* script = ref.Get();
        if (script == nullptr)
            continue;
        if (place++ != index)
            continue;
        // Reusing the wrapper gives the overlay the same pointer each time it is told of the same
        // slot.
        for (const auto& slot : slots_) {
            if (slot->Is(*script))
                return slot.get();
        }
        // Each wrapper is allocated on its own, so pointers handed out earlier stay valid as the
        // list grows.
        slots_.push_back(std::make_unique<Slot>(*script));
        return slots_.back().get();
    }
    return nullptr;
}

bool TutorialScreenHooks::isShaduShown() {
    TutorialUI* overlay = Overlay();
    return overlay != nullptr && overlay->isShaduShown();
}

// -1 means no card; SlotAt turns any negative index into null.
std::int32_t TutorialScreenHooks::getCardToBeSelectedIndex() {
    TutorialUI* overlay = Overlay();
    return overlay != nullptr ? overlay->getCardToBeSelectedIndex() : -1;
}

// An index without a living slot reaches the overlay as null, not as a skipped call.
void TutorialScreenHooks::setHandAnim(std::int32_t slot) {
    if (TutorialUI* overlay = Overlay())
        overlay->setHandAnim(SlotAt(slot));
}

void TutorialScreenHooks::setHandToDeployCharacter(std::int32_t elementId) {
    if (TutorialUI* overlay = Overlay())
        overlay->setHandToDeployCharacter(elementId);
}

void TutorialScreenHooks::disableHandAnim(bool afterDeploy) {
    if (TutorialUI* overlay = Overlay())
        overlay->disableHandAnim(afterDeploy);
}

void TutorialScreenHooks::OnShowCardInfoClicked() {
    if (TutorialUI* overlay = Overlay())
        overlay->OnShowCardInfoClicked();
}

void TutorialScreenHooks::OnScreenTouched() {
    if (TutorialUI* overlay = Overlay())
        overlay->OnScreenTouched();
}

void TutorialScreenHooks::OnMyCharScored() {
    if (TutorialUI* overlay = Overlay())
        overlay->OnMyCharScored();
}

void TutorialScreenHooks::showWelcomeNote(const TutorialEventStruct& step) {
    if (TutorialUI* overlay = Overlay())
        overlay->showWelcomeNote(step);
}

void TutorialScreenHooks::showAim(const TutorialEventStruct& step) {
    if (TutorialUI* overlay = Overlay())
        overlay->showAim(step);
}

void TutorialScreenHooks::SpellLearn(const TutorialEventStruct& step) {
    if (TutorialUI* overlay = Overlay())
        overlay->SpellLearn(step);
}

void TutorialScreenHooks::TutorialEnd(const TutorialEventStruct& step) {
    if (TutorialUI* overlay = Overlay())
        overlay->TutorialEnd(step);
}

void TutorialScreenHooks::OpenCards(const TutorialEventStruct& step) {
    if (TutorialUI* overlay = Overlay())
        overlay->OpenCards(step);
}

// The slot is looked up only when there is an overlay, and may be null as in setHandAnim; the step
// is passed on either way.
void TutorialScreenHooks::SelectCards(const TutorialEventStruct& step, std::int32_t slot) {
    if (TutorialUI* overlay = Overlay())
        overlay->SelectCards(step, SlotAt(slot));
}

}  // namespace mavrel
