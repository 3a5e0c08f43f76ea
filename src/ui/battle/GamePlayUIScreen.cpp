/*
 * Runs the battle HUD: card slots, spells, saved characters, scores, the waiting overlay and the
 * tutorial's screen steps. OnStart collects the slots from the scene, Initialize fills them once
 * they have all started, and m_update keeps them in step with the battle's tick. The local copy of
 * the player holds the card sequence that the slots are filled from; three selected cards are
 * turned into a character, and used cards are removed from the sequence before the slots are
 * refilled. The overlay's countdown runs separately in OnFrame. Other code reaches the screen
 * through the GamePlayUI seam.
 */
#include "ui/battle/GamePlayUIScreen.h"

#include "app/Seam.h"
#include "core/characters/CharacterUIManager.h"
#include "core/media/AudioManager.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "match/battle/GameConst.h"
#include "match/game/GameManager.h"
#include "match/session/ZolviDemoGame.h"
#include "match/session/ZolviGamePlayer.h"
#include "ui/battle/BattleScreenContext.h"
#include "ui/battle/BattleScreenServices.h"
#include "ui/battle/DeployControls.h"
#include "ui/battle/GameStartingInfo.h"
#include "ui/battle/PdmUIScript.h"
#include "ui/battle/PlayerUIScript.h"
#include "ui/battle/ScreenWidgets.h"
#include "ui/battle/SpellActivatedParent.h"

#include <algorithm>
#include <exception>

namespace mavrel {

using namespace battlescreen;
using namespace screenwidgets;

// Finds a character's face in two steps: a sprite of that name in the face folder, then the
// catalogue's image for the id. An empty name goes straight to the catalogue. The result can be
// null, so callers must cope with having no picture.
std::shared_ptr<engine::Sprite> FaceSprite(std::int32_t elementId, const std::string& name) {
    auto& engine = engine::Engine::Current();
    if (!name.empty()) {
        if (auto sprite = engine.GetResources().GetSprite(
                std::string(CharacterUIManager::kFaceSpriteFolder) + name))
            return sprite;
    }
    if (auto* catalogue = CharacterUIManager::Find())
        return catalogue->GetCharacterImage(elementId);
    return nullptr;
}

GamePlayUIScreen::GamePlayUIScreen() = default;

// Covers a screen that is destroyed without OnDestroy. After OnDestroy the call does nothing,
// because the seam no longer points here.
GamePlayUIScreen::~GamePlayUIScreen() {
    Unregister();
}

void GamePlayUIScreen::OnCreate() {
    Seam<GamePlayUI>::Register(this);
}

void GamePlayUIScreen::OnDestroy() {
    Unregister();
}

void GamePlayUIScreen::Unregister() {
    // A later battle scene's screen may have registered already.
    if (Seam<GamePlayUI>::Instance() == this)
        Seam<GamePlayUI>::Register(nullptr);
}

// Null both when nothing is registered and when the registered GamePlayUI is some other
// implementation.
GamePlayUIScreen* GamePlayUIScreen::Screen() {
    return dynamic_cast<GamePlayUIScreen*>(Seam<GamePlayUI>::Instance());
}

// Collects the slot components from the scene. Each list is cleared first, so a second start does
// not double the entries, and children without the expected component are passed over. Registering
// again makes the screen that started last the current one.
void GamePlayUIScreen::OnStart() {
    Seam<GamePlayUI>::Register(this);
    isStartCalled = true;
    playerUIScriptArray.clear();
    if (auto* parent = characterToSpawnParent.Get()) {
        for (auto* child : parent->Children()) {
            if (auto* slot = child->GetComponent<PlayerUIScript>())
                playerUIScriptArray.emplace_back(slot);
        }
    }
    spellItemArray.clear();
    if (auto* parent = spellUIParent.Get()) {
        for (auto* child : parent->Children()) {
            if (auto* slot = child->GetComponent<SpellitemUI>())
                spellItemArray.emplace_back(slot);
        }
    }
    addCharacterItemArray.clear();
    if (auto* parent = addCharacterParent.Get()) {
        for (auto* child : parent->Children()) {
            if (auto* slot = child->GetComponent<AddCharacterItemUI>())
                addCharacterItemArray.emplace_back(slot);
        }
    }
    if (auto* group = spellToggleGroup.Get()) {
        for (auto* toggle : group->Toggles())
            toggle->SetIsOn(false);
    }
    gameStartingTimer = 0;
    // A negative value means that the overlay's countdown is idle; OnFrame counts only from 0
    // upwards.
    noNetworkLeft_ = -1;
}

// The card slots that still exist, in scene order. Destroyed ones are left out, so an index into
// this list can differ from one into playerUIScriptArray. The pointers are meant for immediate use
// and should not be stored.
std::vector<PlayerUIScript*> GamePlayUIScreen::Slots() const {
    std::vector<PlayerUIScript*> slots;
    for (const auto& ref : playerUIScriptArray) {
        if (auto* slot = ref.Get())
            slots.push_back(slot);
    }
    return slots;
}

// Ready means that this screen and all collected slots have run their own start. Unlike Slots(),
// which skips a destroyed slot, this treats one as not ready. An empty list does not hold it up.
bool GamePlayUIScreen::IsUIReady() {
    if (!isStartCalled)
        return false;
    for (const auto& slot : playerUIScriptArray) {
        if (slot.Get() == nullptr || !slot->isStartCalled)
            return false;
    }
    for (const auto& slot : spellItemArray) {
        if (slot.Get() == nullptr || !slot->isStartCalled)
            return false;
    }
    for (const auto& slot : addCharacterItemArray) {
        if (slot.Get() == nullptr || !slot->isStartCalled)
            return false;
    }
    return true;
}

// Sets the screen up for a table. If the slots have not started yet it returns without remembering
// the arguments, so the caller has to call again. It can be run repeatedly: the slots and lists
// are emptied before they are filled.
void GamePlayUIScreen::Initialize(std::int32_t cardUnlockedAtStart,
                                  const std::vector<std::int32_t>& spellAvailable,
                                  const std::vector<std::int32_t>& savedCharacter,
                                  std::int32_t cardsUsed, const std::string& playerMessage) {
    if (!IsUIReady())
        return;
    try {
        if (auto* panel = gameStartingParentScript.Get())
            panel->setMessage(playerMessage);
        cardShownIndex = 0;
        cardUsed = cardsUsed;
        cardUnlockedAtStartCount = cardUnlockedAtStart;
        ZolviGamePlayer* own = OwnCopy();
        if (own != nullptr && !own->IsSpellAvailable())
            Show(spellUIParent, false);
        setEnableDisableOfSaveCharslot();
        // The slots must be emptied before calculateAvialableCardCount runs below, because that
        // only fills empty ones and would leave cards of the previous table in place.
        for (auto* slot : Slots())
            slot->setPlayerInfo(defaultCardIndex);
        if (auto* indicators = spellActivateParentScript.Get())
            indicators->clearAll();
        GameManager* manager = Manager();
        // The tutorial counts from tick 0, so only cards unlocked from the very start appear here;
        // startUnlockingCardsTutorial deals cards one by one later. Chat is hidden during it.
        if (IsTutorial()) {
            calculateAvialableCardCount(0);
            Show(chatObject, false);
        } else {
            calculateAvialableCardCount(
                manager != nullptr ? static_cast<std::int32_t>(manager->battle().GetCurrentDT())
                                   : 0);
            Show(chatObject, true);
            // This blanks the preview that the calculation above has just set. The next
            // updateTimer fills it again from the same sequence.
            if (auto* preview = nextCharacterToBeAvailable.Get()) {
                preview->setPlayerInfo(defaultCardIndex);
                preview->setCardAvailableCount(0);
            }
        }
        setScoreText();
        if (own != nullptr) {
            Say(spellBuyDiamondCost, std::to_string(own->GetCurrentSpellPrice()));
            Say(saveCharSlotCostText, std::to_string(own->GetCurrentSaveSlotPrice()));
        }
        if (manager != nullptr && manager->opponentInfo() != nullptr) {
            // The copy the battle keeps of the opponent, for his name and
            // picture.
            auto model = Model();
            // Without a model a null opponent is passed, which still fills in the player's own
            // name and picture.
            setPlayerInfo(model ? model->OpponentPlayer() : nullptr);
        }
        if (auto model = Model())
            timeDelayForUnlockingCard = model->nextCardUnlockTime;
        else
            timeDelayForUnlockingCard = 1000;
        clearSpellUI();
        for (std::int32_t id : spellAvailable)
            AddSpell(id);
        clearAddCharacterUI();
        for (std::int32_t id : savedCharacter)
            AddCharacterToSaveList(id);
        checkBuySpellAvailable();
        checkBuySaveCharSlotAvailable();
        // The panel goes only when it has nothing to offer: no saved character, no price at which
        // a slot could be bought, and no free slot.
        if (own != nullptr && own->savedCharacterList.empty() && own->SaveCharPriceList.empty() &&
            own->getSaveCharSlotAvailable() == 0) {
            if (auto* tween = addCharacterPanelTween.Get())
                tween->Object().SetActive(false);
        }
        Show(cardInfoPanelBtn, own != nullptr && own->IsCardInfoAvialable());
        // Answers a start animation that was requested before the slots were ready. The flag is
        // lowered first, so that it is answered only once.
        if (isAnimateUIRequired) {
            isAnimateUIRequired = false;
            AnimateStartGameUI(true);
        }
        // Comes last, so the waiting overlay is taken away only once the whole set-up has gone
        // through.
        disabelNetworkLaoding();
    } catch (const std::exception& e) {
        // The screen stays as far as it got; the next table applied sets it
        // up again.
        Log::Infof("battle screen: set-up stopped: {}", e.what());
    }
}

bool GamePlayUIScreen::isCardAlreadyShown(std::int32_t card) const {
    for (auto* slot : Slots()) {
        if (slot->m_CardIndex == card)
            return true;
    }
    return false;
}

// Puts the card into the first empty slot; defaultCardIndex in m_CardIndex is what marks a slot as
// empty. Returns false when the row is full. It does not look for duplicates, so a caller that may
// repeat a card checks isCardAlreadyShown first.
bool GamePlayUIScreen::fillCardSlotIfEmpty(std::int32_t card) {
    for (auto* slot : Slots()) {
        if (slot->m_CardIndex == defaultCardIndex) {
            slot->setPlayerInfo(card);
            ++cardShownIndex;
            return true;
        }
    }
    return false;
}

// Deals unlocked cards into empty slots and works out how many more are waiting. If card_slot were
// 5 and seven cards were unlocked, the count would be 2 and the sixth card the preview. With five
// or fewer, the count is 0 and the preview empty. Repeating it for the same tick changes nothing,
// since cards already shown are skipped.
void GamePlayUIScreen::calculateAvialableCardCount(std::int32_t tick, bool) {
    avialableCardCount = 0;
    std::int32_t preview = defaultCardIndex;
    if (const ZolviGamePlayer* own = OwnCopy()) {
        // Only the unlocked prefix is walked: the sequence is in unlock order.
        for (const auto& [card, unlockTick] : own->CardSequenceList) {
            // A card whose unlock tick equals the current one is already available.
            if (unlockTick > tick)
                break;
            // If the row is full the card is simply not placed; it is still counted below and so
            // ends up among the waiting ones.
            if (!isCardAlreadyShown(card))
                fillCardSlotIfEmpty(card);
            ++avialableCardCount;
            // The first card beyond the row is the next to move up, hence the preview.
            if (avialableCardCount == card_slot + 1)
                preview = card;
        }
    }
    avialableCardCount -= card_slot;
    if (avialableCardCount <= 0) {
        avialableCardCount = 0;
        preview = defaultCardIndex;
    }
    // The count is kept with the preview, so it is right wherever the row
    // changes: the first battle, which runs no timer, shows it too.
    if (auto* slot = nextCharacterToBeAvailable.Get()) {
        slot->setPlayerInfo(preview);
        slot->setCardAvailableCount(avialableCardCount);
    }
    setCharacterAvailable();
}

// Shows how many characters each side has left or placed. Three cards make one character, and the
// division drops the remainder: a sequence of 10 or 11 cards takes 3 off the allowed total, one of
// 12 takes 4.
void GamePlayUIScreen::setCharacterAvailable() {
    if (const ZolviGamePlayer* own = OwnCopy()) {
        const auto left = GameConst::TOTAL_CHARACTERS_ALLOWED -
                          static_cast<std::int32_t>(own->CardSequenceList.size()) / 3;
        Say(myCharAvailableText, std::to_string(left));
    }
    GameManager* manager = Manager();
    if (manager == nullptr)
        return;
    // The core counts a dead unit once, by its dead list, not also as a unit.
    Say(oppCharAvailableText, std::to_string(manager->battle().getTotalOpponentCardPlaced()));
}

// Runs on each m_update outside the tutorial, so newly unlocked cards appear without an event of
// their own.
void GamePlayUIScreen::updateTimer() {
    GameManager* manager = Manager();
    calculateAvialableCardCount(
        manager != nullptr ? static_cast<std::int32_t>(manager->battle().GetCurrentDT()) : 0);
}

std::int32_t GamePlayUIScreen::getNumberOfSelectedCards() const {
    std::int32_t count = 0;
    for (auto* slot : Slots())
        count += slot->isPlayerSelected ? 1 : 0;
    return count;
}

// The cards come in slot order, not in the order in which they were tapped.
std::vector<std::int32_t> GamePlayUIScreen::getCardSelected() {
    std::vector<std::int32_t> cards;
    for (auto* slot : Slots()) {
        if (slot->isPlayerSelected)
            cards.push_back(slot->m_CardIndex);
    }
    return cards;
}

// First slot that holds a card and is not selected yet, as an index into Slots(). The result is -1
// when there is none, and it goes to the tutorial hooks as it is.
std::int32_t GamePlayUIScreen::getLeastAvailableIndex() const {
    const auto slots = Slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]->isPlayerSelected && slots[i]->m_CardIndex != defaultCardIndex)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

std::int32_t GamePlayUIScreen::getToBeSelectCardIndexTutorial() const {
    auto* hooks = TutorialHooks();
    return hooks != nullptr ? hooks->getCardToBeSelectedIndex() : defaultCardIndex;
}

// The first definition with this hand type decides; -1 means that no character belongs to it.
std::int32_t GamePlayUIScreen::getCharacterTypeByHandType(HandType handType) const {
    // The battle's definitions: a character bound to exact cards has no
    // hand type there, so only the special rule can choose it.
    if (GameManager* manager = Manager()) {
        for (const playerInfo& def : manager->battle().me().allAvailableCharacterList) {
            if (def.handTypeAllowed == handType)
                return def.elementId;
        }
    }
    return -1;
}

// Lets a character bound to exact cards replace the one found by hand type. characterSelectedId_
// is written only on a match, so the caller has to store the ordinary choice beforehand. The
// values must be in the order that HandEvaluator::BoundOrder produces.
void GamePlayUIScreen::checkForSpecialCharacter(const std::vector<std::int32_t>& values,
                                                HandType handType) {
    GameManager* manager = Manager();
    if (manager == nullptr)
        return;
    // Every entry of that hand type is tried; the last one matching wins.
    for (const SpecialCharacterCardStruct& special : manager->specialCharacters()) {
        if (special.handType != handType)
            continue;
        for (const auto& combination : special.cardIndexList) {
            if (HandEvaluator::MatchesBound(combination, values)) {
                characterSelectedId_ = special.characterId;
                // Ends only the search through this character's combinations; later entries are
                // still tried.
                break;
            }
        }
    }
}

// Reacts to a changed selection. Three cards are evaluated as a hand and the resulting character
// is shown on the token; with any other number the token is emptied, and in the tutorial the hand
// points at the next card to choose.
void GamePlayUIScreen::setCardSelected() {
    auto* token = selectedCharacterUI.Get();
    if (getNumberOfSelectedCards() != 3) {
        if (token != nullptr)
            token->setInfo(nullptr, engine::Color{0, 0, 0, 1});
        if (IsTutorial()) {
            if (auto* hooks = TutorialHooks())
                hooks->setHandAnim(getLeastAvailableIndex());
        }
        return;
    }
    std::vector<std::int32_t> cards = getCardSelected();
    characterSelectedId_ = -1;
    const HandType handType = handEvaluator.GetHandType(cards);
    // The order matters: the hand type gives the default character, and the special rule may then
    // overwrite it. The other way round, a special character would be lost.
    characterSelectedId_ = getCharacterTypeByHandType(handType);
    checkForSpecialCharacter(HandEvaluator::BoundOrder(handType, cards), handType);
    if (token != nullptr) {
        std::shared_ptr<engine::Sprite> sprite;
        if (GameManager* manager = Manager()) {
            // If the battle has no definition for the chosen id, the sprite stays null and the
            // token is set without a picture.
            if (const playerInfo* def =
                    manager->battle().me().getPlayerInfoOfType(characterSelectedId_))
                sprite = FaceSprite(def->elementId, def->characterName);
        }
        token->setInfo(sprite, engine::Color{1, 1, 1, 1});
    }
    if (IsTutorial()) {
        if (auto* hooks = TutorialHooks())
            hooks->setHandToDeployCharacter(characterSelectedId_);
    }
}

// Clears away the cards just played and deals new ones. Each used card leaves the sequence before
// its slot is emptied, because the slot's m_CardIndex is the only record of which card it was, and
// a card still in the sequence would be dealt again.
void GamePlayUIScreen::setNextCharacterAvailable() {
    ZolviGamePlayer* own = OwnCopy();
    const auto slots = Slots();
    for (auto* slot : slots) {
        if (!slot->isPlayerSelected)
            continue;
        if (own != nullptr)
            own->RemoveUsedCardsFromSequenceList({slot->m_CardIndex});
        slot->setPlayerInfo(defaultCardIndex);
    }
    GameManager* manager = Manager();
    const auto tick =
        manager != nullptr ? static_cast<std::int32_t>(manager->battle().GetCurrentDT()) : 0;
    for (std::size_t i = 0; i < slots.size(); ++i)
        calculateAvialableCardCount(tick);
}

// Ends the selection on all slots; in the tutorial the pointing hand is taken away too.
void GamePlayUIScreen::OnCharacterSelected() {
    for (auto* slot : Slots())
        slot->setCharacterSelected(false);
    if (IsTutorial()) {
        if (auto* hooks = TutorialHooks())
            hooks->disableHandAnim(true);
    }
}

// Undoes a play that did not go through. The model's player still has the full sequence, so it
// replaces the local copy from which used cards were removed; then all slots are emptied and dealt
// again from it.
void GamePlayUIScreen::resetCardOnError() {
    if (ViewController() == nullptr)
        return;
    ZolviGamePlayer* own = OwnCopy();
    auto model = Model();
    // The sequence must be restored before the refill below, which reads it through the same local
    // copy.
    if (own != nullptr && model && model->myPlayer())
        own->CardSequenceList = model->myPlayer()->CardSequenceList;
    resetCardOnUI();
    GameManager* manager = Manager();
    calculateAvialableCardCount(
        manager != nullptr ? static_cast<std::int32_t>(manager->battle().GetCurrentDT()) : 0);
}

// Only empties the row. Whoever calls it has to run calculateAvialableCardCount afterwards to
// bring the cards back.
void GamePlayUIScreen::resetCardOnUI() {
    for (auto* slot : Slots())
        slot->setPlayerInfo(defaultCardIndex);
}

// Regular update of the HUD. Cards, hints and spells need both a model and a view controller; the
// overlay and the group's opacity are looked after even without them.
void GamePlayUIScreen::m_update() {
    if (Model() && ViewController() != nullptr) {
        const bool tutorial = IsTutorial();
        if (!tutorial && isStartCalled) {
            updateTimer();
            // The buy-spell hint blinks while a spell is affordable.
            partileTimeOut += static_cast<float>(GetEngine().Time().DeltaTime());
            const ZolviGamePlayer* own = OwnCopy();
            if (partileTimeOut > kBuySpellHintSeconds && !isBuySpellPossible() && own != nullptr &&
                own->GetCurrentSpellPrice() >= 1) {
                partileTimeOut = 0;
                activateBuySpellParticle(true);
                // Each period flips the emitter, so it runs for one period and rests for the next.
                if (auto* hint = buySpellParticleLoop.Get())
                    hint->SetEmitting(!hint->IsEmitting());
            }
        } else if (tutorial && isStartCalled) {
            if (auto* hooks = TutorialHooks()) {
                hooks->m_update();
                if (hooks->HintEmitting())
                    hooks->StopHint();
            }
            if (auto* hint = buySpellParticleLoop.Get())
                hint->SetEmitting(false);
        }
        for (const auto& slot : spellItemArray) {
            if (auto* s = slot.Get())
                s->m_Update();
        }
    }
    // Both flags are needed: the wait was called off and its minimum time has run out.
    // showNetworkLoading lowers both, so a newly shown overlay is not hidden by what an earlier
    // one left behind.
    if (disableNoNetwork && noNetworkTimeUp)
        Show(networkLoadingObj, false);
    // Makes a group that is still fully transparent visible, for instance when no start animation
    // has run. A partly faded group is left alone.
    if (auto* group = canvasGrp.Get(); group != nullptr && group->alpha == 0)
        group->alpha = 1;
}

void GamePlayUIScreen::OnFrame() {
    // The overlay's timer counts on the frame loop.
    if (noNetworkLeft_ >= 0) {
        // Unscaled time, so the countdown does not depend on the game's time scale.
        noNetworkLeft_ -= GetEngine().Time().UnscaledDeltaTime();
        if (noNetworkLeft_ <= 0)
            NoNetworkTimeUp();
    }
}

void GamePlayUIScreen::activateGameStartingText() {
    if (auto* panel = gameStartingParentScript.Get())
        panel->Object().SetActive(true);
}

void GamePlayUIScreen::deactivetaGameStartingText() {
    if (auto* panel = gameStartingParentScript.Get())
        panel->Object().SetActive(false);
}

// Called repeatedly while the match is being set up. As long as the game has not started the timer
// is held at 0 and the waiting text is shown; after that each call adds one frame's time.
void GamePlayUIScreen::setGameStartingTimer(bool isGameStarted) {
    ScreenShell().hideMatchMakingInvite();
    if (!isGameStarted) {
        gameStartingTimer = 0;
        activateGameStartingText();
        Say(gameStartingText, "Waiting For Opponent...");
        return;
    }
    gameStartingTimer += static_cast<float>(GetEngine().Time().DeltaTime());
    // Whole seconds are cut off, not rounded: at 3.4 seconds the text says 7, and at exactly 10 it
    // says 0. Beyond that the text is no longer updated; hiding the panel is left to
    // deactivetaGameStartingText.
    if (gameStartingTimer <= 10.0f) {
        activateGameStartingText();
        const int counted = static_cast<int>(gameStartingTimer);
        Say(gameStartingText, "Game Starting in " + std::to_string(10 - counted));
    }
}

// Shows the waiting overlay and restarts its countdown, even if it was already showing.
// isInteractable switches the overlay's image, which is also what isNoNetworkActive looks at.
void GamePlayUIScreen::showNetworkLoading(const std::string& message, bool isInteractable) {
    if (auto* overlay = networkLoadingObj.Get()) {
        if (auto* image = overlay->GetComponent<engine::Image>())
            image->SetEnabled(isInteractable);
        overlay->SetActive(true);
    }
    // The shade says why the battle waits.
    if (auto* text = networkLoadingText.Get()) {
        text->text = message;
        text->Object().SetActive(!message.empty());
    }
    noNetworkLeft_ = kNoNetworkSeconds;
    noNetworkTimeUp = false;
    disableNoNetwork = false;
}

// Hides the overlay at once and stops the countdown, so that OnFrame does not report its end
// later.
void GamePlayUIScreen::disabelNetworkLaoding() {
    disableNoNetwork = true;
    Show(networkLoadingObj, false);
    noNetworkLeft_ = -1;
}

// Only records that the time is up; hiding is done in m_update once the wait has also been called
// off. Setting -1 keeps OnFrame from calling this again.
void GamePlayUIScreen::NoNetworkTimeUp() {
    noNetworkTimeUp = true;
    noNetworkLeft_ = -1;
}

// True only if the overlay is visible with its image enabled. One shown with isInteractable false
// therefore does not count as active.
bool GamePlayUIScreen::isNoNetworkActive() const {
    auto* overlay = networkLoadingObj.Get();
    if (!isStartCalled || overlay == nullptr || !overlay->ActiveInHierarchy())
        return false;
    auto* image = overlay->GetComponent<engine::Image>();
    return image != nullptr && image->Enabled();
}

// Takes the server of the slot images from t: the raw value becomes startTime, while timer is
// capped at maxTimer. The comparison is made in 64 bits, before the cast, so a large t cannot
// overflow.
void GamePlayUIScreen::StartTime(std::int64_t t) {
    isStartTimeCalled = true;
    startTime = static_cast<float>(t);
    timer = static_cast<std::int32_t>(std::min<std::int64_t>(t, maxTimer));
    for (auto* slot : Slots())
        slot->updatePlayerToSpawnImage(timer);
}

// Switches all slot toggles off and then takes the cost v of the placed character from the timer.
void GamePlayUIScreen::payerSuccessfullyPlaced(float v) {
    for (auto* slot : Slots()) {
        if (auto* toggle = slot->m_Toggle.Get())
            toggle->SetIsOn(false);
    }
    updateStartTime(v);
}

// The timer is the time since startTime divided by exilerRate, so spending v means moving
// startTime later. With rate 2, now 100 and startTime 84 the timer is 8; spending 3 moves
// startTime to 90 and leaves 5.
void GamePlayUIScreen::updateStartTime(float v) {
    GameManager* manager = Manager();
    const auto now =
        manager != nullptr ? static_cast<float>(manager->battle().getTimeAccordingToInterval()) : 0;
    // At the cap, time has gone on without adding anything, so startTime is worked out afresh from
    // now. With maxTimer 10, rate 2, now 100 and v 3 it becomes 86, which gives 7, exactly 3 below
    // the cap.
    if (timer < maxTimer)
        startTime += exilerRate * v;
    else
        startTime = now - exilerRate * (static_cast<float>(maxTimer) - v);
    timer = static_cast<std::int32_t>((now - startTime) / exilerRate);
}

// Shows a short hint for a launch that was refused. It stays silent once the result is reached,
// while a dialog is open, and while the tutorial's shade is up. The two float arguments are not
// used.
void GamePlayUIScreen::activeCharacterLaunchErrorMsg(const std::string& msg, float, float) {
    GameManager* manager = Manager();
    if (manager != nullptr && manager->gameState() == GameState::RESULT)
        return;
    if (ScreenShell().isDialogShown())
        return;
    if (ViewController() != nullptr && Model() && IsTutorial()) {
        if (auto* hooks = TutorialHooks(); hooks != nullptr && hooks->isShaduShown())
            return;
    }
    auto* hint = notEnoughExiler.Get();
    if (hint == nullptr)
        return;
    hint->SetActive(true);
    Say(notEnoughExilerText, msg);
    if (auto* fade = hint->GetComponent<engine::TweenAlpha>()) {
        // Back to the start of the fade, so a second message in quick succession is shown in full
        // again.
        fade->SetFactor(0);
        fade->PlayForward();
    }
    if (auto* audio = AudioManager::getInstance())
        audio->playCardSelectionError();
}

bool GamePlayUIScreen::isCardInfoPanelActivated() const {
    auto* panel = cardInfoPanel.Get();
    return panel != nullptr && panel->ActiveInHierarchy();
}

void GamePlayUIScreen::activateCardInfoPanel(bool on) {
    Show(cardInfoPanel, on);
}

// World touches are blocked while a dialog, the card info panel or the chat is open. A scene
// without a chat holder counts as having the chat closed.
bool GamePlayUIScreen::shouldAllowTouchInWorld() {
    if (ScreenShell().isDialogShown() || isCardInfoPanelActivated())
        return false;
    auto* chat = chatHolderObj.Get();
    return chat == nullptr || !chat->ActiveInHierarchy();
}

void GamePlayUIScreen::OnShowCardInfoPanelClicked() {
    if (ViewController() == nullptr)
        return;
    // In the tutorial the button belongs to the current step: the hooks get the click, and the
    // panel is not opened here.
    if (IsTutorial()) {
        if (auto* hooks = TutorialHooks())
            hooks->OnShowCardInfoClicked();
        return;
    }
    activateCardInfoPanel(true);
}

void GamePlayUIScreen::OnCardPanelCloseBtnClick() {
    // The panel closes first; the tutorial then treats the click like a touch on the screen.
    activateCardInfoPanel(false);
    if (IsTutorial()) {
        if (auto* hooks = TutorialHooks())
            hooks->OnScreenTouched();
    }
}

void GamePlayUIScreen::enableTutorial(bool on) {
    Show(tutorialObject, on);
}

// This and the following step methods hand the step to the tutorial hooks; without hooks the step
// has no effect on them.
void GamePlayUIScreen::showTutorialWelcome(TutorialEventStruct step) {
    if (auto* hooks = TutorialHooks())
        hooks->showWelcomeNote(step);
}

void GamePlayUIScreen::showTutorialAim(TutorialEventStruct step) {
    if (auto* hooks = TutorialHooks())
        hooks->showAim(step);
}

void GamePlayUIScreen::showTutorialSpellLearn(TutorialEventStruct step) {
    if (auto* hooks = TutorialHooks())
        hooks->SpellLearn(step);
}

void GamePlayUIScreen::showTutorialEnd(TutorialEventStruct step) {
    if (auto* hooks = TutorialHooks())
        hooks->TutorialEnd(step);
}

void GamePlayUIScreen::showTutorialOpenCards(TutorialEventStruct step) {
    if (auto* hooks = TutorialHooks())
        hooks->OpenCards(step);
    // The open-cards step can arrive again while cards are still being dealt, also through
    // showTutorialSelectCards. The flag prevents a second routine from running beside the first.
    if (!isUnlockingCardsInProgress)
        startUnlockingCardsTutorial();
}

void GamePlayUIScreen::showTutorialSelectCards(TutorialEventStruct step) {
    showTutorialOpenCards(step);
    // The index reflects the slots as filled at this moment, which may be before the dealing
    // routine has finished.
    if (auto* hooks = TutorialHooks())
        hooks->SelectCards(step, getLeastAvailableIndex());
}

void GamePlayUIScreen::startUnlockingCardsTutorial() {
    // The screen is passed as an argument, not captured. A coroutine keeps its parameters in its
    // own frame, whereas captures live in the lambda object, which is gone once this statement
    // ends.
    StartRoutine(
        [](GamePlayUIScreen* self) -> engine::Routine {
            self->isUnlockingCardsInProgress = true;
            // The card numbers are copied up front, because the player's list may change or be
            // replaced during the waits below.
            std::vector<std::int32_t> cards;
            if (const ZolviGamePlayer* own = OwnCopy()) {
                for (const auto& entry : own->CardSequenceList)
                    cards.push_back(entry.first);
            }
            int placed = 0;
            for (std::int32_t card : cards) {
                self->fillCardSlotIfEmpty(card);
                ++placed;
                // The loop ends after card_slot + 1 cards. A try that finds the row full counts as
                // well, so placed is the number of cards handled, not of slots filled.
                if (placed > card_slot)
                    break;
                co_await engine::WaitSeconds(0.2);
            }
            self->isUnlockingCardsInProgress = false;
        }(this),
        "startUnlockingCardsTutorial");
}

void GamePlayUIScreen::spellSelectedForTutorial() {
    if (ViewController() != nullptr && IsTutorial()) {
        if (auto* hooks = TutorialHooks())
            hooks->disableHandAnim(false);
    }
}

void GamePlayUIScreen::setMyCharReachedTutorial() {
    if (auto* hooks = TutorialHooks())
        hooks->OnMyCharScored();
}

// Each score comes from the local copy of that player; if a copy is missing, its label keeps the
// last value.
void GamePlayUIScreen::setScoreText() {
    if (const ZolviGamePlayer* own = OwnCopy())
        Say(myScoreText, std::to_string(own->FinalScore));
    if (const ZolviGamePlayer* opponent = OpponentCopy())
        Say(opponentScoreText, std::to_string(opponent->FinalScore));
}

void GamePlayUIScreen::setSyncText(const std::string& text) {
    Say(syncText, text);
}

void GamePlayUIScreen::onChatReceived(const Jid& playerJid, const std::string& message) {
    // A jid may carry a resource after the bare address, so both forms are compared. Otherwise the
    // user's own message could be shown as the opponent's.
    const bool isMe = IsCurrentUser(playerJid.Str()) || IsCurrentUser(playerJid.BareJid().Str());
    if (auto* chat = chatUIScript.Get())
        chat->onChatMessageReceived(isMe, message);
}

}  // namespace mavrel
