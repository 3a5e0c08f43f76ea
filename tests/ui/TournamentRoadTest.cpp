// The tournament panel in the program's lobby against the test server, taken
// as a player takes it: the home panel's button opens the list, the tiles'
// controls answer where they were drawn, a join leads to the progress
// screen, its battle button to the battle, and leaving the battle brings the
// player back to the progress screen with the game counted.
#include "LobbyRoad.h"
#include "engine/ui/Label.h"
#include "platform/DeepLink.h"
#include "testkit/FrameSteps.h"
#include "ui/lobby/MainMenuCenterScript.h"
#include "ui/meta/PromotionItems.h"
#include "ui/meta/TournamentController.h"
#include "ui/meta/TournamentRule.h"
#include "ui/meta/TournamentScreens.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace mavrel {
namespace {

using engine::GameObject;
using engine::Rect;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

class TournamentRoadTest : public testkit::LobbyRoad {
protected:
    static bool Shows(const GameObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The visible text of a label, or "" when it is not drawn.
    std::string Written(const engine::Label* label) {
        return label != nullptr && Drawn(label->Object()).has_value() ? label->text : "";
    }
    TournamentInfo* Tile(TournamentController& panel, const std::string& name) {
        for (auto* tile : panel.parentScreen->Tiles())
            if (tile->Object().ActiveInHierarchy() && tile->tournamentName == name)
                return tile;
        return nullptr;
    }
};

TEST_F(TournamentRoadTest, FromTheHomeButtonThroughAJoinToTheBattleAndBack) {
    auto* home = engine.FindComponent<MainMenuCenterScript>(true);
    ASSERT_NE(home, nullptr);
    GameObject* button = home->Object().FindChild("TournamentButton");
    ASSERT_NE(button, nullptr);
    Tap(*button);
    auto* panel = TournamentController::Instance();
    ASSERT_NE(panel, nullptr) << "the home button opens the program's tournament panel";
    ASSERT_TRUE(Until([&] { return Tile(*panel, "Night Cup") != nullptr; }));
    TournamentInfo& cup = *Tile(*panel, "Weekend Cup");
    TournamentInfo& later = *Tile(*panel, "Night Cup");
    const Rect cupDrawn = *Drawn(cup.Object());
    EXPECT_FALSE(Overlap(cupDrawn, *Drawn(later.Object()))) << "tiles lie one under the other";
    for (const auto* label : {cup.tournamentNameText.Get(), cup.joinFeeText.Get()}) {
        const auto drawn = Drawn(label->Object());
        ASSERT_TRUE(drawn.has_value());
        EXPECT_TRUE(Inside(*drawn, cupDrawn)) << label->text << " stays inside its tile";
    }
    EXPECT_EQ(Written(cup.joinFeeText.Get()), "250");

    {
        SCOPED_TRACE("prize boxes");
        struct Case {
            GameObject* chest;
            PrizeInfoScript* box;
            PrizeInfoScript* other;
        };
        const Case cases[] = {
            {&cup.minChestImage->Object(), cup.minPrizeInfo.Get(), cup.maxPrizeInfo.Get()},
            {&cup.maxChestImage->Object(), cup.maxPrizeInfo.Get(), cup.minPrizeInfo.Get()},
        };
        for (const Case& c : cases) {
            EXPECT_FALSE(Drawn(c.box->Object()).has_value());
            Tap(*c.chest);
            const auto box = Drawn(c.box->Object());
            ASSERT_TRUE(box.has_value()) << "a tap on the chest shows its prize's cards";
            EXPECT_TRUE(Inside(*box, cupDrawn));
            EXPECT_FALSE(Drawn(c.other->Object()).has_value()) << "only that prize's";
            Tap(*c.chest);
            EXPECT_FALSE(Drawn(c.box->Object()).has_value()) << "a second tap hides them";
        }
    }

    {
        SCOPED_TRACE("grey join");
        ASSERT_EQ(later.m_info->tournamentState, TournamentStateEnum::CLOSED);
        ASSERT_TRUE(later.IsGrey());
        Tap(*later.joinBtn);
        EXPECT_EQ(Written(later.notificationText.Get()), "Tournament is yet to be started.");
        EXPECT_EQ(later.m_info->tournamentState, TournamentStateEnum::CLOSED) << "no join";
        ASSERT_TRUE(Until([&] { return !Shows(&later.notificationText->Object()); }, 5))
            << "the reason slides away";
    }

    {
        SCOPED_TRACE("rules");
        GameObject* info = panel->parentScreen->Object().FindChild("Info");
        ASSERT_NE(info, nullptr);
        Tap(*info);
        auto& rules = panel->parentScreen->rulesObj->Object();
        ASSERT_TRUE(Drawn(rules).has_value());
        EXPECT_EQ(Written(panel->parentScreen->rulesObj->ruleElement[0]->headingText.Get()),
                  "How to win");
        // Closed by the back key rather than its cross: the panel goes, and
        // with it the popup and the message badge.
        home->MszImg->SetActive(true);
        engine.GetInput().PressBackKey();
        engine.Step(1.0 / 30);
        EXPECT_FALSE(Shows(&panel->Object()));
        EXPECT_FALSE(Shows(home->MszImg.Get())) << "hiding the rules resets the badge";
    }

    Tap(*button);
    ASSERT_TRUE(Shows(&cup.Object()));
    Tap(*cup.joinBtn);
    TournamentEnterScreen& progress = *panel->tournamentEnterScreenScript.Get();
    ASSERT_TRUE(Until([&] { return Written(progress.tournamentNameText.Get()) == "Weekend Cup"; }))
        << "the server took the join";
    EXPECT_EQ(Written(progress.progressText.Get()), "Win Progress :0 / 5");
    GameObject& chest = progress.chestImage->Object();
    Tap(chest);
    EXPECT_TRUE(Drawn(progress.prizeInfo->Object()).has_value()) << "the chest shows its cards";
    Tap(chest);
    EXPECT_FALSE(Drawn(progress.prizeInfo->Object()).has_value());

    Tap(*progress.battleButton);
    auto* shell = MainApplication::mApp;
    ASSERT_NE(shell, nullptr);
    ASSERT_TRUE(Until([&] { return shell->ActiveSceneIndex() == 1; })) << "the battle loads";
    EXPECT_FALSE(Shows(&panel->Object())) << "the search closes the panel";

    // The player leaves the battle: the back key asks, and the exit is taken.
    GameObject* leave = nullptr;
    ASSERT_TRUE(Until([&] {
        engine.GetInput().PressBackKey();
        engine.Step(1.0 / 30);
        leave = engine.Find("EXIT");
        return leave != nullptr;
    }));
    Tap(*leave);
    ASSERT_TRUE(Until([&] { return shell->ActiveSceneIndex() == 0 && Shows(&progress.Object()); }))
        << "the lobby reopens the tournament's progress";
    // A battle left before its end is no win.
    ASSERT_TRUE(
        Until([&] { return Written(progress.progressText.Get()) == "Win Progress :0 / 5"; }, 5));
    EXPECT_TRUE(OnTop(*progress.battleButton)) << "the panel is drawn over the lobby";

    // Closed by the back key, the panel comes back for the join link.
    engine.GetInput().PressBackKey();
    engine.Step(1.0 / 30);
    ASSERT_FALSE(Shows(&panel->Object()));
    ASSERT_NE(DeepLink::Instance(), nullptr);
    DeepLink::Instance()->PerformDeepLinkOnUrl("https://" + Config::Current().deepLinkHost +
                                               "/mavrel/mavrel.php?join_tournament");
    engine.Step(1.0 / 30);
    EXPECT_TRUE(Shows(&progress.Object())) << "the link opens the run in progress";
}

}  // namespace
}  // namespace mavrel
