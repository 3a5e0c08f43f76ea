/*
 * These tests build lobby objects from the registered templates in an engine test kit and check
 * how they behave together. The first two raise a notice on the instantiated canvas, one reading
 * the label and the other the recorded draw calls, whose order shows what covers what. The last
 * drives the popup host through a table of openers and checks that switching off each opened
 * screen leaves the host with no active popup. Templates are registered before anything is
 * instantiated, and frames are stepped before results are read.
 */
#include "app/shell/LobbyScreens.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "ui/MetaHarness.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/AchievementScript.h"
#include "ui/meta/BattleReportScript.h"
#include "ui/meta/GameMessageScript.h"
#include "ui/meta/InfiniteLeaderBoardListPopulator.h"
#include "ui/meta/MetaTemplates.h"
#include "ui/meta/NotificationManager.h"
#include "ui/meta/ProfileScreenScript.h"
#include "ui/meta/SettingScreenScript.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mavrel {
namespace {

TEST(MetaTemplatesTest, TheNotificationCanvasCarriesTheBannerTheShellLooksFor) {
    engine::EngineTestKit kit;
    RegisterLobbyTemplates(kit.engine);
    auto* canvas = kit.engine.Instantiate("NotificationCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* banner = canvas->GetComponentInChildren<NotificationBanner>(true);
    ASSERT_NE(banner, nullptr);
    // The lookup goes through the base type, so this cast proves that the component behind it is
    // the full manager and not some other banner.
    EXPECT_NE(dynamic_cast<NotificationManager*>(banner), nullptr);
    kit.Step();
    banner->showNotification("hello", true, NotificationType::GENERAL);
    // A notice is only queued by the call; its text reaches the label on a following frame, so the
    // check below needs this step.
    kit.Step();
    EXPECT_EQ(canvas->FindChild("NotificationManager/Notification/NotificationText")
                  ->GetComponent<engine::Label>()
                  ->text,
              "hello");
    // Checks registration only; the template is not instantiated here.
    EXPECT_TRUE(kit.engine.HasTemplate("LeaderBoardContent"));
}

// A notice slides over whatever screen is up, a battle's result too: its
// words lie on a band of its own, drawn after everything else.
TEST(MetaTemplatesTest, ANoticesWordsLieOnItsOwnBandOverEverything) {
    engine::EngineTestKit kit;
    RegisterLobbyTemplates(kit.engine);
    auto& screen = kit.Make("Screen");
    screen.GetTransform().rectSize = {1080, 1920};
    auto& words = kit.Make("Words", &screen).AddComponent<engine::Label>();
    words.text = "Wins 1-0";
    auto* canvas = kit.engine.Instantiate("NotificationCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* banner = canvas->GetComponentInChildren<NotificationBanner>(true);
    ASSERT_NE(banner, nullptr);
    kit.Step();
    banner->showNotification("Won on points", true, NotificationType::GENERAL);
    kit.StepFor(1500);  // slid in
    engine::RecordingPainter drawn;
    engine::Renderer renderer{kit.engine};
    renderer.Draw(drawn);
    // The notice's rectangle is taken in screen space, the same space as the recorded calls, so
    // the two can be compared directly.
    const auto band = renderer.ScreenRectOf(*canvas->FindChild("NotificationManager/Notification"));
    ASSERT_TRUE(band.has_value());
    const auto& calls = drawn.Calls();
    // The band's own face is the first call that is neither a clear nor a text and whose rectangle
    // equals the band's exactly. Its position splits the recording into what lies under the notice
    // and what comes from it onwards.
    const auto face = std::find_if(calls.begin(), calls.end(), [&](const auto& call) {
        return call.kind != engine::RecordingPainter::Kind::Clear &&
               call.kind != engine::RecordingPainter::Kind::Text && call.rect == *band;
    });
    ASSERT_NE(face, calls.end()) << "the band is drawn";
    // Searching only the calls before the face proves that the screen's words were painted and
    // then covered; without it, a screen that was never drawn would pass the loop below.
    EXPECT_TRUE(std::any_of(calls.begin(), face, [](const auto& call) {
        return call.text == "Wins 1-0";
    })) << "the screen is drawn, under the notice";
    bool said = false;
    for (auto it = face; it != calls.end(); ++it) {
        EXPECT_NE(it->text, "Wins 1-0") << "the screen's words are drawn over the notice";
        if (it->kind == engine::RecordingPainter::Kind::Text && it->text == "Won on points") {
            said = true;
            // An intersection equal to the text's own rectangle means the text lies wholly inside
            // the band.
            EXPECT_EQ(engine::Intersect(it->rect, *band), it->rect) << "the words off the band";
        }
    }
    EXPECT_TRUE(said) << "the notice's words are drawn after its band";
}

TEST(MetaTemplatesTest, EachPopupOfTheHostOpensItsScreenAndClosingAnyClosesTheHost) {
    MetaHarness h;
    RegisterLobbyTemplates(h.kit.engine);
    h.SignIn("Me", "me");
    auto& host = BuildSubScreenPopUps(h.Make("Menu"));
    BuildMetaPopups(host);
    h.kit.Step();
    // Each entry pairs a member function that opens a popup with a function that fetches its
    // screen component. The second is called only after the first has run and a frame has passed,
    // so it reads the host's fields as they are once the popup is open.
    const std::vector<
        std::pair<void (SubScreenPopUps::*)(), engine::Component* (*)(SubScreenPopUps&)>>
        popups = {
            {&SubScreenPopUps::OnSettingClicked,
             [](SubScreenPopUps& p) -> engine::Component* {
                 return p.SettingScreen->GetComponent<SettingScreenScript>();
             }},
            {&SubScreenPopUps::OnLeaderboardClicked,
             [](SubScreenPopUps& p) -> engine::Component* {
                 return p.LeaderBoard->GetComponent<InfiniteLeaderBoardListPopulator>();
             }},
            {&SubScreenPopUps::OnProfileClicked,
             [](SubScreenPopUps& p) -> engine::Component* {
                 return p.ProfileScreen->GetComponent<ProfileScreenScript>();
             }},
            {&SubScreenPopUps::OnAchievementClicked,
             [](SubScreenPopUps& p) -> engine::Component* {
                 return p.AchivementScreen->GetComponent<AchievementScript>();
             }},
            {&SubScreenPopUps::OnBattleReportClicked,
             [](SubScreenPopUps& p) -> engine::Component* {
                 return p.BattleReportScreen->GetComponent<BattleReportScript>();
             }},
            {&SubScreenPopUps::OnMessageClicked,
             [](SubScreenPopUps& p) -> engine::Component* {
                 return p.GameMessageScreen->GetComponent<GameMessageScript>();
             }},
        };
    for (const auto& [open, screenOf] : popups) {
        (host.*open)();
        h.kit.Step();
        auto* screen = screenOf(host);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->IsActiveAndEnabled());
        // The screen's object is switched off directly, without the host being told. No frame is
        // stepped before the next check, so the host must report the change at once, and the next
        // entry starts with no popup active.
        screen->Object().SetActive(false);
        EXPECT_FALSE(host.IsAnyPopUpActive());
    }
}

}  // namespace
}  // namespace mavrel
