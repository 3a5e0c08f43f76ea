// Panels of the program's lobby against the test server, taken by taps where
// they were drawn and by the back key, as a player takes them: the arena
// list shows the arenas up to the player's own unlocked, opens again after each
// way of closing it and its unlocked cards open the character's detail; a page of a host that is
// not allowed says so and leaves nothing for the next back key to close.
#include "LobbyRoad.h"
#include "app/shell/GameInitializer.h"
#include "core/widgets/ToastManagerScript.h"
#include "device/FakeNativeWebView.h"
#include "device/FakeOutsideBrowser.h"
#include "engine/ui/Label.h"
#include "platform/WebViewManager.h"
#include "ui/lobby/CharacterElementScript.h"
#include "ui/lobby/CharacterdetailUi.h"
#include "ui/lobby/MainMenu.h"
#include "ui/meta/ArenaPanelScript.h"
#include "ui/meta/SettingScreenScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace mavrel {
namespace {

using engine::GameObject;

class LobbyPanelsRoadTest : public testkit::LobbyRoad {
protected:
    MainMenu& Menu() { return *GameInitializer::Instance->mainPanel->GetComponent<MainMenu>(); }
    GameObject& Found(GameObject& root, const std::string& name) {
        GameObject* found = root.FindChild(name);
        EXPECT_NE(found, nullptr) << name;
        return found != nullptr ? *found : root;
    }
    bool Shown(const GameObject& object) { return Drawn(object).has_value(); }

    FakeNativeWebView web;
    FakeOutsideBrowser browser;
};

TEST_F(LobbyPanelsRoadTest, TheArenaListOpensAgainAfterItsCloseAndAfterTheBackKey) {
    GameObject& button = Found(Found(Menu().Object(), "TopBar"), "ArenaButton");
    auto* list = Menu().Object().GetComponentInChildren<ArenaPanelScript>(true);
    ASSERT_NE(list, nullptr);

    // The player's arena is the one the server's wallet push named at login.
    Tap(button);
    ASSERT_TRUE(Until([&] { return !list->ArenaElementList.empty(); })) << "the list fills";
    ASSERT_TRUE(
        Until([&] { return Shown(list->ArenaElementList.front()->HeadingText->Object()); }, 5));
    const std::size_t arenas = list->ArenaElementList.size();
    {
        SCOPED_TRACE("the arenas up to the player's own are unlocked, his own glows");
        const ArenaElement& first = *list->ArenaElementList.front().Get();
        EXPECT_EQ(first.currentArena, 2) << "the Bone Pit, the second arena";
        EXPECT_LT(first.arenaId, first.currentArena);
        EXPECT_EQ(first.arenaImg.Get()->material, nullptr) << "drawn in colour";
        ASSERT_GE(arenas, 2u);
        const ArenaElement& own = *list->ArenaElementList[1].Get();
        EXPECT_EQ(own.arenaId, own.currentArena);
        EXPECT_EQ(own.arenaImg.Get()->material, nullptr);
        EXPECT_TRUE(Shown(*own.glowImg.Get()));
    }

    // Closed by its own close button, then opened again.
    Tap(Found(list->Object(), "Close"));
    EXPECT_FALSE(Shown(list->Object()));
    Tap(button);
    EXPECT_TRUE(Shown(list->ArenaElementList.front()->HeadingText->Object()))
        << "opened a second time";

    // Closed by the back key, then opened again; the list is built once.
    engine.GetInput().PressBackKey();
    engine.Step(1.0 / 30);
    EXPECT_FALSE(Shown(list->Object()));
    Tap(button);
    EXPECT_TRUE(Shown(list->ArenaElementList.front()->HeadingText->Object()))
        << "opened a third time";
    EXPECT_EQ(list->ArenaElementList.size(), arenas);

    // The player's own arena's first card is a card tile: its tap opens the
    // character's detail as the arena shows it, without the upgrade.
    characterElementScript* card = nullptr;
    for (auto& element : list->ArenaElementList)
        if (element->arenaId <= element->currentArena && !element->Cards().empty())
            card = element->Cards().front()->GetComponent<characterElementScript>();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->lockedState, "locked");
    auto* detail = engine.FindComponent<CharacterdetailUi>(true);
    ASSERT_NE(detail, nullptr);
    Tap(card->Object());
    ASSERT_TRUE(Until([&] { return Shown(detail->Object()); }, 5));
    EXPECT_EQ(detail->Id, card->characterId);
    EXPECT_TRUE(detail->fromArena);
}

TEST_F(LobbyPanelsRoadTest, APageOfAHostNotAllowedSaysSoAndTheNextBackClosesTheSettings) {
    auto* settings = engine.FindComponent<SettingScreenScript>(true);
    ASSERT_NE(settings, nullptr);
    settings->howToPlayUrl = "https://elsewhere.example/play";
    GameObject& home = *Menu().Object().FindChild("ViewPort");
    Tap(Found(*home.FindChild("ScrollView")->FindChild("Content")->FindChild("MenuPanel"),
              "SettingButton"));
    ASSERT_TRUE(Shown(settings->Object()));

    Tap(Found(settings->Object(), "HowToPlay"));
    auto* toast = engine.FindComponent<ToastManagerScript>(true);
    ASSERT_NE(toast, nullptr);
    EXPECT_TRUE(Shown(toast->text->Object()));
    EXPECT_EQ(toast->text->text, WebViewManager::kRefusedText);
    WebViewManager* view = MainApplication::mApp->getWebView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Object().ActiveInHierarchy());
    EXPECT_TRUE(std::none_of(web.calls.begin(), web.calls.end(), [](const std::string& c) {
        return c.starts_with("load:");
    })) << "nothing was loaded";

    // The back key closes what the player sees: the settings.
    engine.GetInput().PressBackKey();
    engine.Step(1.0 / 30);
    EXPECT_FALSE(Shown(settings->Object()));
    EXPECT_TRUE(Shown(*Menu().Object().FindChild("TopBar")));
}

}  // namespace
}  // namespace mavrel
