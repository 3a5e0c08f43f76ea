/*
 * Tests how a link address is turned into an action in the game. The first test looks at the query
 * parser alone; the others run the link component inside a test engine with fakes around it. A
 * link either runs a game action, opens an address outside, shows a toast or does nothing, and
 * Did() gathers the traces into one list. A link can also wait in AppSettings until the shell
 * raises ProcessDeepLinkAction.
 */
#include "core/AppSettings.h"
#include "device/FakeAppActivity.h"
#include "device/FakeBilling.h"
#include "device/FakeNativeWebView.h"
#include "device/FakeOutsideBrowser.h"
#include "platform/DeepLink.h"
#include "platform/PurchaseController.h"
#include "platform/StoreHarness.h"
#include "platform/WebViewManager.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using Pairs = std::vector<DeepLinkStruct>;

TEST(DeepLinkQueryTest, PairsAreTakenAsWrittenInTheQuery) {
    struct Case {
        const char* address;
        // No value means the address has no usable query, which is not the same as an empty one:
        // an address ending in a bare question mark gives one pair of empty strings.
        std::optional<Pairs> pairs;
    };
    // The query is split at each ampersand and each piece at its first equals sign, so
    // a=1&b&&c=x=y gives four pairs: a with 1, b with nothing, an empty pair for the gap, and c
    // with x=y. A fragment is cut off, and a question mark behind the hash starts no query.
    // Percent codes stay encoded; if %26 were decoded before the split, it would act as a
    // separator.
    const Case cases[] = {
        {"", std::nullopt},
        {"https://h/mavrel", std::nullopt},
        {"not an address?a=b", std::nullopt},
        {"https://h/p#frag?a=b", std::nullopt},
        {"https://h/p?open_shop=chests", Pairs{{"open_shop", "chests"}}},
        {"https://h/p?open_shop", Pairs{{"open_shop", ""}}},
        {"https://h/p?", Pairs{{"", ""}}},
        {"https://h/p?a=1&b&&c=x=y", Pairs{{"a", "1"}, {"b", ""}, {"", ""}, {"c", "x=y"}}},
        {"https://h/p?join_game=YWI=#top", Pairs{{"join_game", "YWI="}}},
        {"https://h/p?u=a%26b&v=%3D", Pairs{{"u", "a%26b"}, {"v", "%3D"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeepLink::getQueryParameter(c.address), c.pairs) << c.address;
}

class FakeLogin : public LoginOrchestration {
public:
    std::string getUserName(const std::string& id) override { return "Guest_" + id; }
    void LogoutFromGPGM() override {}
    void loginWithPlatformSupport(bool isManual) override {
        calls.push_back(isManual ? "manual" : "auto");
    }
    std::vector<std::string> calls;
};

class DeepLinkTest : public ::testing::Test {
protected:
    // The harness needs the port of a server that already exists, which works because peer is
    // declared above h and members are built in that order.
    DeepLinkTest() : h(peer.port) {
        auto& billingObject = h.engine->CreateObject("InAPPBilling");
        billingObject.SetTag(std::string(PurchaseController::kTag));
        store = &billingObject.AddComponent<PurchaseController>();
        // open_sku only buys what is in this list: gems_100 leads to a purchase request,
        // not_offered to nothing.
        store->SKU = {"gems_100", "promo_7"};

        auto& viewObject = h.engine->CreateObject("WebView");
        h.shell.webView = &viewObject.AddComponent<WebViewManager>();
        viewObject.SetActive(false);

        link = &h.engine->CreateObject("DeepLink").AddComponent<DeepLink>();
        h.engine->Step(0);
    }

    // What a link did: the shell's calls, the menu it chose, the outside
    // addresses, the store's and the web view's requests and the sign-ins.
    std::vector<std::string> Did() {
        // The list is grouped by source, not by time. A menu entry comes after all shell calls
        // even if the menu was set between them, so expected lists have to follow this order too.
        std::vector<std::string> out = h.shell.calls;
        if (AppSettings::Instance().OpenMenu() != kUnset)
            out.push_back("menu:" + std::to_string(AppSettings::Instance().OpenMenu()));
        for (const auto& u : outside.opened)
            out.push_back("outside:" + u);
        for (const auto& c : billing.calls)
            out.push_back("store:" + c);
        for (const auto& c : view.calls) {
            // Keeps page loads and leaves out the view's other calls, so cases need not list them.
            if (c.starts_with("load:"))
                out.push_back("view:" + c);
        }
        for (const auto& c : login.calls)
            out.push_back("login:" + c);
        return out;
    }

    void Clear() {
        h.shell.calls.clear();
        outside.opened.clear();
        billing.calls.clear();
        view.calls.clear();
        login.calls.clear();
        // AppSettings is one shared object, so a menu chosen by one case would show up in the next
        // case's list if it were not reset.
        AppSettings::Instance().SetOpenMenu(kUnset);
    }

    // Marks that no menu was chosen. Zero cannot serve for this, because open_shop=gems selects
    // menu 0.
    static constexpr int kUnset = 99;
    FakeAppActivity activity;
    FakeBilling billing;
    FakeNativeWebView view;
    FakeOutsideBrowser outside;
    FakeLogin login;
    ScopedSeam<LoginOrchestration> loginSeam{login};
    StoreServer peer;
    StoreHarness h;
    PurchaseController* store = nullptr;
    DeepLink* link = nullptr;
};

TEST_F(DeepLinkTest, EachKeyRunsItsActionAndOtherAddressesOpenOutside) {
    ASSERT_TRUE(h.LogIn());
    const std::string game = "https://links.mavrel.test/mavrel/mavrel.php?";
    using V = std::vector<std::string>;
    struct Case {
        std::string address;
        V did;
    };
    // Some keys depend on their value: open_shop without one does nothing, nor does
    // open_offer_wall with one. A missing id counts as 0, while id=x skips the detail call but
    // still selects menu 6. join_game is Base64, so MTIz arrives as 123 and *** is dropped,
    // whereas join_fb_game is passed on as written. Web view addresses are percent-decoded first.
    // A web address is a game link only by its real host and path, so a longer host, the path
    // mavrelx or the game's host in the user part all open outside; the host's letter case and a
    // port make no difference.
    const Case cases[] = {
        {game + "open_shop=chests", V{"openMenu", "menu:3"}},
        {game + "open_shop=gems", V{"openMenu", "menu:0"}},
        {game + "open_shop=cards", V{"openMenu", "menu:1"}},
        {game + "open_shop=other", V{"openMenu"}},
        {game + "open_shop", V{}},
        {game + "open_main_panel", V{"openMenu", "menu:4"}},
        {game + "open_card_deck", V{"openMenu", "menu:5"}},
        {game + "open_offer_panel", V{"openMenu", "menu:2"}},
        {game + "id=7&open_character_panel", V{"openMenu", "openCharDeatil:7", "menu:6"}},
        {game + "open_character_panel", V{"openMenu", "openCharDeatil:0", "menu:6"}},
        {game + "open_character_panel&id=x", V{"openMenu", "menu:6"}},
        {game + "utm=1&open_sku=gems_100", V{"store:purchase:gems_100"}},
        {game + "open_sku=not_offered", V{}},
        {game + "join_game=MTIz",
         V{"dialog:Friend Invite|your friend has invited you for a game|2|123"}},
        {game + "join_game=YWI=",
         V{"dialog:Friend Invite|your friend has invited you for a game|2|ab"}},
        {game + "join_game=***", V{}},
        {game + "join_fb_game=T1",
         V{"dialog:Friend Invite|your friend has invited you for a game|2|T1"}},
        {game + "open_achievement", V{"openAchivement"}},
        {game + "open_leaderboard", V{"openLeaderBoard"}},
        {game + "play_game", V{"playGame"}},
        {game + "open_invite", V{"chalangeFriend"}},
        {game + "fb_login", V{"FBLoginDeepLink"}},
        {game + "open_game_messages", V{"openGameMessage"}},
        {game + "open_battle_report", V{"openBattleReport"}},
        {game + "join_tournament", V{"joinTournamnet"}},
        {game + "open_offer_wall", V{"openOffer"}},
        {game + "open_offer_wall=1", V{}},
        {game + "google_login", V{"login:manual"}},
        {game + "open_webview_outside=https%3A%2F%2Fexample.org%2Fa%3Fb%3Dc",
         V{"outside:https://example.org/a?b=c"}},
        {game + "open_webview_outside=javascript%3Aalert(1)",
         V{"toast:This link cannot be opened"}},
        {game + "open_webview_inside=https%3A%2F%2Fpages.mavrel.test%2Fhelp",
         V{"wait:Loading....", "view:load:https://pages.mavrel.test/help"}},
        // Not an action, or not a game link: the address opens outside.
        {game + "gems", V{"outside:" + game + "gems"}},
        {game + "unknown=1", V{"outside:" + game + "unknown=1"}},
        {"https://links.mavrel.test/mavrel", V{"outside:https://links.mavrel.test/mavrel"}},
        {"https://example.org/mavrel?open_shop=gems",
         V{"outside:https://example.org/mavrel?open_shop=gems"}},
        {"https://evil.example/?r=links.mavrel.test/mavrel&open_shop=gems",
         V{"outside:https://evil.example/?r=links.mavrel.test/mavrel&open_shop=gems"}},
        {"https://links.mavrel.test.evil.example/mavrel?open_shop=gems",
         V{"outside:https://links.mavrel.test.evil.example/mavrel?open_shop=gems"}},
        {"https://links.mavrel.test/mavrelx?open_shop=gems",
         V{"outside:https://links.mavrel.test/mavrelx?open_shop=gems"}},
        {"https://links.mavrel.test@evil.example/mavrel?open_shop=gems",
         V{"outside:https://links.mavrel.test@evil.example/mavrel?open_shop=gems"}},
        {"https://evil.example/links.mavrel.test/mavrel?open_shop=gems",
         V{"outside:https://evil.example/links.mavrel.test/mavrel?open_shop=gems"}},
        {"HTTP://Links.Mavrel.Test:8443/mavrel?open_invite", V{"chalangeFriend"}},
        // The game's own scheme is acted on in the game, by its query or by
        // the action or place it names, and never handed outside.
        {"mavrel://game?open_shop=gems", V{"openMenu", "menu:0"}},
        {"mavrel://store", V{"openMenu", "menu:1"}},
        {"mavrel://arena/2", V{"openMenu", "menu:4"}},
        {"mavrel://open_battle_report", V{"openBattleReport"}},
        {"mavrel://nowhere/1", V{"toast:This link cannot be opened"}},
        // Outside only over http or https.
        {"ftp://links.mavrel.test/mavrel?open_shop=gems", V{"toast:This link cannot be opened"}},
        {"intent://scan/#Intent;end", V{"toast:This link cannot be opened"}},
        {"", V{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Clear();
        link->PerformDeepLinkOnUrl(c.address);
        EXPECT_EQ(Did(), c.did);
    }
}

TEST_F(DeepLinkTest, TheLaunchLinkWaitsForTheLobbyAndALoggedInPlayer) {
    const std::string address = "https://links.mavrel.test/mavrel?open_leaderboard";
    activity.url = address;
    // Resumed with a link while logged out: kept, nothing runs.
    link->Object().SetActive(false);
    link->Object().SetActive(true);
    h.engine->SetPaused(true);
    h.engine->SetPaused(false);
    EXPECT_EQ(AppSettings::Instance().DeepLink(), address);
    EXPECT_EQ(activity.url, "");
    // Raising an event nobody listens to would change nothing and make the check below pass for
    // the wrong reason, so the test first waits for a handler.
    ASSERT_TRUE(h.StepUntil([&] { return h.shell.ProcessDeepLinkAction.HandlerCount() > 0; }));
    h.shell.ProcessDeepLinkAction.Raise(&h.shell);
    EXPECT_TRUE(h.shell.calls.empty());

    ASSERT_TRUE(h.LogIn());
    h.shell.ProcessDeepLinkAction.Raise(&h.shell);
    EXPECT_EQ(h.shell.calls, std::vector<std::string>{"openLeaderBoard"});
    EXPECT_EQ(AppSettings::Instance().DeepLink(), "");
    // The stored link was cleared by the run before, so a second raise finds nothing and the call
    // count stays at 1.
    h.shell.ProcessDeepLinkAction.Raise(&h.shell);
    EXPECT_EQ(h.shell.calls.size(), 1u);
}

TEST_F(DeepLinkTest, APendingOutsideLinkOpensOnce) {
    ASSERT_TRUE(h.LogIn());
    AppSettings::Instance().SetDeepLink("https://example.org/news");
    ASSERT_TRUE(h.StepUntil([&] { return h.shell.ProcessDeepLinkAction.HandlerCount() > 0; }));
    h.shell.ProcessDeepLinkAction.Raise(&h.shell);
    // If the first raise left the stored link in place, this one would open the page again.
    h.shell.ProcessDeepLinkAction.Raise(&h.shell);
    EXPECT_EQ(outside.opened, std::vector<std::string>{"https://example.org/news"});
}

TEST_F(DeepLinkTest, TheShareAnswersFalseWhenTheActivityCannot) {
    EXPECT_TRUE(link->inviteThroughWhatsapp("m", "u"));
    activity.shareAnswer = "error";
    EXPECT_FALSE(link->inviteThroughWhatsapp("m", "u"));
    // The failed share still went through the activity; the false result comes from its answer,
    // not from skipping the call.
    EXPECT_EQ(activity.calls.back(), "share:m|u");
}

}  // namespace
}  // namespace mavrel
