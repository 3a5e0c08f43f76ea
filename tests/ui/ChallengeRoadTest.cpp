// The home panel's Challenge button in the program's lobby against the test
// server, taken as a player takes it: the private table's screen covers the
// lobby and takes its taps, its Cancel asks before leaving the table and
// brings the player back to the lobby, nobody but an invited friend takes
// the table, and once hidden, over the lobby or a starting battle, the
// screen takes no tap at all.
#include "LobbyRoad.h"
#include "engine/ui/Label.h"
#include "match/NamedObject.h"
#include "testkit/FrameSteps.h"
#include "ui/lobby/MainMenuCenterScript.h"
#include "ui/meta/MatchMakingController.h"
#include "ui/meta/MatchMakingScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace mavrel {
namespace {

using engine::GameObject;

class ChallengeRoadTest : public testkit::LobbyRoad {
protected:
    GameObject* Hit(const GameObject& at) {
        renderer.Draw(painter);
        const auto drawn = renderer.ScreenRectOf(at);
        return drawn ? renderer.HitTest(drawn->Centre()) : nullptr;
    }
    static bool Below(const GameObject* object, const GameObject& root) {
        for (; object != nullptr; object = object->Parent()) {
            if (object == &root)
                return true;
        }
        return false;
    }
    // What of the match-making canvas a tap somewhere could reach.
    std::string ReachableOnCanvas(const GameObject& canvas) {
        renderer.Draw(painter);
        std::string names;
        for (const auto& target : renderer.Targets())
            if (Below(target.object, canvas))
                names += target.object->Name() + " ";
        return names;
    }
    GameObject* DialogButton(const std::string& name) {
        GameObject* canvas = engine.Find("NotificationCanvas");
        GameObject* button = canvas != nullptr ? battletest::Named(*canvas, name) : nullptr;
        return button != nullptr && button->ActiveInHierarchy() ? button : nullptr;
    }
};

TEST_F(ChallengeRoadTest, FromTheHomeButtonToThePrivateTableAndBackByTaps) {
    auto* home = engine.FindComponent<MainMenuCenterScript>(true);
    ASSERT_NE(home, nullptr);
    GameObject* challenge = home->Object().FindChild("ChallengeButton");
    GameObject* battle = home->Object().FindChild("BattleButton");
    ASSERT_NE(challenge, nullptr);
    ASSERT_NE(battle, nullptr);
    auto* controller = dynamic_cast<matchmaking::MatchMakingController*>(
        MainApplication::mApp->matchMakingcontroller);
    ASSERT_NE(controller, nullptr);
    matchmaking::MatchMakingScreen& screen = *controller->Screen();
    const GameObject& canvas = controller->Object();

    Tap(*challenge);
    ASSERT_TRUE(screen.Object().ActiveInHierarchy());
    EXPECT_EQ(screen.headingText->text, "Invite friends");
    GameObject* covering = Hit(*battle);
    EXPECT_TRUE(Below(covering, screen.Object()))
        << "the screen's backdrop takes the taps meant for the lobby under it, not "
        << (covering != nullptr ? covering->Name() : "nothing");

    ASSERT_TRUE(Until([&] { return !screen.tableId_.empty(); })) << "the server made the table";
    // Nobody takes a private table but the friend invited to it: longer
    // than a public search takes, the screen stays, no battle starts.
    EXPECT_FALSE(Until([&] { return MainApplication::mApp->ActiveSceneIndex() == 1; }, 4));
    EXPECT_TRUE(screen.Object().ActiveInHierarchy());
    GameObject* cancel = screen.Object().FindChild("CancelButton");
    ASSERT_NE(cancel, nullptr);
    Tap(*cancel);
    GameObject* ok = nullptr;
    ASSERT_TRUE(Until([&] { return (ok = DialogButton("OK")) != nullptr; }, 5))
        << "Cancel asks before leaving the table";
    Tap(*ok);
    ASSERT_TRUE(Until([&] {
        return MainApplication::mApp->ActiveSceneIndex() == 0 && MainPanelShown() &&
               !screen.Object().ActiveInHierarchy();
    })) << "the player is back in the lobby";
    for (const auto& table : peer.bundled.tables.Tables())
        EXPECT_EQ(table.state, TableFamily::TableState::Closed) << table.id << " was left";
    // The lobby scene was loaded anew around the battle it began to load.
    home = engine.FindComponent<MainMenuCenterScript>(true);
    ASSERT_NE(home, nullptr);
    challenge = home->Object().FindChild("ChallengeButton");
    ASSERT_NE(challenge, nullptr);
    EXPECT_TRUE(Until([&] { return OnTop(*challenge); }, 5));
    EXPECT_EQ(ReachableOnCanvas(canvas), "") << "the hidden screen takes no taps";

    // A public battle this time, whose opponent the server finds: the
    // screen stays over the battle a moment, then leaves every tap to it.
    battle = home->Object().FindChild("BattleButton");
    ASSERT_NE(battle, nullptr);
    Tap(*battle);
    ASSERT_TRUE(Until([&] { return MainApplication::mApp->ActiveSceneIndex() == 1; }));
    ASSERT_TRUE(Until([&] { return !screen.Object().ActiveInHierarchy(); }, 5));
    EXPECT_EQ(ReachableOnCanvas(canvas), "") << "the hidden screen takes no taps in battle";
}

// Cancel while the server searches for an opponent withdraws the search:
// no battle starts, the table is closed.
TEST_F(ChallengeRoadTest, CancelWhileSearchingStartsNoMatch) {
    auto* home = engine.FindComponent<MainMenuCenterScript>(true);
    ASSERT_NE(home, nullptr);
    GameObject* battle = home->Object().FindChild("BattleButton");
    ASSERT_NE(battle, nullptr);
    auto* controller = dynamic_cast<matchmaking::MatchMakingController*>(
        MainApplication::mApp->matchMakingcontroller);
    ASSERT_NE(controller, nullptr);
    matchmaking::MatchMakingScreen& screen = *controller->Screen();
    Tap(*battle);
    ASSERT_TRUE(Until([&] { return !peer.bundled.tables.Tables().empty(); }, 5));
    GameObject* cancel = screen.Object().FindChild("CancelButton");
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(Until([&] { return OnTop(*cancel); }, 5));
    Tap(*cancel);
    if (GameObject* ok = nullptr; Until([&] { return (ok = DialogButton("OK")) != nullptr; }, 1))
        Tap(*ok);
    EXPECT_FALSE(Until([&] { return MainApplication::mApp->ActiveSceneIndex() == 1; }, 4))
        << "a match started";
    for (const auto& table : peer.bundled.tables.Tables())
        EXPECT_EQ(table.state, TableFamily::TableState::Closed) << table.id << " was withdrawn";
}

}  // namespace
}  // namespace mavrel
