/*
 * Checks the controller that turns queued match events into battle operations. Events enter a list
 * from the hub or by direct calls, at the tail or, for the fast kind, at the head, and a frame
 * takes at most one item when the battle is ready and the clock has passed a stamp. The controller
 * works against recording fakes registered through seams, so the tests compare plain lists of
 * calls, notices, dialogs and scene switches. Other tests cover failing items, a change of match
 * model, logout and the removal of the controller from its scene.
 */
#include "MatchSessionFixture.h"
#include "device/Clock.h"
#include "engine/testing/EngineTestKit.h"
#include "match/view/GameViewBattle.h"
#include "match/view/GameViewScreens.h"
#include "match/view/ZolviGameViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace mavrel::matchtest {
namespace {

using K = ZolviGameAnimationEvent;

// Records every battle operation as "name:detail"; `ready` is the battle's
// isGameReady, `throwOn` makes that operation throw.
class RecordingBattle : public GameViewBattle {
public:
    bool isGameReady() override { return ready; }
    // Records the table only; the flag passed with it is not kept.
    void setTableInfo(const std::shared_ptr<ZolviDemoGame>& g, bool) override {
        Add("table:" + g->getTableId());
    }
    void updatePlayerImages(const PlayerAvatarData& d) override { Add("images:" + d.id); }
    void showResult(const ZolviGameResultStruct& r) override { Add("result:" + r.unique_ID); }
    void UpdateResultScreen(const std::string& t) override { Add("resultText:" + t); }
    void startTimeNow(bool fromServer) override {
        Add(std::string("start:") + (fromServer ? "server" : "local"));
    }
    void setCharacterFromServer(const PlayerSpawnInfo& i) override { Add("spawn:" + i.cardId); }
    void spellFound(const SpellReceivedInfoStruct& s) override { Add("spell:" + s.spell_Id); }
    void StopBuySpellAnimation(const std::string& e) override { Add("buySpellError:" + e); }
    void StopBuySaveCharSlotAnimation(const std::string& e) override { Add("slotError:" + e); }
    void setPlayerSpawnError(const PlayerSpawnErrorInfo& i) override {
        Add("spawnError:" + i.characterId_);
    }
    void setCharacterSaveError(const PlayerSpawnErrorInfo& i) override {
        Add("saveError:" + i.characterId_);
    }
    void setSavedChar(const SaveCharacterStruct& s) override {
        Add("saved:" + std::to_string(s.elementId));
    }
    // Keeps just the number of cards, so a test sees that the list arrived but not which cards it
    // held.
    void RemoveUsedCardsFromSequenceList(const std::vector<std::int32_t>& cards) override {
        Add("usedCards:" + std::to_string(cards.size()));
    }
    void setSyncResultText(const std::string& t) override { Add("sync:" + t); }
    void CheckServerSyncTime(std::int32_t tick) override { Add("tick:" + std::to_string(tick)); }
    void showTutorialWelcome(TutorialEventStruct s) override { Add("welcome:" + s.message); }
    void showTutorialAim(TutorialEventStruct s) override { Add("aim:" + s.message); }
    void showTutorialOpenCards(TutorialEventStruct s) override { Add("open:" + s.message); }
    void showTutorialSelectCards(TutorialEventStruct s) override { Add("select:" + s.message); }
    void showTutorialSpell(TutorialEventStruct s) override { Add("tutSpell:" + s.message); }
    void showTutorialEnd(TutorialEventStruct s) override { Add("end:" + s.message); }
    void hideRematchReceived() override { Add("hideRematch"); }
    void OnRematchReceived() override { Add("rematch"); }
    void ChatMessageReceived(const Jid& from, const std::string& text) override {
        Add("chat:" + from.Str() + "|" + text);
    }

    // The call is recorded before the throw, so a failing operation still shows up in the list. A
    // call without a colon is its own name, because substr then takes the whole text.
    void Add(std::string call) {
        const std::string name = call.substr(0, call.find(':'));
        calls.push_back(std::move(call));
        if (name == throwOn)
            throw std::runtime_error("battle fault");
    }

    bool ready = true;
    std::string throwOn;
    std::vector<std::string> calls;
};

// Stands in for the session around the controller. The two flags let a test take away the hub or
// the login, and the stored callbacks let it raise table errors by hand.
class FakeViewSession : public GameViewSession {
public:
    bool HasNetworkHub() override { return hub; }
    bool IsLoggedIn() override { return loggedIn; }
    void RejoinTable(const Jid& table) override { rejoins.push_back(table.Str()); }
    // The returned functions are the unsubscribers, one per callback. Running them empties the
    // stored callbacks, which is how a test can tell that the controller has let go.
    std::vector<std::function<void()>> SubscribeTableErrors(
        std::function<void(const std::string&)> active,
        std::function<void(const std::string&)> rejoin) override {
        activeTableError = std::move(active);
        rejoinError = std::move(rejoin);
        return {[this] { activeTableError = nullptr; }, [this] { rejoinError = nullptr; }};
    }

    std::function<void(const std::string&)> activeTableError;
    std::function<void(const std::string&)> rejoinError;

    bool hub = true;
    bool loggedIn = true;
    std::vector<std::string> rejoins;
};

// Starts with a running match and an attached controller.
class ViewControllerTest : public MatchSessionTest {
protected:
    // The match model is started before the view so that the view has a model to attach to.
    // Whatever the start itself sent to the battle is cleared, so tests see only their own calls.
    ViewControllerTest() {
        game = Start();
        view.Start();
        battle.calls.clear();
    }

    // One frame a little later than the last.
    bool Frame() {
        // The result tells whether the list became shorter, which is how tests notice that an item
        // was taken, even one with no visible effect.
        const auto before = view.PendingCount();
        // The clock is manual and has to move, because an update at exactly the stamp applies
        // nothing.
        clock.clock.Advance(33);
        view.Update();
        return view.PendingCount() < before;
    }

    // The order of these members matters. The fakes and their seams come before the view, so they
    // are registered when it is built and, as members are destroyed in reverse, still there while
    // it is torn down.
    ScopedManualClock clock;
    RecordingBattle battle;
    FakeViewSession viewSession;
    RecordingShell shell;
    ScopedSeam<GameViewBattle> battleSeam{battle};
    ScopedSeam<GameViewSession> viewSessionSeam{viewSession};
    ScopedSeam<Shell> shellSeam{shell};
    std::shared_ptr<ZolviDemoGame> game;
    ZolviGameViewController view{&hub};
};

TutorialEventStruct Step(const std::string& message) {
    TutorialEventStruct s;
    s.message = message;
    return s;
}

// Each row is posted twice. The first frame must make the expected calls and leave one item, the
// second must take the other, and a third finds nothing, which shows that a frame never drains the
// list.
TEST_F(ViewControllerTest, EachKindReachesItsBattleOperationOneItemPerFrame) {
    PlayerAvatarData avatar;
    avatar.id = "fb1";
    ZolviGameResultStruct result;
    result.unique_ID = "r1";
    PlayerSpawnInfo spawn;
    spawn.cardId = "1001";
    spawn.cardSelected = std::vector<std::int32_t>{3, 4};
    SpellReceivedInfoStruct spell;
    spell.spell_Id = "s9";
    PlayerSpawnErrorInfo refused;
    refused.characterId_ = "1002";
    // A saved character also uses up cards, so its row expects two calls from one item, the cards
    // first and then the slot.
    SaveCharacterStruct save;
    save.elementId = 7;
    save.cardSelected = {5};
    // The success row makes a call only when this flag is set; the default record in the row after
    // it produces none.
    CharacterDestroyedInfo processed;
    processed.bToProcess = true;

    struct Case {
        K kind;
        MatchPayload payload;
        std::vector<std::string> calls;
    };
    // The payload can decide the effect as well as the kind: the table dialog starts the time for
    // true and does nothing for false.
    const std::vector<Case> cases = {
        {K::ANIMATE_PLAYER_AVATAR_UPDATED, avatar, {"images:fb1"}},
        {K::ANIMATE_WINNER_COMES, result, {"result:r1"}},
        {K::UPDATE_WINNER_SCREEN, std::string("killed"), {"resultText:killed"}},
        {K::ANIMATE_TABLE_INFO_DIALOG, true, {"start:local"}},
        {K::ANIMATE_TABLE_INFO_DIALOG, false, {}},
        {K::ANIMATE_PLAYER_SPAWN, spawn, {"spawn:1001"}},
        {K::ANIMATE_PLAYER_SPELL, spell, {"spell:s9"}},
        {K::ANIMATE_PLAYER_BUY_SPELL_ERROR, std::string("no gems"), {"buySpellError:no gems"}},
        {K::ANIMATE_PLAYER_BUY_SAVE_CHAR_SLOT_ERROR, std::string("x"), {"slotError:x"}},
        {K::ANIMATE_PLAYER_SPAWN_ERROR, refused, {"spawnError:1002"}},
        {K::ANIMATE_PLAYER_SPAWN_SUCCESS, spawn, {"usedCards:2"}},
        {K::ANIMATE_PLAYER_SAVE_ERROR, refused, {"saveError:1002"}},
        {K::ANIMATE_PLAYER_SAVE_SUCCESS, save, {"usedCards:1", "saved:7"}},
        {K::ANIMATE_CHARACTER_DESTROYED_ERROR, std::string("e"), {"sync:SYNC ERROR"}},
        {K::ANIMATE_CHARACTER_DESTROYEDS_SUCCESS, processed, {"sync:SYNC SUCCESS"}},
        {K::ANIMATE_CHARACTER_DESTROYEDS_SUCCESS, CharacterDestroyedInfo{}, {}},
        {K::ANIMATE_START_GAME_RECEIVED, GameStartStruct{}, {"start:server"}},
        {K::ANIMATE_TIME_SYNC_RECEIVED, std::int32_t{42}, {"tick:42"}},
        {K::TUTORIAL_SHOW_WELCOM, Step("hi"), {"welcome:hi"}},
        {K::TUTORIAL_SHOW_AIM, Step("aim"), {"aim:aim"}},
        {K::TUTORIAL_OPEN_CARDS, Step("o"), {"open:o"}},
        {K::TUTORIAL_SELECT_CARDS, Step("s"), {"select:s"}},
        {K::TUTORIAL_SPELL, Step("sp"), {"tutSpell:sp"}},
        {K::TUTORIAL_END, Step("e"), {"end:e"}},
        {K::ANIMATE_PLAY_AGAIN_RECEIVED, {}, {"rematch"}},
        // No effect, but still the frame's item.
        {K::ANIMATE_PLAYER_BUY_SPELL_SUCCESS, std::int32_t{3}, {}},
        {K::TUTORIAL_DEPLOY_CHARACTER, Step("d"), {}},
        {K::ANIMATE_LOGGEDOUT, {}, {}},
        {K::ANIMATE_BOOT_INFO_RECEIVED, BootInfo{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        battle.calls.clear();
        view.updateUIOnNetworkEvent(ZolviGameAnimations(c.kind, c.payload));
        view.updateUIOnNetworkEvent(ZolviGameAnimations(c.kind, c.payload));
        EXPECT_TRUE(Frame());
        EXPECT_EQ(battle.calls, c.calls);
        EXPECT_EQ(view.PendingCount(), 1u);
        EXPECT_TRUE(Frame());
        EXPECT_EQ(view.PendingCount(), 0u);
        EXPECT_FALSE(Frame());
    }
    // A rejoin is the answer to a failing item, so its absence shows that no row failed on the
    // way.
    EXPECT_TRUE(viewSession.rejoins.empty());
}

// Besides the call to the battle, an error with a text is shown to the player. The cancel failure
// and the rematch failure both give a notice, but only the second sends a leave request.
TEST_F(ViewControllerTest, ErrorsAndPlayAgainFailuresAreShownAsNotices) {
    PlayerSpawnErrorInfo refused;
    refused.errorStr = "Not enough elixir";
    view.updateUIOnNetworkEvent(ZolviGameAnimations(K::ANIMATE_PLAYER_SPAWN_ERROR, refused));
    view.updateUIOnNetworkEvent(
        ZolviGameAnimations(K::ANIMATE_PLAYER_SAVE_ERROR, PlayerSpawnErrorInfo{}));
    view.updateUIOnNetworkEvent(
        ZolviGameAnimations(K::ANIMATE_CANCEL_REMATCH_ERROR, std::string("cancel failed")));
    view.updateUIOnNetworkEvent(
        ZolviGameAnimations(K::ANIMATE_PLAY_AGAIN_ERROR, std::string("rematch failed")));
    // Runs frames until one takes nothing, which here means that the list is empty.
    while (Frame()) {
    }
    // An empty error text shows no notice; a failed rematch leaves the table.
    EXPECT_EQ(shell.notices,
              (std::vector<std::string>{"Not enough elixir", "cancel failed", "rematch failed"}));
    EXPECT_EQ(controller.calls, std::vector<std::string>{"leave:" + std::string(kTable)});
}

// The fast item is posted last but has to be applied first, ahead of a and b, which keep their own
// order.
TEST_F(ViewControllerTest, OrderReadinessAndTheStampGateTheFrames) {
    view.updateUIOnNetworkEvent(ZolviGameAnimations(K::UPDATE_WINNER_SCREEN, std::string("a")));
    view.updateUIOnNetworkEvent(ZolviGameAnimations(K::UPDATE_WINNER_SCREEN, std::string("b")));
    view.fastUpdateUIOnNetworkEvent(
        ZolviGameAnimations(K::UPDATE_WINNER_SCREEN, std::string("first")));

    // An item must wait, not vanish, while the battle is not ready; the count of 3 further down
    // confirms that none was lost.
    battle.ready = false;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Frame());
    {
        // No battle registered at all counts as not ready. The fake is put back at once because
        // the rest of the test needs it.
        Seam<GameViewBattle>::Register(nullptr);
        EXPECT_FALSE(Frame());
        Seam<GameViewBattle>::Register(&battle);
    }
    battle.ready = true;

    // A clock equal to the stamp applies nothing; a millisecond later it does.
    view.setNextTime(0.5f);
    // Update is called directly here, since Frame would add its own 33 milliseconds and step over
    // the exact boundary.
    clock.clock.Advance(500);
    view.Update();
    EXPECT_EQ(view.PendingCount(), 3u);
    clock.clock.Advance(1);
    view.Update();
    EXPECT_EQ(view.PendingCount(), 2u);
    while (Frame()) {
    }
    EXPECT_EQ(battle.calls,
              (std::vector<std::string>{"resultText:first", "resultText:a", "resultText:b"}));
    // Trying to apply from an empty list reports that nothing was done.
    EXPECT_FALSE(view.applyAnimatedMoves());
}

// The limit itself is allowed: 5.0 passes and 5.1 throws. The stamp is written before the check,
// so after the error it already stands at 5100 milliseconds and the refused pause is still in
// force. The manual clock does not move in between, so now stays valid for both comparisons.
TEST_F(ViewControllerTest, APauseOverFiveSecondsIsStoredAndRefused) {
    const auto now = TimeParser::getCurrentTime();
    view.setNextTime(5.0f);
    EXPECT_EQ(view.getNextTime(), now + 5000);
    try {
        view.setNextTime(5.1f);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "duration is greater than 5 seconds");
    }
    EXPECT_EQ(view.getNextTime(), now + 5100);
}

// An error thrown by the battle costs one item and triggers one rejoin. The item is not tried
// again, and the next frame carries on with the one behind it.
TEST_F(ViewControllerTest, AFailingItemIsDroppedAndRejoinsTheTable) {
    battle.throwOn = "tick";
    view.updateUIOnNetworkEvent(ZolviGameAnimations(K::ANIMATE_TIME_SYNC_RECEIVED, 5));
    view.updateUIOnNetworkEvent(ZolviGameAnimations(K::UPDATE_WINNER_SCREEN, std::string("x")));
    EXPECT_TRUE(Frame());
    EXPECT_EQ(viewSession.rejoins, std::vector<std::string>{kTable});
    EXPECT_TRUE(Frame());
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"tick:5", "resultText:x"}));

    // A payload of the wrong type is a producer's fault: dropped, no rejoin.
    view.updateUIOnNetworkEvent(ZolviGameAnimations(K::ANIMATE_TIME_SYNC_RECEIVED, true));
    EXPECT_TRUE(Frame());
    EXPECT_EQ(battle.calls.size(), 2u);
    EXPECT_EQ(viewSession.rejoins.size(), 1u);
}

// The list accepts items from the controller's own thread only, at either end. Joining the thread
// before the count is read keeps the check free of a race.
TEST_F(ViewControllerTest, ItemsFromAnotherThreadAreRefused) {
    std::thread([this] {
        view.updateUIOnNetworkEvent(ZolviGameAnimations(K::ANIMATE_PLAY_AGAIN_RECEIVED, {}));
        view.fastUpdateUIOnNetworkEvent(ZolviGameAnimations(K::ANIMATE_PLAY_AGAIN_RECEIVED, {}));
    }).join();
    EXPECT_EQ(view.PendingCount(), 0u);
}

// The hub's events take different ways in. The two update events are queued, whereas chat reaches
// the battle directly, which is why it is recorded first although it was raised last.
TEST_F(ViewControllerTest, TheHubsEventsFeedTheListUntilDisabled) {
    hub.FireOnUpdateUIOnNetworkEvent(
        ZolviGameAnimations(K::UPDATE_WINNER_SCREEN, std::string("t")));
    hub.FireOnFastUpdateUIOnNetworkEvent(
        ZolviGameAnimations(K::UPDATE_WINNER_SCREEN, std::string("h")));
    bool handled = true;
    hub.FireOnChatMessageReceived(Jid(kOpp), "gg", CHAT_MESSAGE, false, handled);
    EXPECT_FALSE(handled);
    handled = true;
    // A group message is not passed to the battle, yet it clears the handled flag just as the
    // private one does.
    hub.FireOnChatMessageReceived(Jid(kOpp), "sys", GROUPCHAT_MESSAGE, false, handled);
    EXPECT_FALSE(handled);
    // Hiding through the hub switches the scene directly and queues no item, so the battle
    // receives no hideRematch call.
    hub.FireOnHideGameTable("bye");
    while (Frame()) {
    }
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"chat:" + std::string(kOpp) + "|gg",
                                                      "resultText:h", "resultText:t"}));
    EXPECT_EQ(shell.switches, (std::vector<std::pair<bool, bool>>{{true, true}}));

    // After disabling, the same event no longer reaches the list, which shows that the
    // subscription has ended.
    view.OnDisable();
    hub.FireOnUpdateUIOnNetworkEvent(
        ZolviGameAnimations(K::UPDATE_WINNER_SCREEN, std::string("t")));
    EXPECT_EQ(view.PendingCount(), 0u);
}

// While logged out the controller refuses the new model and keeps the old one together with its
// pending item.
TEST_F(ViewControllerTest, ANewMatchModelClearsTheListUnlessLoggedOut) {
    view.updateUIOnNetworkEvent(ZolviGameAnimations(K::ANIMATE_PLAY_AGAIN_RECEIVED, {}));
    auto other = Start(Table("t2@table.example"));

    viewSession.loggedIn = false;
    view.setZolviGame(other);
    EXPECT_EQ(view.game(), game);
    EXPECT_EQ(view.PendingCount(), 1u);

    // A model already in its result state (a rejoin after the end) leaves
    // exactly its result pending.
    viewSession.loggedIn = true;
    // The result has to be present as well as the state; the next test shows that the state alone
    // queues nothing.
    other->resultState.emplace().unique_ID = "end";
    other->setGameState(ZolviGameState::GAMESTATE_GAME_RESULT);
    view.OnSyncZolviGameTable("model error");
    EXPECT_EQ(view.game(), other);
    EXPECT_EQ(battle.calls, std::vector<std::string>{"table:t2@table.example"});
    // The single item is no longer the old one: the swap emptied the list and then queued the
    // result, as the frame below confirms.
    EXPECT_EQ(view.PendingCount(), 1u);
    EXPECT_TRUE(Frame());
    EXPECT_EQ(battle.calls.back(), "result:end");
}

// A snapshot in the result state (the server's "declare_winners") carries
// no result: a rejoin then must not show an empty defeat.
TEST_F(ViewControllerTest, ARejoinInTheResultStateWithoutAResultShowsNoResult) {
    auto other = Start(Table("t2@table.example"));
    other->setGameState(ZolviGameState::GAMESTATE_GAME_RESULT);
    // Guards the point of the test: setting the state must not have created a result by itself.
    ASSERT_FALSE(other->resultState);
    view.OnSyncZolviGameTable("rejoin");
    EXPECT_EQ(view.game(), other);
    EXPECT_EQ(view.PendingCount(), 0u);
    while (Frame()) {
    }
    EXPECT_EQ(battle.calls, std::vector<std::string>{"table:t2@table.example"});
}

// The flag picks the text: true means that the account signed in elsewhere and offers a retry,
// false reports a lost connection. Either way exactly one dialog appears.
TEST_F(ViewControllerTest, LogoutShowsTheDialogOfItsCause) {
    struct Case {
        bool retry;
        std::string dialog;
    };
    const Case cases[] = {
        {true,
         "Sign In Issue|You have been logout, because your account has been signed in from "
         "another location. Do you want to retry login ?|12"},
        {false, "Lost Connection|Internet Is Not Available.|9"},
    };
    for (const auto& c : cases) {
        shell.dialogs.clear();
        // The controller reaches the battle scene through its BattleView.
        ASSERT_EQ(Seam<BattleView>::Instance(), &view);
        Seam<BattleView>::Instance()->HandleLoggedOut(c.retry);
        EXPECT_EQ(shell.dialogs, std::vector<std::string>{c.dialog});
    }
}

// With a hub and a model the button only asks to leave the table, and no scene switch happens at
// that point.
TEST_F(ViewControllerTest, BackToTheLobbyLeavesTheTableOrSwitchesScene) {
    view.onBackToLobbyPressed();
    EXPECT_EQ(controller.calls, std::vector<std::string>{"leave:" + std::string(kTable)});
    EXPECT_TRUE(shell.switches.empty());

    // Each half removes one of the two conditions, first the hub and then the model. In both cases
    // there is no table to leave through, so the scene is switched directly.
    viewSession.hub = false;
    view.onBackToLobbyPressed();
    ZolviDemoGame::Publish(nullptr);
    viewSession.hub = true;
    view.onBackToLobbyPressed();
    EXPECT_EQ(shell.switches, (std::vector<std::pair<bool, bool>>{{true, false}, {true, false}}));

    // Rejoin and active-table errors go back to the main scene until the
    // controller is disabled.
    shell.switches.clear();
    // The view's start must have subscribed both callbacks; calling an empty one would throw.
    ASSERT_TRUE(viewSession.rejoinError && viewSession.activeTableError);
    viewSession.rejoinError("gone");
    viewSession.activeTableError("gone");
    EXPECT_EQ(shell.switches, (std::vector<std::pair<bool, bool>>{{false, true}, {false, true}}));
    // Disabling runs the unsubscribers, so a late table error can no longer switch the scene.
    view.OnDisable();
    EXPECT_FALSE(viewSession.rejoinError || viewSession.activeTableError);
}

// The item behind the hide request must never reach the battle. The view is a plain member here,
// not owned by a scene, so it can still be asked whether it was removed.
TEST_F(ViewControllerTest, HidingTheTableRemovesTheControllerInTheSameFrame) {
    GameViewScreens screensAdapter;
    EXPECT_TRUE(screensAdapter.HasGameViewController());
    view.updateUIOnNetworkEvent(ZolviGameAnimations(K::HIDE_GAME_TABLE, {}));
    view.updateUIOnNetworkEvent(ZolviGameAnimations(K::ANIMATE_PLAY_AGAIN_RECEIVED, {}));
    EXPECT_TRUE(Frame());
    // The instance and the seam are cleared within that same frame, so other code cannot find a
    // controller that is already on its way out.
    EXPECT_EQ(ZolviGameViewController::getInstance(), nullptr);
    EXPECT_EQ(Seam<BattleView>::Instance(), nullptr);
    EXPECT_FALSE(screensAdapter.HasGameViewController());
    EXPECT_TRUE(view.IsRemoved());
    EXPECT_FALSE(Frame());
    EXPECT_EQ(battle.calls, std::vector<std::string>{"hideRematch"});
}

// Runs the controller as a component on a scene object, where hiding the table has to destroy that
// object too.
TEST(ViewControllerSceneTest, RunsOnTheSceneAndHidingTheTableDestroysItsObject) {
    engine::EngineTestKit kit;
    RecordingBattle battle;
    ScopedSeam<GameViewBattle> battleSeam{battle};
    auto& object = kit.Make("GameViewController");
    auto& view = object.AddComponent<ZolviGameViewController>(nullptr);
    // Taken while the view exists, because the reference dangles once the object is destroyed; the
    // token can then still tell that it is gone.
    const auto alive = view.Token();
    kit.Step();  // start
    view.updateUIOnNetworkEvent(ZolviGameAnimations(K::ANIMATE_PLAY_AGAIN_RECEIVED, {}));
    view.updateUIOnNetworkEvent(ZolviGameAnimations(K::HIDE_GAME_TABLE, {}));
    // One item per step holds here as well: this step applies the rematch and the next one hides
    // the table.
    kit.Step();
    EXPECT_EQ(battle.calls, std::vector<std::string>{"rematch"});
    kit.Step();
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"rematch", "hideRematch"}));
    EXPECT_EQ(ZolviGameViewController::getInstance(), nullptr);
    EXPECT_TRUE(alive.expired());
}

}  // namespace
}  // namespace mavrel::matchtest
