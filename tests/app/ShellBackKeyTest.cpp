/*
 * These tests run the real shell on ShellHarness and check its back-key order, shop badges,
 * deep-link actions, billing calls and small helpers. A test builds a harness, starts the lobby,
 * sets the state of the fakes and then calls the shell or sends it a key. Results are read from
 * the shared trace, from counters behind event subscriptions or from the returned objects.
 * Starting the shell writes trace lines too, so tests that compare the whole trace clear it first.
 */
#include "app/ShellHarness.h"
#include "app/shell/CloseButtonVisibilityManager.h"
#include "app/shell/LocalNotificationMessages.h"
#include "core/AppSettings.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// Each case opens one thing or several and expects only the calls of the first rule that applies.
// In "DWTPR" everything in the lobby is open, yet the dialog alone gets the key.
TEST(ShellBackKeyTest, TheFirstRuleThatAppliesTakesTheKey) {
    // What is open when the key goes down: D a dialog, W the web view, T the
    // deck tutorial, U the upgrade tutorial, P a popup, R the tournament
    // panel, C the battle's card panel.
    struct Case {
        const char* name;
        int scene;
        // One letter for each thing that is open; the order of the letters has no meaning.
        std::string open;
        std::vector<std::string> calls;
    };
    // The fake menu writes this line whenever it is asked, even if no web view is shown. The shell
    // asks before it looks at the tutorials, so their cases expect the line although nothing was
    // closed.
    const std::vector<std::string> webViewAsked = {"menu:disableWebView"};
    const Case cases[] = {
        {"lobby: a dialog", 0, "DWTPR", {"dialog-back"}},
        {"battle: a dialog", 1, "DRC", {"dialog-back"}},
        {"lobby: the web view", 0, "WP", webViewAsked},
        {"lobby: deck tutorial with a popup", 0, "TP", webViewAsked},
        {"lobby: upgrade tutorial", 0, "UP", webViewAsked},
        {"lobby: a popup", 0, "PR", {"menu:disableWebView", "popups:close"}},
        {"lobby: the tournament panel", 0, "R", {"menu:disableWebView", "tournament:off"}},
        {"lobby: the menu", 0, "", {"menu:disableWebView", "menu:back"}},
        {"battle: the tournament panel",
         1,
         "RC",
         {"tournament:off", "model:destroy", "tournament:open:0"}},
        {"battle: the card panel", 1, "C", {"cards:close"}},
        {"battle: otherwise the exit dialog",
         1,
         "",
         {"dialog:Exit Game|Are you sure you want to quit?|10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case clears the trace and resets the flags and the scene, so no
        // case depends on the one before it.
        ShellHarness h;
        h.Start();
        auto& shell = h.Shell();
        auto open = [&](char what) { return c.open.find(what) != std::string::npos; };
        h.Dialogs().shown = open('D');
        h.Menu()->webViewShown = open('W');
        // The tutorials have no fake with a flag; the shell is steered by whether their scene
        // objects are active.
        shell.deckTutController->SetActive(open('T'));
        shell.deckCharUpgradeTutController->SetActive(open('U'));
        h.roles.popup = open('P');
        h.roles.tournament = open('R');
        h.roles.cardPanel = open('C');
        // One object plays all four roles. The seams are declared after the harness, so they are
        // released before the object they point to is destroyed.
        ScopedSeam<PopupHost> popups(h.roles);
        ScopedSeam<TournamentPanel> tournament(h.roles);
        ScopedSeam<BattleCardPanel> cards(h.roles);
        ScopedSeam<CurrentMatchModel> model(h.roles);
        if (c.scene == 1)
            h.kit.engine.LoadScene(1);
        // Cleared after the scene is loaded, so that the lines of the start and of the scene
        // change do not count as the key's.
        ShellTrace().clear();
        h.kit.GetInput().PressBackKey();
        // The key is pressed between frames; this one frame lets the shell see it and act on it.
        h.Frames(1);
        // Only the calls the chain made, not what the return to the lobby
        // did on the way.
        std::vector<std::string> calls;
        for (const auto& line : ShellTrace()) {
            if (!line.starts_with("login:") && !line.starts_with("analytics:"))
                calls.push_back(line);
        }
        EXPECT_EQ(calls, c.calls);
    }
}

// The gem marker has its own event, while chest, character and promotion markers share the other.
// A check compares each marker with the stored one, so the first visible check raises one gem and
// two shop events, an equal set raises none, and a changed gem marker raises one more gem event.
TEST(ShellBackKeyTest, ABadgeIsRaisedOnceForANewMarkerAndNeverForAnEqualOne) {
    ShellHarness h;
    h.Start();
    auto& shell = h.Shell();
    int gems = 0;
    int shop = 0;
    EventSubscription a(shell.UpdateGemsIcon, [&](MainApplication*) { ++gems; });
    EventSubscription b(shell.UpdateInAppIcon, [&](MainApplication*) { ++shop; });
    auto products = std::make_shared<InAppProductStruct>();
    products->gemsStr = "g1,g2,";
    products->chestStr = "c1,";
    products->charStr = "";
    products->promoStr = "p9";
    // The lambda holds the shared products and hands out the same object at each check, so the
    // change made to it further down reaches the shell without setting the source again.
    h.Shell().SetProductSource([products] { return products.get(); });
    auto& settings = AppSettings::Instance();

    // Hidden main panel: nothing is stored, so the next check announces.
    shell.CheckForShowingAlertBadgeOnMainMenu();
    EXPECT_EQ(gems + shop, 0);
    EXPECT_EQ(settings.GetValueOrDefault(MainApplication::kGemsBadgeKey, ""), "");

    // The lobby scene makes the main panel inactive, so it has to be shown before a check counts.
    h.Menu()->Object().SetActive(true);
    shell.CheckForShowingAlertBadgeOnMainMenu();
    EXPECT_EQ(gems, 1);
    EXPECT_EQ(shop, 2) << "chest and promotion; the empty character marker raises nothing";
    EXPECT_EQ(settings.GetValueOrDefault(MainApplication::kGemsBadgeKey, ""), "g1,g2,");
    // The default is a word that no marker uses, which tells a key that was never written from one
    // that was.
    EXPECT_EQ(settings.GetValueOrDefault(MainApplication::kCharBadgeKey, "unset"), "unset");

    shell.CheckForShowingAlertBadgeOnMainMenu();
    EXPECT_EQ(gems, 1);
    EXPECT_EQ(shop, 2);

    products->gemsStr = "g1,g2,g3,";
    shell.CheckForShowingAlertBadgeOnMainMenu();
    EXPECT_EQ(gems, 2);
    EXPECT_EQ(shop, 2);
}

// Eleven actions leave ten lines in the trace, since one of them reaches no recording fake. The
// comparison is exact, so an extra call or another order fails too.
TEST(ShellBackKeyTest, DeepLinkActionsForwardToTheLobbyAndTheEventComesTwoSecondsAfterTheMenu) {
    ShellHarness h;
    h.Start();
    auto& shell = h.Shell();
    ShellTrace().clear();
    Shell& seam = shell;
    seam.openMenu();
    seam.openCharDeatil(0);
    seam.playGame();
    seam.chalangeFriend();
    seam.openLeaderBoard();
    seam.openAchivement();
    seam.openGameMessage();
    seam.openBattleReport();
    seam.joinTournamnet();
    seam.openOffer();
    seam.FBLoginDeepLink();
    EXPECT_EQ(ShellTrace(),
              (std::vector<std::string>{
                  "menu:checkPanelToOpen", "menu:openCharacterDeatil:0", "home:joinMavrelTable",
                  "home:onChallangeClicked", "home:OnLeaderBoardButtonClicked",
                  "home:OnAchievementButtonClicked", "home:OnMessageButtonClicked",
                  "home:OnBattleReportButtonClicked", "home:OnTournamentClicked",
                  "menu:OnTapjoyConnect"}));

    int raised = 0;
    EventSubscription sub(shell.ProcessDeepLinkAction, [&](Shell* s) {
        EXPECT_EQ(s, &shell);
        ++raised;
    });
    shell.showMainPanel();
    EXPECT_TRUE(h.Menu()->Object().ActiveInHierarchy());
    // The delay is bracketed: 1900 ms must still be quiet and 2100 ms must have raised the event
    // once. That leaves about three frames of 33 ms on either side of two seconds.
    h.StepFor(1900);
    EXPECT_EQ(raised, 0);
    h.StepFor(200);
    EXPECT_EQ(raised, 1);
}

// The billing fake's "make:" line is absent from the expected trace, so the billing object must
// already exist when the trace is cleared.
TEST(ShellBackKeyTest, BillingGlueAndHandNames) {
    ShellHarness h;
    h.Start();
    ShellTrace().clear();
    h.Shell().InitStore();
    h.Shell().PurchaseProduct("");
    h.Shell().PurchaseProduct("gems_100");
    EXPECT_EQ(ShellTrace(), (std::vector<std::string>{"billing:init", "billing:buy:gems_100"}));

    EXPECT_EQ(MainApplication::GetCardHandText(HandType::Nothing), "");
    EXPECT_EQ(MainApplication::GetCardHandText(HandType::PureSequence), "Pure Sequence");
    EXPECT_EQ(MainApplication::GetCardHandText(HandType::Trail), "Trail");
    // A value without a hand name must throw and not pass as a hand with no text.
    EXPECT_THROW(MainApplication::GetCardHandText(static_cast<HandType>(7)), std::out_of_range);
}

// A 3 x 2 picture goes through PNG and back, so the sprite's rectangle shows that the real size
// was decoded and not the blank default.
TEST(ShellBackKeyTest, HelpersMakePicturesAndShowCloseButtons) {
    ShellHarness h;
    h.Start();
    engine::Texture picture(3, 2);
    const auto png = picture.EncodePng();
    auto sprite = h.Shell().getSpriteFromByteArray(png);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 3, 2}));
    EXPECT_FLOAT_EQ(sprite->pivot.x, 0.5f);
    // Damaged bytes leave the blank 100 x 100 texture.
    EXPECT_EQ(h.Shell().getSpriteFromByteArray({1, 2, 3})->rect, (engine::Rect{0, 0, 100, 100}));

    auto& close = h.kit.Make("Close");
    close.SetActive(false);
    auto& holder = h.kit.Make("Popup");
    holder.SetActive(false);
    // The holder is inactive while its button is assigned, so the pointer is set by the time
    // activation makes the component show the button.
    holder.AddComponent<CloseButtonVisibilityManager>().CloseButton = &close;
    holder.SetActive(true);
    EXPECT_TRUE(close.ActiveSelf());
}

}  // namespace
}  // namespace mavrel
