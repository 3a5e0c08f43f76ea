#include "app/shell/LobbyScreens.h"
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

namespace mavrel {
namespace {

TEST(MetaTemplatesTest, TheNotificationCanvasCarriesTheBannerTheShellLooksFor) {
    engine::EngineTestKit kit;
    RegisterLobbyTemplates(kit.engine);
    auto* canvas = kit.engine.Instantiate("NotificationCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* banner = canvas->GetComponentInChildren<NotificationBanner>(true);
    ASSERT_NE(banner, nullptr);
    EXPECT_NE(dynamic_cast<NotificationManager*>(banner), nullptr);
    kit.Step();
    banner->showNotification("hello", true, NotificationType::GENERAL);
    kit.Step();
    EXPECT_EQ(canvas->FindChild("NotificationManager/Notification/NotificationText")
                  ->GetComponent<engine::Label>()
                  ->text,
              "hello");
    EXPECT_TRUE(kit.engine.HasTemplate("LeaderBoardContent"));
}

TEST(MetaTemplatesTest, EachPopupOfTheHostOpensItsScreenAndClosingAnyClosesTheHost) {
    MetaHarness h;
    RegisterLobbyTemplates(h.kit.engine);
    h.SignIn("Me", "me");
    auto& host = BuildSubScreenPopUps(h.Make("Menu"));
    BuildMetaPopups(host);
    h.kit.Step();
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
        screen->Object().SetActive(false);
        EXPECT_FALSE(host.IsAnyPopUpActive());
    }
}

}  // namespace
}  // namespace mavrel
