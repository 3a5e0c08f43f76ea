/*
 * Checks the lobby's five-panel main menu: where the panels lie, how far a swipe must go, which
 * panel a deep link opens, what Back does and when badges show. The fixture builds the menu on a
 * test lobby with recording dialogs and a recording shop, and the tests drive it by simulated
 * touches, toggles or shell calls. Its position is read back as the scroll bar's value, 0 to 1 in
 * steps of 0.25 with home at 0.5. A move takes several frames, so checks of where it ended come
 * after Settle.
 */
#include "LobbyFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "ui/lobby/HorizontalSnapScroll.h"
#include "ui/lobby/LobbyTweens.h"
#include "ui/lobby/MainMenu.h"
#include "ui/lobby/MainMenuTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

using S = ScreenStates;

// The card shop's section scroller, as another screen would put it there.
class RecordingShop : public engine::Component, public ShopSectionScroller {
public:
    // Holds the requested positions in call order; a test that makes several moves clears it
    // between them.
    std::vector<float> positions;
    void SetPanelPos(float pos) override { positions.push_back(pos); }
};

class MainMenuTest : public ::testing::Test {
protected:
    // The canvas width of 1080 fixes the numbers in the tests: panels lie at multiples of 1080,
    // and a fifth of it, 216, is the swipe threshold.
    MainMenuTest() {
        lobby.shell->dialogManager = &dialogs;
        auto& canvas = lobby.kit.Make("LobbyCanvas");
        menu = &BuildMainMenu(canvas, {1080, 1920});
        shop = &menu->StorePanel->AddComponent<RecordingShop>();
        lobby.shell->SetMainPanelObjectRef(&menu->Object());
        lobby.kit.Step();
    }

    // Steps until the bar's move and its follow-up have ended.
    void Settle() { lobby.kit.StepFor(1000); }

    float Bar() const { return menu->HorizontalBar()->Value(); }
    engine::GameObject& ScrollObject() const { return menu->scrollRect->Object(); }

    // Plays one whole touch from press to release, with a drag event halfway, then waits for the
    // move to end. Moving the finger left goes forward: from 600 to 383 is a drag of 217 and
    // raises the bar by 0.25, while from 600 to 900 goes one panel back.
    void Swipe(float fromX, float toX) {
        auto& input = lobby.kit.GetInput();
        input.Press(ScrollObject(), {fromX, 900});
        input.Drag({(fromX + toX) / 2, 900});
        input.EndDrag({toX, 900});
        input.Release(&ScrollObject(), {toX, 900});
        Settle();
    }

    testkit::LobbyFixture lobby;
    testkit::RecordingDialogs dialogs;
    // Both pointers are borrowed from the objects built under the canvas; the fixture doesn't
    // delete them.
    MainMenu* menu = nullptr;
    RecordingShop* shop = nullptr;
};

TEST(HorizontalSnapScrollTest, SwipesMoveOnePanelOnlyPastAFifthOfTheScreen) {
    struct Case {
        const char* name;
        float base;
        float drag;
        float expected;
    };
    // The threshold is 1080 / 5 = 216 and must be exceeded, so 216 returns to the base and 217
    // adds 0.25. The ends differ: forward from 1.0 wraps round to 0.0, but back from 0.0 stays
    // there.
    const Case cases[] = {
        {"216 px snaps back", 0.5f, 216, 0.5f},
        {"217 px moves forward", 0.5f, 217, 0.75f},
        {"-216 px snaps back", 0.5f, -216, 0.5f},
        {"-217 px moves back", 0.5f, -217, 0.25f},
        {"forward on the spell deck lands on the gems shop", 1.0f, 400, 0.0f},
        {"back on the gems shop stays", 0.0f, -400, 0.0f},
        {"back from the card shop reaches the gems shop", 0.25f, -400, 0.0f},
        {"forward from the deck reaches the spell deck", 0.75f, 400, 1.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HorizontalSnapScroll::SwipeTarget(c.base, c.drag, 1080), c.expected)
            << c.name;
}

// A panel's x is its distance from home: (bar - 0.5) * 4 * 1080, so the deck at 0.75 lies at 1080
// and the gems shop at 0.0 at -2160. The parent is four widths wide, not five, as that is the
// distance between the first and last panel.
TEST_F(MainMenuTest, LayoutPutsFivePanelsSideBySideAroundTheHomePanel) {
    EXPECT_FLOAT_EQ(menu->panelWidth, 1080);
    EXPECT_FLOAT_EQ(menu->DeckPanel->GetTransform().localPosition.x, 1080);
    EXPECT_FLOAT_EQ(menu->StorePanel->GetTransform().localPosition.x, -1080);
    EXPECT_FLOAT_EQ(menu->gemsPanel->GetTransform().localPosition.x, -2160);
    EXPECT_FLOAT_EQ(menu->spellPanel->GetTransform().localPosition.x, 2160);
    EXPECT_FLOAT_EQ(menu->parentPanel->GetTransform().rectSize.x, 4 * 1080);
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    EXPECT_EQ(menu->CurrentScreen, S::MAIN_CENTER_SCREEN);
    EXPECT_EQ(menu->NameText->text, "Ann");
    EXPECT_EQ(menu->LevelText->text, "Lvl 4");
    EXPECT_FALSE(menu->ShopCountText->Object().ActiveSelf());
    // Comparing the whole list also fails the test if the start event is logged twice.
    EXPECT_EQ(lobby.analytics.events, std::vector<std::string>{"main menu start"});
}

TEST_F(MainMenuTest, ASwipeOnA1080PixelScreenMovesOnePanelOnlyPast216Pixels) {
    Swipe(600, 384);  // 216 px to the left
    EXPECT_EQ(menu->CurrentScreen, S::MAIN_CENTER_SCREEN);
    EXPECT_FLOAT_EQ(Bar(), 0.5f);

    Swipe(600, 383);  // 217 px
    EXPECT_EQ(menu->CurrentScreen, S::DECK_SCREEN);
    EXPECT_FLOAT_EQ(Bar(), 0.75f);
    // The bottom buttons must follow a swipe too, not just a tap: the deck's toggle goes on and
    // the home one off.
    EXPECT_TRUE(menu->deckBtnToggle->IsOn());
    EXPECT_FALSE(menu->menuBtnToggle->IsOn());

    Swipe(600, 900);  // back to the right
    EXPECT_EQ(menu->CurrentScreen, S::MAIN_CENTER_SCREEN);
    EXPECT_TRUE(menu->menuBtnToggle->IsOn());
    // Released at the home panel: the store and deck panels are hidden.
    EXPECT_FALSE(menu->StorePanel->ActiveSelf());
    EXPECT_FALSE(menu->DeckPanel->ActiveSelf());
    EXPECT_TRUE(menu->MenuPanel->ActiveSelf());
}

TEST_F(MainMenuTest, OpenMenuChoosesThePanelOfTheDeepLink) {
    struct Case {
        int openMenu;
        float bar;
        S screen;
        std::vector<float> shopSections;
    };
    const Case cases[] = {
        {0, 0.0f, S::GEMS_SHOP_SCREEN, {}},   {1, 0.25f, S::CARD_SHOP, {}},
        {2, 0.25f, S::CARD_SHOP, {}},         {3, 0.25f, S::CARD_SHOP, {475}},
        {4, 0.5f, S::MAIN_CENTER_SCREEN, {}}, {5, 0.75f, S::DECK_SCREEN, {}},
        {6, 0.75f, S::DECK_SCREEN, {}},       {7, 0.75f, S::DECK_SCREEN, {}},
    };
    // One menu serves all the cases, so each link starts from the panel where the last one ended.
    // The recorded shop positions are cleared first, so that the 475 of link 3 isn't counted again
    // for link 4.
    for (const auto& c : cases) {
        shop->positions.clear();
        AppSettings::Instance().SetOpenMenu(c.openMenu);
        lobby.shell->openMenu();
        Settle();
        EXPECT_FLOAT_EQ(Bar(), c.bar) << c.openMenu;
        EXPECT_EQ(menu->CurrentScreen, c.screen) << c.openMenu;
        EXPECT_EQ(shop->positions, c.shopSections) << c.openMenu;
    }
}

TEST_F(MainMenuTest, BackHidesTheArenaListFirstThenAsksToExit) {
    menu->onArenaClick();
    ASSERT_TRUE(menu->arenaPanel->ActiveSelf());

    lobby.shell->HandleBackKey();
    EXPECT_FALSE(menu->arenaPanel->ActiveSelf());
    EXPECT_TRUE(dialogs.shown.empty());

    lobby.shell->HandleBackKey();
    // ASSERT stops the test here if no dialog came, since the next lines index the first entry.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].heading, "Exit Game");
    EXPECT_EQ(dialogs.shown[0].dialogType_, DialogType::EXIT);
}

TEST_F(MainMenuTest, BadgesShowForPanelsNotOnScreenAndTheDeckClearsItsFlag) {
    // The store badge is not raised while the store is shown.
    menu->storeBtnToggle->SetIsOn(true);
    Settle();
    lobby.shell->UpdateIconShop();
    EXPECT_FALSE(menu->storeBtnIcon->ActiveSelf());
    menu->menuBtnToggle->SetIsOn(true);
    Settle();
    lobby.shell->UpdateIconShop();
    EXPECT_TRUE(menu->storeBtnIcon->ActiveSelf());

    auto& settings = AppSettings::Instance();
    settings.AddOrUpdateValue("GotNewChar", std::string("true"));
    lobby.shell->UpdateIconDeck();
    EXPECT_TRUE(menu->deckBtnIcon->ActiveSelf());
    menu->deckBtnToggle->SetIsOn(true);
    // Checked without Settle: switching the toggle on must hide the badge and store "false" at
    // once, before any further frame runs.
    EXPECT_FALSE(menu->deckBtnIcon->ActiveSelf());
    EXPECT_EQ(settings.GetValueOrDefault("GotNewChar", ""), "false");
    // As after a restart: the stored flag keeps it hidden.
    menu->updateDeckIcon();
    EXPECT_FALSE(menu->deckBtnIcon->ActiveSelf());
    EXPECT_EQ(lobby.analytics.events.back(), "deck open");
}

}  // namespace
}  // namespace mavrel
