// The table, battle and dormant handlers on queued items, and the requests
// made with no connection.
#include "app/ControllerHarness.h"
#include "app/RecordingHub.h"
#include "core/AppSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

using C = CallbackMessages;

// Gives each test a fresh controller in its harness, with recording doubles in place of the match
// hub, the menu and the match-making screen. A test queues replies with Enqueue or makes requests
// on app, runs them with Drain, then compares what the doubles and the shell recorded. The
// recorded lists are mostly compared whole, so a surplus call or a changed order fails as well as
// a lacking one.
class TableHandlersTest : public ::testing::Test {
protected:
    // Runs every queued item.
    void Drain() {
        // The count is read again before each step, so an item that a handler queues while it runs
        // is drained too. A handler that queued itself again each time would keep this loop from
        // ending.
        while (app.QueuedCount() > 0)
            app.Step();
    }

    // Builds a list of tournaments that are all under way and delivers it as the server's reply.
    // The returned pointer is the very object that was queued, so tests read the counts the
    // handlers write through it; a handler working on a copy would fail them.
    std::shared_ptr<TournamentStruct> Tournaments(std::initializer_list<const char*> ids) {
        auto list = std::make_shared<TournamentStruct>();
        for (const char* id : ids) {
            auto t = std::make_shared<TournamentStruct>();
            t->tournamentId = id;
            t->tournamentState = TournamentStateEnum::IN_PROGRESS;
            list->Add(t);
        }
        app.Enqueue(C::MSG_GET_TOURNAMENT_SUCCESS, list);
        Drain();
        return list;
    }

    // Fills in the two ids and leaves the rest at its defaults, so a test about tournaments has to
    // set isTournament and the counts itself.
    static ZolviGameResultStruct Result(const std::string& table, const std::string& battle) {
        ZolviGameResultStruct r;
        r.m_tableId = table;
        r.unique_ID = battle;
        return r;
    }

    // The order of these members matters. The harness comes first because app is bound to what it
    // holds, and the seams come last because members are destroyed in reverse: each seam is undone
    // while its double still exists.
    ControllerHarness h;
    MainApp& app = *h.app;
    RecordingHub hub;
    RecordingMainMenu menu;
    RecordingMatchMaking matchMaking;
    ScopedSeam<MatchHub> hubSeam{hub};
    ScopedSeam<MainMenuScreen> menuSeam{menu};
    ScopedSeam<MatchMakingScreen> matchMakingSeam{matchMaking};
};

// Each request made while logged out, and what its error does at once.
struct OfflineCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold just
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    // Takes the controller as an argument because the rows are built before any fixture, and so
    // any controller, exists.
    std::function<void(MainApp&)> request;
    // The hub's complete record, in order; an empty list asserts that the hub heard nothing.
    std::vector<std::string> hubCalls;
    // Compared with the shell's "notify:" entries alone, so other shell calls do not fail a row.
    std::vector<std::string> notifications;
};

const std::string kTable = "table1@game.127.0.0.1";

class OfflineRequestTest : public TableHandlersTest,
                           public ::testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineRequestTest, RaisesItsErrorAtOnce) {
    const OfflineCase& c = GetParam();
    // The error has to belong to the match being played, or the hub would not hear of it; a later
    // test covers the other case. The rows that expect a notification do not depend on this.
    hub.running = kTable;
    c.request(app);
    Drain();
    EXPECT_EQ(hub.calls, c.hubCalls);
    EXPECT_EQ(h.shell.Calls("notify:"), c.notifications);
}

// The same table as kTable, for the requests that take a Jid instead of a string. Both must name
// one address, since the hub's running table is set from the string.
const Jid kTableJid(kTable);
const std::string kNo = "No Network Connection";

// The rows fall into two groups. Requests tied to a match report to the hub, and those about
// joining, invitations, creating a table or the deck end as a shell notification. Most hub entries
// carry the error text, but PlayerInfo and ChatAction record what was asked for instead: blocking
// bot7 gives the table, a bar and "block".
INSTANTIATE_TEST_SUITE_P(
    Requests, OfflineRequestTest,
    ::testing::Values(
        OfflineCase{"Leave", [](MainApp& a) { a.leaveTable(kTable); }, {"leaveError:" + kNo}, {}},
        OfflineCase{
            "PlayAgain", [](MainApp& a) { a.PlayAgain(kTableJid); }, {"playAgainError:" + kNo}, {}},
        OfflineCase{"CancelRematch",
                    [](MainApp& a) { a.cancelRematch(kTable); },
                    {"cancelRematchError:" + kNo},
                    {}},
        OfflineCase{"PlayerInfo",
                    [](MainApp& a) { a.PlayerInfo(kTableJid, "bot7"); },
                    {"playerInfoError:" + kTable + "|bot7"},
                    {}},
        OfflineCase{"Deploy",
                    [](MainApp& a) {
                        PlayerSpawnInfo d;
                        // The error hands the card's id back, so that the hub can tell which
                        // deployment failed: 1001 here must come out as "spawnError:1001|No
                        // Network Connection".
                        d.cardId = "1001";
                        a.sendPlayerSpawnData(kTableJid, d);
                    },
                    {"spawnError:1001|" + kNo},
                    {}},
        OfflineCase{"Save",
                    [](MainApp& a) {
                        SaveCharacterStruct s;
                        // As with the deployment, the element's id returns in the error, here as
                        // the 101 in "saveError:101|".
                        s.elementId = 101;
                        a.sendCharacterSavedData(kTableJid, s);
                    },
                    {"saveError:101|" + kNo},
                    {}},
        OfflineCase{"LogUpload",
                    [](MainApp& a) { a.sendCharacterDestroyedData(kTableJid, {}); },
                    {"logError:" + kNo},
                    {}},
        OfflineCase{"ClockSync",
                    [](MainApp& a) { a.sendTimeSyncData(kTableJid, "5"); },
                    {"syncError:" + kNo},
                    {}},
        OfflineCase{"BuySpell",
                    [](MainApp& a) { a.sendBuySpell(kTableJid, 3); },
                    {"buySpellError:" + kNo},
                    {}},
        OfflineCase{"BuySlot",
                    [](MainApp& a) { a.sendBuySaveCharSlot(kTableJid, 5); },
                    {"buySlotError:" + kNo},
                    {}},
        OfflineCase{"ChatAction",
                    [](MainApp& a) { a.setGameChatAction(kTable, "bot7", "block"); },
                    {"chatError:" + kTable + "|block"},
                    {}},
        OfflineCase{"CancelJoin", [](MainApp& a) { a.CancelJoinTable(); }, {}, {"notify:" + kNo}},
        OfflineCase{"TournamentJoin",
                    [](MainApp& a) { a.JoinTournamentTable("t1"); },
                    {},
                    {"notify:" + kNo}},
        OfflineCase{"InviteReply",
                    [](MainApp& a) { a.replyInviteToPrivateTable({}); },
                    {},
                    {"notify:" + kNo}},
        OfflineCase{
            "Create", [](MainApp& a) { a.CreateZolviGamePrivateTable({}); }, {}, {"notify:" + kNo}},
        OfflineCase{"Upgrade",
                    [](MainApp& a) { a.sendUpgradeCharacterData("101"); },
                    {},
                    {"notify:" + kNo}},
        OfflineCase{"DefaultDeck",
                    [](MainApp& a) { a.sendCharacterSetToDefault("1,2"); },
                    {},
                    {"notify:" + kNo}}),
    [](const auto& info) { return std::string(info.param.name); });

// The search scene opens and the screen is told of the public search even with no connection; the
// failure reaches the listeners through the error event.
TEST_F(TableHandlersTest, AnOfflineJoinStillOpensTheSearchButReportsItsError) {
    std::vector<std::string> errors;
    // Folds the two flags into the text so that one comparison covers all three arguments. A
    // raised gems flag would give "No Network Connection|gems"; the bare text expected below
    // therefore also proves both flags false.
    app.OnJoinPublicTableError.Add([&](const std::string& text, bool gems, bool video) {
        errors.push_back(text + (gems ? "|gems" : "") + (video ? "|video" : ""));
    });
    app.joinTable("", true);
    Drain();
    EXPECT_EQ(errors, (std::vector<std::string>{kNo}));
    EXPECT_EQ(h.shell.Calls("battleScene").size(), 1u);
    // The order is part of the check: "keep" has to be recorded before "public".
    EXPECT_EQ(matchMaking.calls, (std::vector<std::string>{"keep", "public"}));
}

TEST_F(TableHandlersTest, AReplyForATableNoLongerPlayedIsDropped) {
    // Each request goes out for kTable; the match that runs by the time its
    // error comes is another table's.
    hub.running = "table2@game.127.0.0.1";
    PlayerSpawnInfo d;
    d.cardId = "1001";
    app.sendPlayerSpawnData(kTableJid, d);
    app.sendCharacterDestroyedData(kTableJid, {});
    app.cancelRematch(kTable);
    app.leaveTable(kTable);
    app.PlayAgain(kTableJid);
    // The running table's own request is answered.
    app.sendBuySpell(Jid(hub.running), 3);
    Drain();
    // Five errors for table1 must leave no trace while the one for table2 arrives. That single
    // entry also shows that the queue did run, which an empty list could not.
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"buySpellError:" + kNo}));
}

// Both tournaments are under way and t1 comes first, so the counts can land on t2 just because the
// join reply named it. Taking the reply's first string as the id would match neither entry.
TEST_F(TableHandlersTest, AResultUpdatesTheTournamentThePlayerJoined) {
    auto list = Tournaments({"t1", "t2"});
    // The reply names the tournament's table first, the tournament second.
    app.Enqueue(C::MSG_JOIN_TOURNAMENT_SUCCESS, std::string("tour7@game.chat.test"),
                std::string("t2"));
    Drain();
    // Joining must leave the state as it was.
    EXPECT_EQ((*list)[1]->tournamentState, TournamentStateEnum::IN_PROGRESS);
    hub.running = kTable;
    auto result = Result(kTable, "b-1");
    // Marks the result as a tournament's, so that its counts are meant for the list.
    result.isTournament = true;
    result.tournamentWinCount = 2;
    result.tournamentLoseCount = 1;
    app.Enqueue(C::MSG_WINNER_RECEIVED, result);
    Drain();
    // The untouched first entry shows that the joined id, not the position in the list, chose
    // where 2 wins and 1 loss went.
    EXPECT_EQ((*list)[0]->winCount, 0);
    EXPECT_EQ((*list)[1]->winCount, 2);
    EXPECT_EQ((*list)[1]->looseCount, 1);
    // The joined id outlives the result, so it is still there for a next one.
    EXPECT_EQ(app.JoinedTournamentId(), "t2");
    EXPECT_EQ(h.shell.Calls("menuScreen:"), (std::vector<std::string>{"menuScreen:2"}));
}

// No join reply has been handled here, so there is no joined id to go by and the first entry in
// progress is taken: t1 gets the 3 losses and t2 stays at 0. The leave itself must reach both the
// hub and the event's listeners.
TEST_F(TableHandlersTest, WithoutAJoinTheFirstTournamentUnderWayTakesALeavesCounts) {
    auto list = Tournaments({"t1", "t2"});
    PlayerLeaveStruct leave;
    leave.tableId = kTable;
    leave.isTournament = true;
    leave.tournamentWinCount = 1;
    leave.tournamentLoseCount = 3;
    int left = 0;
    // Counts instead of setting a flag, so that a leave announced twice fails.
    app.OnHandleLeaveTableSuccess.Add([&] { ++left; });
    app.Enqueue(C::MSG_LEAVE_SUCCESS, leave);
    Drain();
    EXPECT_EQ((*list)[0]->looseCount, 3);
    EXPECT_EQ((*list)[1]->looseCount, 0);
    // This test never sets hub.running, yet the leave is passed on, unlike the late errors above.
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"leave:" + kTable}));
    EXPECT_EQ(left, 1);
}

// The result still reaches the hub with its table and battle ids; being no tournament's, it must
// not touch t1, even though t1 is in progress and would be the one picked without a join.
TEST_F(TableHandlersTest, ANonTournamentResultLeavesTheTournamentsAlone) {
    auto list = Tournaments({"t1"});
    hub.running = kTable;
    app.Enqueue(C::MSG_WINNER_RECEIVED, Result(kTable, "b-2"));
    Drain();
    EXPECT_EQ((*list)[0]->winCount, 0);
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"winner:" + kTable + "|b-2"}));
}

struct CreateErrorCase {
    const char* name;
    bool gems;
    bool video;
    // The shell's whole record, not a filtered part, so "hideWait" has to come before the dialog
    // or the notification.
    std::vector<std::string> shell;
};

class CreateErrorTest : public TableHandlersTest,
                        public ::testing::WithParamInterface<CreateErrorCase> {};

// The flags decide what the shell shows, and nothing else: in each row the panel is deactivated
// and the listeners get the server's text, even where the dialog shows its own wording.
TEST_P(CreateErrorTest, ShowsItsOfferOrTheServersText) {
    const auto& c = GetParam();
    std::vector<std::string> raised;
    app.OnCreateTableError.Add([&](const std::string& t) { raised.push_back(t); });
    // The two flags are told apart by position alone, gems before video; swapped, the Gems and
    // Video rows would fail.
    app.Enqueue(C::MSG_CREATE_TABLE_ERROR, std::string("No trophies"), c.gems, c.video);
    Drain();
    EXPECT_EQ(h.shell.calls, c.shell);
    EXPECT_EQ(matchMaking.calls, (std::vector<std::string>{"deactivatePanel"}));
    EXPECT_EQ(raised, (std::vector<std::string>{"No trophies"}));
}

// The part all three offers share; each row adds its button list. The gems flag adds "5;" and the
// video flag "6;", so with both set the entry ends in "|4|5;6;". The double space belongs to the
// text and is compared as it stands.
const std::string kOffer = "dialog:Out of trophies|Please  watch video to play more|4|";

INSTANTIATE_TEST_SUITE_P(
    Flags, CreateErrorTest,
    ::testing::Values(CreateErrorCase{"Both", true, true, {"hideWait", kOffer + "5;6;"}},
                      CreateErrorCase{"Gems", true, false, {"hideWait", kOffer + "5;"}},
                      CreateErrorCase{"Video", false, true, {"hideWait", kOffer + "6;"}},
                      CreateErrorCase{"None", false, false, {"hideWait", "notify:No trophies"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Six items, four shell entries. An upgrade error with its flag set opens the gems dialog and
// drops the given text, while without the flag the text is shown. An empty text for the default
// deck shows nothing, and neither does a completed upgrade in the shell.
TEST_F(TableHandlersTest, CardAndArenaRepliesShowTheirDialogsAndNotifications) {
    app.Enqueue(C::MSG_CARD_UPGRADE_ERROR, std::string("ignored"), true);
    app.Enqueue(C::MSG_CARD_UPGRADE_ERROR, std::string("Max level"), false);
    app.Enqueue(C::MSG_SET_CHARACTER_DEFAULT_ERROR, std::string(""), std::string("1,2"));
    app.Enqueue(C::MSG_SET_CHARACTER_DEFAULT_ERROR, std::string("Bad deck"), std::string("1,2"));
    app.Enqueue(C::MSG_PLAYER_ARENA_CHANGED_RECEIVED, ArenaChangedStruct{4, "Arena 4!"});
    app.Enqueue(C::MSG_CARD_UPGRADE_RECEIVED, UpgradeCardInfoStruct{});
    Drain();
    EXPECT_EQ(h.shell.calls,
              (std::vector<std::string>{
                  "dialog:Buy Gems|Buy more gems from shop to upgrade your character.|5",
                  "notify:Max level", "notify:Bad deck", "dialog:Message|Arena 4!|0"}));
    // Two of the six items close the menu's popup; the record does not say which.
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"closePopUp", "closePopUp"}));
}

// Two replies arrive but one scene change is recorded: the default reply, which accepts nothing,
// must not take the player to a table.
TEST_F(TableHandlersTest, InvitationRepliesAndACancelledRematch) {
    InviteReply accepted;
    accepted.isAccept = true;
    accepted.playerId = "bot7";
    accepted.tableId_ = kTable;
    app.Enqueue(C::MSG_REPLY_INVITE_TO_PRIVATE_TABLE_SUCCESS, InviteReply{});
    app.Enqueue(C::MSG_REPLY_INVITE_TO_PRIVATE_TABLE_SUCCESS, accepted);
    app.Enqueue(C::REMATCH_CANCELLED, std::string("Opponent left"));
    Drain();
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"changeScene:bot7"}));
    EXPECT_EQ(h.shell.calls,
              (std::vector<std::string>{"hideWait", "hideWait", "hideWait", "loadScene:0",
                                        "notify:Opponent left", "hideNotify:1"}));
}

// An empty Jid stands for "no active table".
TEST_F(TableHandlersTest, AnActiveTableClearsThePendingDeepLinkOnlyWhenItNamesOne) {
    AppSettings::Instance().SetDeepLink("mavrel://shop");
    // Optional entries keep "raised with no table" apart from "not raised at all", which would
    // leave the list empty.
    std::vector<std::optional<Jid>> raised;
    app.OnActiveTableRetrieveSuccess.Add([&](const std::optional<Jid>& t) { raised.push_back(t); });
    app.Enqueue(C::MSG_ACTIVE_TABLES, Jid());
    Drain();
    EXPECT_EQ(raised, (std::vector<std::optional<Jid>>{std::nullopt}));
    EXPECT_EQ(AppSettings::Instance().DeepLink(), "mavrel://shop");
    // Before the game settings, a named table leaves the link to them.
    app.Enqueue(C::MSG_ACTIVE_TABLES, kTableJid);
    Drain();
    EXPECT_EQ(AppSettings::Instance().DeepLink(), "mavrel://shop");
    // The table is remembered even though the link is still waiting.
    EXPECT_EQ(app.TableReceivedId(), std::optional<Jid>(kTableJid));
}

// One category with two themes: the first has both addresses, the second has neither, so that the
// tests can tell an extended address from one that must stay empty.
VirtualThemeStore Themes() {
    VirtualThemeStore store;
    VirtualThemeCategory category;
    VirtualTheme a;
    a.m_themeIndex = 1;
    a.m_themeUrl = "http://x/a";
    a.m_themeDetailUrl = "http://x/a_detail";
    VirtualTheme b;
    b.m_themeIndex = 2;
    category.m_virtualThemes = {a, b};
    store.m_themeCategories = {category};
    return store;
}

TEST_F(TableHandlersTest, TheThemeCatalogueAndItsPurchases) {
    // A purchase without a catalogue changes nothing.
    app.Enqueue(C::MSG_BUY_THEME_SUCCESS, std::int32_t{1}, std::string("u"), std::string("9"),
                std::string("h"));
    app.Enqueue(C::MSG_THEME_STORE_ITEMS_SUCCESS, std::string("hash"), Themes());
    Drain();
    ASSERT_NE(app.GetThemeStore(), nullptr);
    // A reference into the catalogue the controller holds, read again after the purchases below.
    // They have to change the entries in place; a replaced catalogue would leave this reference
    // dangling.
    const auto& themes = app.GetThemeStore()->m_themeCategories.at(0).m_virtualThemes;
    EXPECT_EQ(themes[0].ThemeUrl(), "http://x/a_hdpi.zip");
    EXPECT_EQ(themes[0].ThemeDetailUrl(), "http://x/a_detail_hdpi.jpg");
    // An empty address must not turn into a bare "_hdpi.zip".
    EXPECT_EQ(themes[1].ThemeUrl(), "");
    EXPECT_EQ(themes[1].ThemeDetailUrl(), "");

    // Index 7 is not in the catalogue, so neither a theme nor the hub may notice this purchase.
    app.Enqueue(C::MSG_BUY_THEME_SUCCESS, std::int32_t{7}, std::string("u"), std::string("9"),
                std::string("h"));
    app.Enqueue(C::MSG_BUY_THEME_SUCCESS, std::int32_t{2}, std::string("http://x/b"),
                std::string("40"), std::string("hb"));
    // A cost that is no number still updates the theme's address but charges nothing, which is why
    // the hub's record below holds the 40 alone.
    app.Enqueue(C::MSG_BUY_THEME_SUCCESS, std::int32_t{1}, std::string("http://x/a2"),
                std::string("free"), std::string("ha"));
    app.Enqueue(C::MSG_BUY_THEME_ERROR, std::string("No coins"));
    Drain();
    EXPECT_EQ(themes[1].ThemeUrl(), "http://x/b_hdpi.zip");
    EXPECT_EQ(themes[1].ThemeHash(), "hb");
    EXPECT_EQ(themes[0].ThemeUrl(), "http://x/a2_hdpi.zip");
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"themeBought:40"}));
    EXPECT_EQ(h.shell.Calls("alert:"),
              (std::vector<std::string>{"alert:Theme purchase error: No coins"}));
}

// The cost arrives as text and must be a number from end to end. "12x" is the telling case: a
// parser that stops at the first odd character would charge 12. Of the five, 30 alone passes.
TEST_F(TableHandlersTest, AGiftIsChargedOnlyForAWholeCostNotBelowZero) {
    for (const char* cost : {"-5", "abc", "", "12x", "30"})
        app.Enqueue(C::MSG_BUY_GIFT_SUCCESS, std::string(cost));
    Drain();
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"giftBought:30"}));
}

// Raising the tutorial's event queues an item, as a server message would, and the hub hears of it
// when the queue runs.
TEST_F(TableHandlersTest, TheTutorialsGrantedSpellTakesTheServersRoad) {
    TutorialFeed tutorial;
    app.InitTutorialJabberEvent(tutorial);
    SpellReceivedInfoStruct spell;
    spell.elementId = 19;
    tutorial.OnCharacterSpellReceivedTutorial.Raise(
        &tutorial, GenericEventArgs1<SpellReceivedInfoStruct>(spell));
    EXPECT_TRUE(hub.calls.empty());
    Drain();
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"spellPush:19"}));
    // Once unsubscribed, a raise must not even queue an item. This also happens before the local
    // feed goes out of scope.
    app.UnSubscribeTutorialJabberEvent();
    tutorial.OnCharacterSpellReceivedTutorial.Raise(
        &tutorial, GenericEventArgs1<SpellReceivedInfoStruct>(spell));
    EXPECT_EQ(app.QueuedCount(), 0u);
}

}  // namespace
}  // namespace mavrel
