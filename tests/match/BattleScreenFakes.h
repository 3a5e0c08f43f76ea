/*
 * Doubles for the two interfaces the battle controller calls out to: the screen it drives and the
 * shell around it. Questions are answered from public fields that a test may change at any moment.
 * Most commands become short text lines in arrival order, so one comparison can check a whole
 * sequence. Frequent calls, or ones checked apart, go to counters or lists of their own, and their
 * order against the main list is not kept. Nothing is cleared between steps, so results build up
 * for the life of the object.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match/game/GamePlayUI.h"

namespace mavrel::battletest {

// The battle screen as a test scripts it: the deploy choice is set by the
// test, and every call that shows something is kept as a line.
class RecordingGamePlayUI : public GamePlayUI {
public:
    bool shouldAllowTouchInWorld() override { return allowTouch; }
    bool isSelectedPlayerBeLaunched() override { return complete; }
    std::int32_t returnPlayerTypeSelected() override { return typeSelected; }
    std::int32_t characterSelectedId() override { return selectedId; }
    bool isAddedCharacterSelected() override { return savedSelected; }
    bool isSpellSelected() override { return spellSelected; }
    std::vector<std::int32_t> getCardSelected() override { return cards; }
    // The two float arguments are dropped, so a test can check the message but not those numbers.
    void activeCharacterLaunchErrorMsg(const std::string& m, float, float) override {
        Add("error:" + m);
    }
    void spellActivateUI(const std::string&, std::int32_t, std::int64_t, std::int32_t lane,
                         const std::string& cardId, bool mine) override {
        // The lane follows a lowercase L: card 1001 in lane 2 with mine set gives
        // "spellUI:1001,l2,mine". The three unnamed arguments leave no trace.
        Add("spellUI:" + cardId + ",l" + std::to_string(lane) + (mine ? ",mine" : ",theirs"));
    }
    void setNextCharacterAvailable() override { Add("next"); }
    // Leaves no line, like StartTime, deactivetaGameStartingText and setScoreText below, so a
    // sequence check cannot notice these calls.
    void OnCharacterSelected() override {}
    void resetCardOnError() override { Add("resetCards"); }
    void SpellUtilized(SpellType t) override {
        // Kept as the enum's number, so expected lines change if SpellType is renumbered.
        Add("spellUsed:" + std::to_string(static_cast<int>(t)));
    }
    // Recorded as spellStarted, which is the text an expected sequence has to match.
    void spellDestroyed(const std::string& cardId) override { Add("spellStarted:" + cardId); }
    void AddedCharacterUtilized(std::int32_t id) override {
        Add("savedUsed:" + std::to_string(id));
    }
    void AddSpell(std::int32_t id) override { Add("addSpell:" + std::to_string(id)); }
    void AddCharacterToSaveList(std::int32_t id) override { Add("addSaved:" + std::to_string(id)); }
    void setMaxGameTimer(std::int64_t t) override { Add("maxTimer:" + std::to_string(t)); }
    void Initialize(std::int32_t, const std::vector<std::int32_t>&,
                    const std::vector<std::int32_t>&, std::int32_t, const std::string&) override {
        Add("initialize");
    }
    void AnimateStartGameUI(bool a) override { Add(a ? "animateStart" : "start"); }
    void StartTime(std::int64_t) override {}
    void deactivetaGameStartingText() override {}
    void setScoreText() override {}
    void enableTutorial(bool) override { Add("tutorial"); }
    void setSyncText(const std::string& t) override { Add("sync:" + t); }
    void showResultUI(const ZolviGameResultStruct&, std::int32_t mine,
                      std::int32_t theirs) override {
        // Only the two scores are kept, own score first: 20 against 10 reads "result:20-10".
        Add("result:" + std::to_string(mine) + "-" + std::to_string(theirs));
    }
    void updateRematchBtn() override { Add("rematchBtn"); }
    void stopBuySpellAnimation(const std::string& m) override { Add("stopSpell:" + m); }
    void stopBuySaveCharSlotAnimation(const std::string& m) override { Add("stopSlot:" + m); }
    void OnRematchReceived() override { Add("rematch"); }
    void HideRematchReveiced() override { Add("hideRematch"); }
    void updateUserImage(const PlayerAvatarData& d) override { Add("image:" + d.id); }
    void onChatReceived(const Jid& from, const std::string& m) override {
        Add("chat:" + from.Str() + "|" + m);
    }
    void updateDeployTimer(float fraction, const std::string& cardId) override {
        // The pair puts the card id first, the reverse of the arguments. Updates are appended, so
        // a card's latest share is its last entry.
        timers.emplace_back(cardId, fraction);
    }
    void showTutorialWelcome(TutorialEventStruct s) override { Add("welcome:" + s.message); }
    void showTutorialAim(TutorialEventStruct s) override { Add("aim:" + s.message); }
    void showTutorialOpenCards(TutorialEventStruct s) override { Add("open:" + s.message); }
    void showTutorialSelectCards(TutorialEventStruct s) override { Add("select:" + s.message); }
    void showTutorialSpellLearn(TutorialEventStruct s) override { Add("spell:" + s.message); }
    void showTutorialEnd(TutorialEventStruct s) override { Add("end:" + s.message); }
    void updateCurrentUserInfo() override { Add("userInfo"); }
    void setMyCharReachedTutorial() override { Add("reachedTutorial"); }
    void activateCardInfoPanel(bool on) override { Add(on ? "cardInfo:on" : "cardInfo:off"); }
    std::string getSpellBuyText() const override { return "2"; }
    void checkBuySpellAvailable() override { Add("checkBuySpell"); }
    void OnDiamondBuySpellClicked() override { Add("buySpell"); }
    // Called every frame, so counted rather than kept as lines.
    bool IsUIReady() override { return ready; }
    void m_update() override { ++steps; }
    // The conditional yields the chosen counter itself, so exactly one goes up per call:
    // countdowns for true, waits for false.
    void setGameStartingTimer(bool started) override { ++(started ? countdowns : waits); }
    void showNetworkLoading(const std::string& message, bool touch) override {
        // The suffix appears only when touch is true: "show:Wait|touch" against "show:Wait".
        overlay.push_back("show:" + message + (touch ? "|touch" : ""));
    }
    void disabelNetworkLaoding() override { overlay.push_back("hide"); }
    void setPlayerInfo(const std::shared_ptr<ZolviGamePlayer>& opponent) override {
        ++playerInfos;
        // Holds the latest answer only: a later call with null turns it back to false, while
        // playerInfos keeps counting.
        sawOpponent = opponent != nullptr;
    }

    void Add(std::string line) { calls.push_back(std::move(line)); }

    // The defaults describe a complete three-card choice with no saved character or spell
    // selected, so a test sets only what differs.
    bool allowTouch = true;
    bool complete = true;
    std::int32_t typeSelected = 1;
    std::int32_t selectedId = -1;
    bool savedSelected = false;
    bool spellSelected = false;
    std::vector<std::int32_t> cards{1, 2, 3};
    bool ready = true;
    int steps = 0, countdowns = 0, waits = 0, playerInfos = 0;
    bool sawOpponent = false;
    std::vector<std::string> calls;
    std::vector<std::pair<std::string, float>> timers;  // card id, share left
    std::vector<std::string> overlay;                   // the network overlay, shown or hidden
};

// Notices, dialogs, menu switches, scene loads, rejoins and leaving share one ordered list. The
// two counters stand outside it, so a test can tell how often those calls came but not when.
class RecordingBattleShell : public BattleShell {
public:
    void showNotification(const std::string& m, bool) override { calls.push_back("notice:" + m); }
    void showDialog(const std::string& h, const std::string& t) override {
        calls.push_back("dialog:" + h + "|" + t);
    }
    void switchCurrentScreenOnMainMenu(std::int32_t s) override {
        calls.push_back("menu:" + std::to_string(s));
    }
    void loadScene(const std::string& n) override { calls.push_back("scene:" + n); }
    void DeactivateMatchMakingPanel() override { ++matchMakingClosed; }
    void disableMavrelSceneSync() override { ++sceneLoadsDropped; }
    std::string getArenaTexture(std::int32_t id) override {
        // Id 3 is the only one with a texture name; any other id gets an empty string, which lets
        // a test reach both outcomes.
        return id == 3 ? "arena-three" : std::string();
    }
    void RejoinTable(const std::string& t) override { calls.push_back("rejoin:" + t); }
    void LeaveStalledBattle() override { calls.push_back("leaveStalled"); }

    std::vector<std::string> calls;
    int matchMakingClosed = 0;
    int sceneLoadsDropped = 0;
};

}  // namespace mavrel::battletest
