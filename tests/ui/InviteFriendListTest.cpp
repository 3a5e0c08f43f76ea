/*
 * Exercises the invite-friends list on an engine harness whose player is signed in and linked to
 * Facebook. Friends arrive as one delivered leaderboard reply, presence is set on the resulting
 * players, and activating the screen followed by an engine step makes the list build its rows. The
 * tests then read buttonList, type a search or tap a row, stepping again where the list has to
 * react. A fake challenge screen sits behind matchMakingScript and records what a tapped row asks
 * for.
 */
#include "records/LeaderboardItemInfo.h"
#include "ui/MetaHarness.h"
#include "ui/meta/InviteFrienItemUI.h"
#include "ui/meta/InviteFriendNewUI.h"
#include "ui/meta/MetaTemplates.h"
#include "ui/meta/MetaWidgets.h"
#include "ui/meta/PrivateChallengeScreen.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using C = CallbackMessages;

// Keeps each selected name and counts the requests to hide the invite screen. A test assigns
// tableId when a private table should exist.
class FakeChallengeScreen : public PrivateChallengeScreen {
public:
    std::string PrivateTableId() override { return tableId; }
    void onOpponentSelected(std::shared_ptr<engine::Sprite>, const std::string& name) override {
        selected.push_back(name);
    }
    void HideInviteScreen() override { ++hidden; }

    std::string tableId;
    std::vector<std::string> selected;
    int hidden = 0;
};

class InviteFriendListTest : public ::testing::Test {
protected:
    InviteFriendListTest() {
        RegisterMetaTemplates(h.kit.engine);
        // Made inactive, so that a test can deliver friends and set presence first; Fill activates
        // it afterwards.
        screen = &h.Make("InviteScreen", false);
        list = &BuildInviteFriendList(*screen);
        list->matchMakingScript = &challenge;
        h.SignIn("Me", "me");
        h.LinkFacebook();
    }

    // Builds one reply row per name and marks the friends named in online. On a second call the
    // screen is already active, so the new rows have to come from the delivery itself.
    void Fill(const std::vector<std::string>& names, const std::vector<std::string>& online = {}) {
        LeaderboardItemInfoList rows;
        for (const auto& name : names) {
            LeaderboardItemInfo row;
            row.Name = name;
            // The index is taken before the push, so the first friend is p0, the second p1.
            // Addresses stay distinct even for equal names.
            row.JidStr = "p" + std::to_string(rows.size()) + "@127.0.0.1";
            row.Level = "7";
            rows.push_back(row);
        }
        h.Deliver(C::MSG_LEADER_BOARD_SUCCESS, rows);
        // Has to follow the delivery, because the players looked up here are the ones the reply
        // created. There is no early exit: each friend with the name goes online.
        for (const auto& name : online) {
            for (auto& player : h.app->GetFriendStoreRef().RealBuddyList())
                if (player->FriendName() == name)
                    player->setStatus("online");
        }
        screen->SetActive(true);
        h.kit.Step();
    }

    // The names the active rows show, top to bottom.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // Inactive rows are passed over. Three friends still give 14 row objects, and a search
        // hides the rows that do not match.
        for (auto& ref : list->buttonList) {
            if (ref->ActiveSelf())
                names.push_back(ref->GetComponent<InviteFrienItemUI>()->nameText->text);
        }
        return names;
    }

    void Search(const std::string& text) {
        list->input->SetText(text);
        // The step gives the list its turn to react to the new text before a test reads the rows.
        h.kit.Step();
    }

    MetaHarness h;
    FakeChallengeScreen challenge;
    // Both pointers borrow objects living in the engine inside h; neither is owned here.
    engine::GameObject* screen = nullptr;
    InviteFriendNewUI* list = nullptr;
};

TEST(InviteFriendNames, CutOnlyWhatIsLongerThanEighteenCharacters) {
    // Length is counted in characters, not bytes. The accented name has 23 characters and its é
    // takes two bytes each time; the cut keeps 8 + 8 + 2 = 18 characters, which are 21 bytes, and
    // adds the dots. A byte count would cut earlier and could split an é.
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"", " "},
        {"Abcdefghijklmnopq", "Abcdefghijklmnopq"},              // 17
        {"Abcdefghijklmnopqr", "Abcdefghijklmnopqr"},            // 18: whole, nothing cut
        {"Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmnopqr..."},  // 25
        {"\xC3\xA9tienne-\xC3\xA9tienne-\xC3\xA9tienne",
         "\xC3\xA9tienne-\xC3\xA9tienne-\xC3\xA9t..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InviteFriendNewUI::TextFormatter(c.name), c.shown) << c.name;
}

TEST_F(InviteFriendListTest, EveryFriendGetsARowOnlineFirstAndNeverFewerThanFourteen) {
    // Cid comes last in the reply but is the only one online, so he moves to the top, while Ann
    // and Bob keep their reply order.
    Fill({"Ann", "Bob", "Cid"}, {"Cid"});
    EXPECT_EQ(list->buttonList.size(), 14u);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Cid", "Ann", "Bob"}));
    // The height follows the three friends at 100 each, not the 14 row objects.
    EXPECT_EQ(list->scrollView->ContentSize().y, 300);
    auto* top = list->buttonList[0]->GetComponent<InviteFrienItemUI>();
    EXPECT_TRUE(top->isOnline());
    EXPECT_TRUE(top->onlineObj->ActiveSelf());
    EXPECT_FALSE(top->offlineObj->ActiveSelf());
    EXPECT_TRUE(top->challangeObj->ActiveSelf());
    EXPECT_EQ(top->levelText->text, "7");
    auto* second = list->buttonList[1]->GetComponent<InviteFrienItemUI>();
    EXPECT_FALSE(second->onlineObj->ActiveSelf());
    EXPECT_TRUE(second->offlineObj->ActiveSelf());

    std::vector<std::string> many;
    for (int i = 0; i < 25; ++i)
        many.push_back("F" + std::to_string(i));
    // Fourteen is a minimum and not a limit: 25 friends need more row objects than the first fill
    // made.
    Fill(many);
    EXPECT_EQ(Shown().size(), 25u);
}

TEST_F(InviteFriendListTest, EachSearchFiltersAllFriendsCaseSensitively) {
    // Only annie is online, which puts her first wherever she matches, though the reply has her
    // last. "an" misses Anna because her only "An" has a capital.
    Fill({"Anna", "Joanne", "Dan", "Bob", "bobby", "annie"}, {"annie"});
    const struct {
        std::string text;
        std::vector<std::string> shown;
        std::string label;  // empty: hidden
    } steps[] = {
        {"an", {"annie", "Joanne", "Dan"}, ""},
        {"ann", {"annie", "Joanne"}, ""},
        {"bob", {"bobby"}, ""},
        {"an", {"annie", "Joanne", "Dan"}, ""},
        {"Ann", {"Anna"}, ""},
        {"zz", {}, " No matches found with zz"},
        {"", {"annie", "Anna", "Joanne", "Dan", "Bob", "bobby"}, ""},
    };
    // The steps share one list, so each starts from the rows the previous search left. Going from
    // "bob" back to "an" must bring hidden friends back, which fails if a search narrows the last
    // result instead of the full list.
    for (const auto& step : steps) {
        SCOPED_TRACE("search \"" + step.text + "\"");
        Search(step.text);
        EXPECT_EQ(Shown(), step.shown);
        auto& label = *list->NoPlayerFoundText.Get();
        EXPECT_EQ(label.Object().ActiveSelf(), !step.label.empty());
        // The text is compared only while the label shows; a hidden label may still hold an older
        // message.
        if (!step.label.empty()) {
            EXPECT_EQ(label.text, step.label);
        }
    }
}

TEST_F(InviteFriendListTest, PresenceChangesOnlyTheFirstMatchingRowForOnlineAndOffline) {
    Fill({"Ann", "Bob"});
    auto* row = list->buttonList[1]->GetComponent<InviteFrienItemUI>();
    FriendInfo info;
    // The row is found by its friendID, so the presence record needs no name. Row 1 is Bob, which
    // shows that the match does not simply take the first row.
    info.fbId_ = row->friendID;
    // The order matters: "away" arrives on a row that is already online and must leave it so, and
    // "offline" then ends it.
    for (const auto& [status, online] : std::vector<std::pair<std::string, bool>>{
             {"online", true}, {"away", true}, {"offline", false}}) {
        info.Status = status;
        list->HandleFrndPresence(info);
        EXPECT_EQ(row->isOnline(), online) << status;
    }
}

TEST_F(InviteFriendListTest, TapInvitesToThePrivateTableOnlyOnceItExists) {
    Fill({"Ann"});
    auto* row = list->buttonList[0]->GetComponent<InviteFrienItemUI>();
    row->onClick();
    EXPECT_EQ(h.app->QueuedCount(), 0u) << "no table yet: no invitation";
    // The challenge screen hears of the choice even without a table. Only the invitation depends
    // on PrivateTableId, so the second tap brings selected to 2 but the queue just to 1.
    EXPECT_EQ(challenge.selected, std::vector<std::string>{"Ann"});
    challenge.tableId = "table1";
    row->onClick();
    EXPECT_EQ(h.app->QueuedCount(), 1u) << "the invitation was asked for (logged out: its error)";
    EXPECT_EQ(challenge.selected.size(), 2u);
}

TEST_F(InviteFriendListTest, ReopeningListensOnceAndRebuildsTheRows) {
    Fill({"Ann", "Bob"});
    screen->SetActive(false);
    h.kit.Step();
    // Closing has to remove the handler. If it stayed, reopening would make two, and each presence
    // change would be handled twice.
    EXPECT_EQ(h.app->OnFriendPresence.HandlerCount(), 0u);
    EXPECT_TRUE(list->buttonList.empty());
    screen->SetActive(true);
    h.kit.Step();
    EXPECT_EQ(h.app->OnFriendPresence.HandlerCount(), 1u);
    EXPECT_EQ(h.app->OnLeaderBoardSuccess.HandlerCount(), 1u);
    // No new reply was delivered, so the rows are rebuilt from friends kept outside the list.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(InviteFriendListTest, NotLinkedTheLoginButtonSaysSoAndLeavesNoWaitingOverlay) {
    // The fixture has linked Facebook already. This message also carries the unlinking, told apart
    // by its text.
    h.Deliver(CallbackMessages::MSG_ASSO_FB_SUCCESS, std::string("Deassociate Successful"));
    screen->SetActive(true);
    h.kit.Step();
    ASSERT_TRUE(list->LoginPannel->ActiveSelf());
    // Drops the calls made while opening, so the comparison of the whole vector below also fails
    // on one extra call, such as a waiting overlay.
    h.shell.calls.clear();
    h.kit.GetInput().Click(*list->LoginPannel);
    h.kit.Step();
    // No sign-in follows here, so an overlay would never end.
    EXPECT_EQ(h.shell.calls,
              (std::vector<std::string>{"toast:" + std::string(meta::kFacebookUnavailable)}));
    EXPECT_TRUE(list->LoginPannel->ActiveSelf()) << "still not linked";
}

}  // namespace
}  // namespace mavrel
