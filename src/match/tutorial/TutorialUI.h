#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SceneLoad.h"
#include "engine/Vector.h"
#include "records/TutorialEventStruct.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace mavrel {

class GamePlayUI;
class Tutorial;
enum class EEvent : std::int32_t;

namespace engine {
class CanvasGroup;
class Image;
class Label;
class LegacyAnimation;
class TweenAlpha;
class TweenPosition;
}  // namespace engine

// A card slot of the battle screen, as the tutorial's pointing hand sees it.
class TutorialCardSlot {
public:
    virtual ~TutorialCardSlot() = default;
    // The card the slot shows.
    virtual std::int32_t m_CardIndex() const = 0;
    // The slot's object, which the hand is put under.
    virtual engine::GameObject& slotObject() = 0;
};

// The battle screen's overlay of the scripted first battle: it shows each
// step the tutorial fires (a dimmed screen with a message panel, a top
// line, arrows, highlights, a pointing hand, a hand dragging the spell, the
// card-information, buy-spell and spell-information panels, a "gems added"
// notice), turns taps and buttons into the tutorial's next step, and at the
// end leaves for the real game. The battle screen owns it, activates it in
// a tutorial battle and forwards the steps to it.
//
// Main thread only.
class TutorialUI : public engine::Component {
public:
    // What leaving for the real game asks of the controller and the shell.
    // Empty members take the running program's.
    struct Services {
        std::function<void()> joinTable;
        std::function<void()> notifyTutorialEnd;
        std::function<void(const std::string&)> showWaitingForServerUI;
        std::function<void(int)> loadScene;
        // The tutorial to advance; the newest one by default.
        std::function<Tutorial*()> tutorial;
    };

    static constexpr std::string_view kWaitingForServer = "Waiting For Server";

    TutorialUI();

    // Builds the overlay's objects under `parent`, inactive, and wires the
    // references.
    static TutorialUI& Build(engine::GameObject& parent, Services services = {});

    void setServices(Services services);
    void setScreen(GamePlayUI* screen) { screen_ = screen; }

    // Scene references.
    engine::GameObject* messageParentObj = nullptr;
    engine::GameObject* arrowParentObj = nullptr;
    engine::GameObject* scoreInfoPanel = nullptr;
    engine::GameObject* enemyCastlePanel = nullptr;
    engine::GameObject* dullImage = nullptr;
    engine::GameObject* LaneBlockForSpellObj = nullptr;
    engine::GameObject* myScoreHighlightObj = nullptr;
    engine::GameObject* normalButtonObj = nullptr;
    engine::Label* messageText = nullptr;
    engine::Label* buttonText = nullptr;
    engine::Label* topMessageText = nullptr;
    engine::Label* showCardInfoText = nullptr;
    engine::Label* gemsBtnText = nullptr;
    engine::Label* buySpellText = nullptr;
    engine::Label* buySpellPriceText = nullptr;
    engine::Label* spellInfoText = nullptr;
    engine::Label* spellInfoBtnText = nullptr;
    engine::LegacyAnimation* handAnimaiton = nullptr;
    engine::LegacyAnimation* spellDropHandAnim = nullptr;
    engine::Image* dummySpellIcon = nullptr;
    engine::GameObject* NextEventImage = nullptr;
    engine::TweenPosition* buySpellTween = nullptr;
    engine::TweenPosition* cardInfoPanleTween = nullptr;
    engine::TweenPosition* myScoreIncreased = nullptr;
    engine::TweenPosition* gemsCollectedNotifyTween = nullptr;
    engine::TweenAlpha* gemsCollectedAlphaTween = nullptr;
    engine::CanvasGroup* gemsCollectedCanvas = nullptr;
    engine::Label* gemsCollectedText = nullptr;

    // The battle screen's hooks.
    void showWelcomeNote(const TutorialEventStruct& step);
    void showAim(const TutorialEventStruct& step);
    void OpenCards(const TutorialEventStruct& step);
    void SelectCards(const TutorialEventStruct& step, TutorialCardSlot* card);
    void SpellLearn(const TutorialEventStruct& step);
    void TutorialEnd(const TutorialEventStruct& step);
    void setHandAnim(TutorialCardSlot* card);
    void setHandToDeployCharacter(std::int32_t characterId);
    std::int32_t getCardToBeSelectedIndex() const;
    void disableHandAnim(bool disableTutorialUI);
    void OnMyCharScored();
    void OnShowCardInfoClicked();
    void OnScreenTouched();
    bool isShaduShown() const;
    void m_update() {}

    // The overlay's buttons.
    void OnGemsBtnClicked();
    void OnTutorialBuySpellClicked();
    bool shouldShowCardInfo() const;
    // Leaves the tutorial for a real table.
    void sendPlayerToGame();
    // The delayed way back to the lobby's main panel: the load starts held,
    // and is let through 4 s after waitBeforeSwitchingScene.
    void SwitchScene();
    void waitBeforeSwitchingScene();
    const std::shared_ptr<engine::SceneLoad>& sceneLoad() const { return switchSceneOperation; }
    bool isSceneSwitchWaiting() const { return switchSceneRoutine; }

    // Reading.
    TutorialEventEnum currentEvent() const { return currentEventEnum; }
    std::int32_t selectedCharacterId() const { return selectedCharacterId_; }
    bool isStartCalled() const { return isStartCalled_; }
    engine::Vector3 newHandPosition() const { return newHandPosition_; }
    bool handAnimAllowed() const { return isHandAnimRequired; }
    bool isCardInfoShown() const { return isCardInfoShown_; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void hideAllData();
    void dim();
    void showShaduMessage(const TutorialEventStruct& step, bool isGemsBtn);
    void setTopMessageText(const std::string& text);
    void updateEvent(const TutorialEventStruct& step);
    void playHandAnim();
    void setHandToDeploySpell();
    void activateGemsCollectedNotitication(int count);
    engine::Routine HandRoutine(TutorialCardSlot* card);
    engine::Routine fireNextEventAfterWait(double seconds);
    engine::Routine WaitBeforeSwitching();
    static void LogEvent(EEvent event);

    Services services_;
    GamePlayUI* screen_ = nullptr;
    bool isHandAnimStarted = false;
    TutorialCardSlot* cardToBeSelected = nullptr;
    engine::Vector3 newHandPosition_;
    bool isHandAnimRequired = true;
    engine::Vector3 scoreTweenInitialPos;
    TutorialEventEnum currentEventEnum = TutorialEventEnum::BLOCK_UI;
    bool isCardInfoShown_ = false;
    std::int32_t selectedCharacterId_ = 0;
    bool isStartCalled_ = false;
    bool isFireNextEventInProgress = false;
    bool switchSceneRoutine = false;
    std::shared_ptr<engine::SceneLoad> switchSceneOperation;
};

}  // namespace mavrel
