/*
 * Drives the profile and achievement popups through a harness that can sign in a user and deliver
 * client messages. The fixture builds the popup host first, then the two screens on objects the
 * host owns, so a click handler of the host opens the screen under test. Statistics come from the
 * signed-in user, while achievement rows come from a delivered list and change on a delivered
 * claim.
 */
#include "ui/MetaHarness.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/AchievementScript.h"
#include "ui/meta/MetaTemplates.h"
#include "ui/meta/ProfileScreenScript.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using C = CallbackMessages;

// The percentage is cut, not rounded: 2 of 3 is 66.67 and gives 66%. With zero games there is no
// ratio, so the result is empty instead of a division by zero.
TEST(ProfileWinRatio, TruncatedWholePercentAndNothingWithoutAGame) {
    const struct {
        int wins, games;
        std::optional<std::string> text;
    } cases[] = {
        {3, 7, "42%"}, {0, 5, "0%"},  {5, 5, "100%"},
        {2, 3, "66%"}, {1, 3, "33%"}, {0, 0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProfileScreenScript::WinRatioText(c.wins, c.games), c.text)
            << c.wins << "/" << c.games;
}

class PopupsTest : public ::testing::Test {
protected:
    PopupsTest() {
        RegisterMetaTemplates(h.kit.engine);
        host = &BuildSubScreenPopUps(h.Make("Menu"));
        profile = &BuildProfileScreen(*host->ProfileScreen);
        achievements = &BuildAchievementScreen(*host->AchivementScreen);
        h.kit.Step();
        user = h.SignIn("Me", "me");
    }

    // Rows come back in child order, which lets the tests match row i with entry i of the
    // delivered list.
    std::vector<AchievementContent*> Rows() const {
        std::vector<AchievementContent*> rows;
        for (auto* child : achievements->ScrollPanel->Children())
            rows.push_back(child->GetComponent<AchievementContent>());
        return rows;
    }

    MetaHarness h;
    SubScreenPopUps* host = nullptr;
    ProfileScreenScript* profile = nullptr;
    AchievementScript* achievements = nullptr;
    std::shared_ptr<CurrentUser> user;
};

TEST_F(PopupsTest, ProfileShowsTheCurrentStatisticsAtEachOpening) {
    user->SetCardUnlocked(12);
    // Five thousand million does not fit in 32 bits, so a narrowed total would show up as a wrong
    // label.
    user->SetTotalWinnings(5'000'000'000);
    // Challenge results do not count as games for the ratio: with 4 wins and 2 losses here it
    // still shows the dash.
    user->SetChallengeWin(4);
    user->SetChallengeLoss(2);
    host->OnProfileClicked();
    EXPECT_EQ(profile->cardsUnlock->text, "12");
    EXPECT_EQ(profile->winRatio->text, "-") << "no game played: the layout's text stays";
    EXPECT_EQ(profile->totalWinnings->text, "5000000000");
    EXPECT_EQ(profile->challengeLost->text, "2");

    profile->OnCrossButtonClicked();
    EXPECT_FALSE(host->Object().ActiveSelf());
    // Changed while the popup is closed, so the new ratio can only appear if opening reads the
    // user again: 3 of 7 is 42.86, shown as 42%.
    user->SetWinGame(3);
    user->SetTotalGame(7);
    host->OnProfileClicked();
    EXPECT_EQ(profile->winRatio->text, "42%");
}

TEST_F(PopupsTest, AchievementRowsShowTheirStateAndAClaimTurnsOnlyItsRow) {
    // The fourth entry has a status outside the three the rows distinguish. Its row shows the
    // reward text but neither a button, a claimed mark nor a fill bar.
    std::vector<AcheivementDetailInfoStruct> list = {
        {"Win 10", "a1", "Winner", "", "50", "1", "unlocked"},
        {"Win 20", "a2", "Champion", "", "80", "2", "claimed"},
        {"Win 30", "a3", "Legend", "", "99", "3", "locked"},
        {"Odd", "a4", "Odd", "", "5", "0", "pending"},
    };
    // Delivered before the popup opens, so the list has to be kept until the rows are built.
    h.Deliver(C::MSG_ACHIEVEMENT_DATA_SUCCESS, list);
    host->OnAchievementClicked();
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(achievements->ScrollPanel->GetTransform().rectSize.y, 4 * 160);
    struct Expect {
        bool claim, claimed, locked, reward;
    };
    const Expect expected[] = {{true, false, false, true},
                               {false, true, false, false},
                               {false, false, true, false},
                               {false, false, false, true}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(list[i].status);
        EXPECT_EQ(rows[i]->Claim->ActiveSelf(), expected[i].claim);
        EXPECT_EQ(rows[i]->Claimed->ActiveSelf(), expected[i].claimed);
        EXPECT_EQ(rows[i]->incompleteFillBar->ActiveSelf(), expected[i].locked);
        EXPECT_EQ(rows[i]->rewardText->Object().ActiveSelf(), expected[i].reward);
        // Rows are 160 apart and the panel is 640 high: the first sits at 320 - 75 = 245, the next
        // ones at 85, -75 and -235.
        EXPECT_EQ(rows[i]->Object().GetTransform().localPosition.y,
                  4 * 160 * 0.5f - 75 - 160 * static_cast<float>(i));
    }
    EXPECT_EQ(rows[0]->rewardText->text, "Reward : 50");
    EXPECT_EQ(rows[0]->HeadingText->text, "Winner");

    h.Deliver(C::MSG_CLAIM_ACHIEVEMENT_SUCCESS, std::string("zz"), std::optional<std::int64_t>(7));
    EXPECT_TRUE(rows[0]->Claim->ActiveSelf()) << "a claim of an id no row shows changes nothing";
    // The claimed row ends in the same state as the row that arrived as claimed, without a new
    // list.
    h.Deliver(C::MSG_CLAIM_ACHIEVEMENT_SUCCESS, std::string("a1"), std::optional<std::int64_t>(7));
    EXPECT_FALSE(rows[0]->Claim->ActiveSelf());
    EXPECT_TRUE(rows[0]->Claimed->ActiveSelf());
    EXPECT_FALSE(rows[0]->rewardText->Object().ActiveSelf());
}

TEST_F(PopupsTest, AchievementRowsLiveOnlyWhileThePopupIsOpen) {
    host->OnAchievementClicked();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(achievements->ScrollPanel->GetTransform().rectSize.y, 0);
    host->OnCrossClicked();
    h.kit.Step();
    // A list that arrives while the popup is closed must not make it listen for claims.
    h.Deliver(C::MSG_ACHIEVEMENT_DATA_SUCCESS,
              std::vector<AcheivementDetailInfoStruct>{{"d", "a1", "A", "", "1", "1", "locked"}});
    EXPECT_EQ(h.app->OnClaimAchieveSuccess.HandlerCount(), 0u);
    // Opened twice without closing in between: the second opening must replace the row and keep a
    // single claim handler, or both counts would be 2.
    host->OnAchievementClicked();
    host->OnAchievementClicked();
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(h.app->OnClaimAchieveSuccess.HandlerCount(), 1u);
    host->OnCrossClicked();
    h.kit.Step();
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
}  // namespace mavrel
