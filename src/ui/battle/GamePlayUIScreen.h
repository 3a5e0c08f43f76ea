#pragma once

#include "core/HandEvaluator.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "match/game/GamePlayUI.h"
#include "records/TutorialEventStruct.h"
#include "xmpp/Jid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mavrel::engine {
class CanvasGroup;
class Image;
class Label;
class ParticleEmitter;
class ToggleGroup;
class TweenAlpha;
class TweenCameraSize;
class TweenPosition;
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

class AddCharacterItemUI;
class CharacterSelecterUI;
class GameManager;
class GameStartingInfo;
class PdmUIScript;
class PlayerUIScript;
class SpellActivatedParent;
class SpellitemUI;
class ZolviGamePlayer;
struct PlayerAvatarData;

// The battle screen (the game's `GamePlayUI`): the heads-up display over the
// lane battle. It fills the row of six card slots from the player's card
// sequence as ticks pass, turns three chosen cards into a hand and the
// character that hand deploys, holds the spell and saved-character slots and
// their gem purchases, counts down to the start, shows the network overlay,
// the error hint, the result screen and the active-spell indicators, and
// routes quick chat. The battle controller drives it through GamePlayUI;
// its widgets are found when the tree is built (BattleScreenTemplates).
//
// Main thread only: engine callbacks, the controller's frame step and input
// callbacks. The network overlay's 2 s timer counts on the frame loop.
class GamePlayUIScreen : public engine::Component, public GamePlayUI {
public:
    static constexpr int card_slot = 6;
    static constexpr std::int32_t kEmptyCard = -11;
    static constexpr double kNoNetworkSeconds = 2.0;
    static constexpr float kBuySpellHintSeconds = 10.0f;

    GamePlayUIScreen();
    ~GamePlayUIScreen() override;

    // The registered battle screen when it is this screen class.
    static GamePlayUIScreen* Screen();

    // GamePlayUI.
    bool shouldAllowTouchInWorld() override;
    bool isSelectedPlayerBeLaunched() override;
    std::int32_t returnPlayerTypeSelected() override;
    std::int32_t characterSelectedId() override { return characterSelectedId_; }
    bool isAddedCharacterSelected() override;
    bool isSpellSelected() override;
    std::vector<std::int32_t> getCardSelected() override;
    void activeCharacterLaunchErrorMsg(const std::string& msg, float x, float z) override;
    void spellActivateUI(const std::string& sprite, std::int32_t spawnTime, std::int64_t deployTime,
                         std::int32_t laneId, const std::string& cardId, bool isMe) override;
    void setNextCharacterAvailable() override;
    void OnCharacterSelected() override;
    void resetCardOnError() override;
    void SpellUtilized(SpellType type) override;
    void spellDestroyed(const std::string& cardId) override;
    void AddedCharacterUtilized(std::int32_t elementId) override;
    void AddSpell(std::int32_t elementId) override;
    void AddCharacterToSaveList(std::int32_t elementId) override;
    void setMaxGameTimer(std::int64_t totalGameTime) override { maxGameTimer = totalGameTime; }
    void Initialize(std::int32_t cardUnlockedAtStart,
                    const std::vector<std::int32_t>& spellAvailable,
                    const std::vector<std::int32_t>& savedCharacter, std::int32_t cardUsed,
                    const std::string& playerMessage) override;
    void AnimateStartGameUI(bool isForceUpdate) override;
    void StartTime(std::int64_t t) override;
    void deactivetaGameStartingText() override;
    void setScoreText() override;
    void enableTutorial(bool on) override;
    void setSyncText(const std::string& text) override;
    void showResultUI(const ZolviGameResultStruct& info, std::int32_t myWins,
                      std::int32_t opponentWins) override;
    void updateRematchBtn() override;
    bool IsUIReady() override;
    void m_update() override;
    void setGameStartingTimer(bool isGameStarted) override;
    void showNetworkLoading(const std::string& message, bool isInteractable) override;
    void disabelNetworkLaoding() override;
    void updateDeployTimer(float fraction, const std::string& cardId) override;
    void stopBuySpellAnimation(const std::string& text) override;
    void stopBuySaveCharSlotAnimation(const std::string& text) override;
    void OnRematchReceived() override;
    void HideRematchReveiced() override;

    // The card row and the hand.
    void setCardSelected();
    void calculateAvialableCardCount(std::int32_t tick, bool showLogs = false);
    void updateTimer();
    std::int32_t getNumberOfSelectedCards() const;
    // The first slot neither chosen nor empty (0-based), or -1.
    std::int32_t getLeastAvailableIndex() const;
    std::int32_t getToBeSelectCardIndexTutorial() const;
    bool isStartTimeCalledFlag() const { return isStartTimeCalled; }
    void setScore(std::int32_t) { setScoreText(); }
    void fillCardSlot(std::int32_t) {}
    void activateGameStartingText();
    bool isNoNetworkActive() const;
    void NoNetworkTimeUp();
    void payerSuccessfullyPlaced(float v);
    void updateStartTime(float v);
    void IncreaseExilerRate() { exilerRate = 0.5f; }

    // Card-info panel and tutorial hooks.
    bool isCardInfoPanelActivated() const;
    void activateCardInfoPanel(bool on) override;
    void OnShowCardInfoPanelClicked();
    void OnCardPanelCloseBtnClick();
    void showTutorialWelcome(TutorialEventStruct step) override;
    void showTutorialAim(TutorialEventStruct step) override;
    void showTutorialSpellLearn(TutorialEventStruct step) override;
    void showTutorialEnd(TutorialEventStruct step) override;
    void showTutorialOpenCards(TutorialEventStruct step) override;
    void showTutorialSelectCards(TutorialEventStruct step) override;
    void spellSelectedForTutorial();
    void setMyCharReachedTutorial() override;

    // Deploy controls.
    SpellitemUI* getSpellSelectedUIScript() const;
    std::int32_t getAddedCharacterIdSpawned() const;
    void OnDiamondBuySpellClicked() override;
    void OnBuySaveCharSlotClicked();
    void checkBuySpellAvailable() override;
    void checkBuySaveCharSlotAvailable();
    bool isBuySpellPossible() const;
    void setEnableDisableOfSaveCharslot();
    void unlockSaveCharSlot();
    void clearSpellUI();
    void clearAddCharacterUI();
    // A tap on a saved slot with three cards chosen stores the hand's
    // character there and sends the save.
    void setSelectedCardToAddedList(AddCharacterItemUI& slot);
    void updateCurrentUserInfo() override;
    std::shared_ptr<engine::Sprite> getFirstSpellAvailalbeSprite() const override;
    engine::StandIn getFirstSpellStandIn() const override;
    std::string getSpellBuyText() const override;
    bool IsAnyCharacterPresentSavedSlot() const;
    void setSpellInfo();
    void setAddedCharacterInfo() {}
    void activateBuySpellParticle(bool on);

    // Names, pictures, start animation, result.
    void setPlayerInfo(const std::shared_ptr<ZolviGamePlayer>& opponent) override;
    std::shared_ptr<engine::Sprite> shownOpponentSprite() override { return opponentPlayerSprite; }
    void setMyName();
    void setMyImage(const std::vector<std::uint8_t>* bytes);
    void setOpponentImage(const std::vector<std::uint8_t>* bytes);
    void updateUserImage(const PlayerAvatarData& data) override;
    void onRematchClicked();
    void OnMenuClicked();
    void leaveTableClicked();
    void onSliderValueChanged(float value);
    void setResultText(const std::string& text);
    void showGameOverText(bool shown) override;
    void setArenaImage(std::int32_t arenaId);

    // The opponent's picture kept for the next game of a rematch series (the
    // battle scene is loaded afresh for it).
    static inline std::shared_ptr<engine::Sprite> rematchImage;

    // Quick chat.
    void onChatReceived(const Jid& playerJid, const std::string& message) override;

    // Reading, for the controller and tests.
    std::int32_t avialableCardCount = 0;
    std::int32_t cardShownIndex = 0;
    float gameStartingTimer = 0;
    std::int32_t timer = 0;

    // Widgets and panels; the tree builder sets them.
    engine::Ref<engine::GameObject> networkLoadingObj;
    engine::Ref<engine::GameObject> characterToSpawnParent;
    engine::Ref<engine::GameObject> notEnoughExiler;
    engine::Ref<engine::GameObject> cardInfoPanel, cardInfoPanelBtn, chatHolderObj;
    engine::Ref<engine::Label> myScoreText, opponentScoreText, gameStartingText, networkLoadingText,
        notEnoughExilerText, myCharAvailableText, oppCharAvailableText, gameOverText;
    engine::Ref<PlayerUIScript> nextCharacterToBeAvailable;
    engine::Ref<GameStartingInfo> gameStartingParentScript;
    engine::Ref<PdmUIScript> chatUIScript;
    engine::Ref<engine::GameObject> chatObject;  // the quick chat shown outside the tutorial
    engine::Ref<CharacterSelecterUI> selectedCharacterUI;
    engine::Ref<engine::GameObject> tutorialObject;
    engine::Ref<engine::CanvasGroup> canvasGrp;

    engine::Ref<engine::GameObject> spellUIParent, addCharacterParent;
    engine::Ref<engine::Label> spellBuyDiamondCost, saveCharSlotCostText;
    engine::Ref<engine::Image> buySpellImage, saveCharSlotImage;
    std::shared_ptr<engine::Sprite> buySpellAllowedSprite, restrictBuySpellSprite,
        buySaveCharSlotAllowedSprite, restrictBuySaveCharSlotSprite;
    engine::Ref<engine::ToggleGroup> spellToggleGroup;
    engine::Color colorForSelectedCard;
    engine::Ref<engine::ParticleEmitter> buySpellParticleLoop;
    float partileTimeOut = 0;

    std::shared_ptr<engine::Sprite> myPlayerSprite, opponentPlayerSprite;
    engine::Ref<engine::Image> userImage, opponentImage;
    engine::Ref<engine::Label> myNameText, opponentNameText;
    engine::Ref<engine::TweenPosition> scorePanelTween, spellPanelTween, cardPanelTween,
        buyDiamondTween, buySaveCharDiamondTween, characterSelectedTween, addCharacterPanelTween,
        myCardCountTween, oppCardCountTween;
    engine::Ref<engine::GameObject> scorePanelFinalPos, spellPanelFinalPos, cardPanelFinalPos,
        addCharacterFinalPos, myCardCountFinalPos, oppCardCountFinalPos;
    engine::Ref<engine::TweenCameraSize> cameraTween1, cameraTween2;
    engine::Ref<engine::GameObject> resultDialog, winnerObj, LoserObj, drawObj, homeBtn, rematchBtn,
        chatButton, resultCardInfoParent, wantoToPlayAgainObj, wantsToPlayAgainArrow, winPartical;
    engine::Ref<engine::Image> bottomGlow, outerGlow, chestImage, arenaImg;
    engine::Ref<engine::Label> chipsWon, finalScore, ResultText, syncText;
    std::string resultText;
    // The result's outcome colours, on the dialog's navy: light enough to read.
    engine::Color grayColor{0.6f, 0.6f, 0.6f, 1}, redColor{1, 0.3f, 0.25f, 1},
        blueColor{0.35f, 0.6f, 1, 1};
    engine::Color winAmountColor{0, 1, 0, 1}, lossAmountColor{1, 0, 0, 1};
    engine::Ref<SpellActivatedParent> spellActivateParentScript;

    std::vector<engine::Ref<PlayerUIScript>> playerUIScriptArray;
    std::vector<engine::Ref<SpellitemUI>> spellItemArray;
    std::vector<engine::Ref<AddCharacterItemUI>> addCharacterItemArray;

    bool isStartCalled = false;
    float startTime = 0;
    std::int64_t maxGameTimer = 0;
    std::int32_t maxTimer = 10000;
    float exilerRate = 1;
    std::int32_t defaultCardIndex = kEmptyCard;
    std::int32_t cardUnlockedAtStartCount = 0, cardUsed = 0;
    bool isStartTimeCalled = false;
    std::int32_t timeDelayForUnlockingCard = 1000;
    bool isUnlockingCardsInProgress = false;
    bool noNetworkTimeUp = false, disableNoNetwork = false;
    bool isAnimateUIRequired = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    friend class PlayerUIScript;

    void Unregister();
    std::vector<PlayerUIScript*> Slots() const;
    // The copy of the first spell slot's picture that the finger drags.
    const engine::Image* FirstSpellCopy() const;
    bool isCardAlreadyShown(std::int32_t card) const;
    bool fillCardSlotIfEmpty(std::int32_t card);
    void resetCardOnUI();
    void setCharacterAvailable();
    void checkForSpecialCharacter(const std::vector<std::int32_t>& values, HandType handType);
    std::int32_t getCharacterTypeByHandType(HandType handType) const;
    std::shared_ptr<engine::Sprite> getSpriteForSpells(SpellType type) const;
    void SetPanelTween(engine::TweenPosition* tween, engine::Vector3 from, engine::Vector3 to,
                       bool isForeUpdate, double delay, double duration);
    void setResultCardInfo(const ZolviGameResultStruct& info);
    void startUnlockingCardsTutorial();
    void deactivateAll();

    std::int32_t characterSelectedId_ = -1;
    HandEvaluator handEvaluator;
    // Seconds left on the network overlay's timer; below zero: stopped.
    double noNetworkLeft_ = -1;
};

// Face sprites of the battle's definitions: the shipped picture of the
// character's name, else the character catalogue's.
std::shared_ptr<engine::Sprite> FaceSprite(std::int32_t elementId, const std::string& name);

}  // namespace mavrel
