/*
 * Turns the address the app was opened with into one in-game action, or into a page opened
 * outside. OnCreate and OnResume put the activity's address into AppSettings; PerformPending takes
 * it from there, on a resume or when the shell raises ProcessDeepLinkAction. PerformDeepLinkOnUrl
 * splits the address into key/value pairs for DeepLinkAction, whose false result leads to a toast
 * for the game's own scheme and to OpenOutside for other addresses.
 */
#include "platform/DeepLink.h"

#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppSettings.h"
#include "core/utils/Util.h"
#include "device/AppActivity.h"
#include "device/Config.h"
#include "device/Log.h"
#include "device/OutsideBrowser.h"
#include "engine/Engine.h"
#include "platform/LinkAddress.h"
#include "platform/PurchaseController.h"
#include "platform/WebViewManager.h"

#include <array>
#include <charconv>
#include <exception>

namespace mavrel {
namespace {

// The array size must equal the number of keys listed: with a larger one the spare entries would
// be empty views, and ISUrlKeyValid would accept an empty key. A key added here also needs a
// branch in DeepLinkAction, or it ends in the final else there.
constexpr std::array<std::string_view, 23> kActionKeys = {"open_sku",
                                                          "open_offer_wall",
                                                          "open_webview_inside",
                                                          "open_webview_outside",
                                                          "google_login",
                                                          "fb_login",
                                                          "open_shop",
                                                          "cards",
                                                          "chests",
                                                          "gems",
                                                          "open_card_deck",
                                                          "open_main_panel",
                                                          "open_leaderboard",
                                                          "open_achievement",
                                                          "open_invite",
                                                          "join_game",
                                                          "join_fb_game",
                                                          "play_game",
                                                          "open_game_messages",
                                                          "open_offer_panel",
                                                          "open_character_panel",
                                                          "open_battle_report",
                                                          "join_tournament"};

// Splits at the first '=', so "a=b=c" gives key "a" and value "b=c"; a part without '=' becomes a
// key with an empty value. Nothing is percent-decoded here: the branches that need it call
// Util::DecodeUrl.
DeepLinkStruct Pair(std::string_view part) {
    DeepLinkStruct pair;
    if (auto eq = part.find('='); eq != std::string_view::npos) {
        pair.urlKey = std::string(part.substr(0, eq));
        pair.urlValue = std::string(part.substr(eq + 1));
    } else {
        pair.urlKey = std::string(part);
    }
    return pair;
}

// Takes the whole text or nothing: "12" gives 12 and "-3" gives -3, while "12a", "+5", an empty
// text and a number beyond the range of int all give none.
std::optional<int> DecimalInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty())
        return std::nullopt;
    return value;
}

// The game's own scheme: "mavrel://KEY/VALUE" names its action by its host,
// either one of the action keys or one of the game's places below; a query
// names it as the web form's does.
constexpr std::string_view kGameScheme = "mavrel";

struct PlaceAction {
    std::string_view place;
    std::string_view key;
    std::string_view value;
};
constexpr std::array<PlaceAction, 9> kPlaces = {{
    {"store", "open_shop", "cards"},
    {"shop", "open_shop", "cards"},
    {"gems", "open_shop", "gems"},
    {"offer", "open_offer_panel", ""},
    {"deck", "open_card_deck", ""},
    {"arena", "open_main_panel", ""},
    {"home", "open_main_panel", ""},
    {"leaderboard", "open_leaderboard", ""},
    {"messages", "open_game_messages", ""},
}};

// The actions a "mavrel:" link names; none when it names none.
std::vector<DeepLinkStruct> GameSchemeActions(const LinkAddress& address) {
    std::vector<DeepLinkStruct> actions;
    if (address.hasQuery && !address.query.empty()) {
        std::string_view query = address.query;
        while (!query.empty()) {
            const auto amp = query.find('&');
            actions.push_back(Pair(query.substr(0, amp)));
            // The loop ends on an empty rest, so a trailing '&' adds no pair. An "&&" in the
            // middle adds one with an empty key, which matches no action key.
            query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        }
    }
    std::string_view value = address.path;
    // Leading slashes are dropped and the text up to the next slash is kept: "/gems/extra" gives
    // "gems", and an empty path gives an empty value.
    while (value.starts_with('/'))
        value.remove_prefix(1);
    value = value.substr(0, value.find('/'));
    if (DeepLinkData::ISUrlKeyValid(address.host)) {
        actions.push_back({address.host, std::string(value)});
    } else {
        for (const auto& p : kPlaces) {
            if (p.place == address.host)
                actions.push_back({std::string(p.key), std::string(p.value)});
        }
    }
    return actions;
}

// What the player reads when a link leads nowhere this client can go.
constexpr std::string_view kLinkUnavailable = "This link cannot be opened";

void SayLinkUnavailable() {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showToast(std::string(kLinkUnavailable));
}

bool LoggedIn() {
    return MainApp::m_mainApp != nullptr && MainApp::m_mainApp->IsLoggedIn();
}

}  // namespace

bool DeepLinkData::ISUrlKeyValid(const std::string& key) {
    for (std::string_view k : kActionKeys) {
        if (k == key)
            return true;
    }
    return false;
}

std::string DeepLink::getDeepLinkQueryData() {
    AppActivity& activity = AppActivity::getInstance();
    std::string url = activity.geturl();
    Log::Info("URLLINK Received Is-->" + url);
    // Dropped once read: if it stayed, the next OnResume would fetch the same address and run the
    // link again.
    activity.removeurl();
    return url;
}

std::optional<std::vector<DeepLinkStruct>> DeepLink::getQueryParameter(std::string_view urlLink) {
    if (urlLink.empty() || urlLink.find('?') == std::string_view::npos)
        return std::nullopt;
    // An address the parser refuses counts as one without a query.
    auto address = LinkAddress::Parse(urlLink);
    if (!address || !address->hasQuery)
        return std::nullopt;
    const std::string_view query = address->query;
    std::vector<DeepLinkStruct> pairs;
    if (query.find('&') != std::string_view::npos) {
        std::size_t start = 0;
        while (true) {
            const auto amp = query.find('&', start);
            // For "a=1&b=2" the first round takes "a=1" and moves start to 4. The second finds no
            // '&'; npos minus 4 is still far longer than the rest, so substr stops at the end with
            // "b=2".
            pairs.push_back(Pair(query.substr(start, amp - start)));
            if (amp == std::string_view::npos)
                break;
            start = amp + 1;
        }
    } else {
        // A query without '&' is one pair even when it is empty, so a returned list has at least
        // one entry.
        pairs.push_back(Pair(query));
    }
    return pairs;
}

bool DeepLink::OpenOutside(const std::string& url) {
    auto address = LinkAddress::Parse(url);
    if (!address || !address->IsWeb()) {
        // The log gets the scheme alone, or "?" when the address did not parse and there is no
        // scheme to read.
        Log::Errorf("deep link: refused to open an address of scheme \"{}\" outside",
                    address ? address->scheme : std::string("?"));
        SayLinkUnavailable();
        return false;
    }
    OutsideBrowser::getInstance().OpenURL(url);
    return true;
}

// Returns without a word while the player is not logged in; PerformPending keeps the link stored
// in that case, so it can be tried again later.
void DeepLink::PerformDeepLinkOnUrl(const std::string& deepLinkUrl) {
    if (!LoggedIn() || deepLinkUrl.empty())
        return;
    // The game's own links are acted on here, never handed to the system.
    if (auto address = LinkAddress::Parse(deepLinkUrl); address && address->scheme == kGameScheme) {
        const auto actions = GameSchemeActions(*address);
        if (actions.empty() || !DeepLinkAction(actions)) {
            Log::Infof("deep link: the game link names no action of this game: {}", deepLinkUrl);
            SayLinkUnavailable();
        }
        return;
    }
    if (IsMavrelDeepLinkURL(deepLinkUrl, Config::Current().deepLinkHost)) {
        auto pairs = getQueryParameter(deepLinkUrl);
        // A page of the game's host without a query, or with one that names no action, falls
        // through and opens outside like any other address.
        if (pairs && !pairs->empty() && DeepLinkAction(*pairs))
            return;
    }
    OpenOutside(deepLinkUrl);
}

// The menu number reaches the shell through AppSettings, as openMenu takes no argument, so it is
// written before the call. Without a number the stored one stays as it was.
void DeepLink::OpenMenuAt(std::optional<int> menu) {
    if (menu)
        AppSettings::Instance().SetOpenMenu(*menu);
    if (auto* shell = Seam<Shell>::Instance())
        shell->openMenu();
}

void DeepLink::OpenWebViewInside(const std::string& value) {
    Shell* shell = Seam<Shell>::Instance();
    // Decoding sits inside the try so that an exception from it ends in a log line instead of
    // reaching the caller. The waiting overlay goes up before the view is looked up, so both the
    // exit without a view and the catch block take it down.
    try {
        const std::string address = Util::DecodeUrl(value);
        if (shell == nullptr)
            return;
        shell->showWaitingForServerUI("Loading....");
        WebViewManager* view = shell->getWebView();
        if (view == nullptr) {
            shell->hideWaitingForServerUI();
            return;
        }
        view->Object().SetActive(true);
        view->Url = address;
        view->openView();
        view->setTitle("");
    } catch (const std::exception& e) {
        Log::Errorf("deep link: the web view did not open: {}", e.what());
        if (shell)
            shell->hideWaitingForServerUI();
    }
}

void DeepLink::ShowInvite(const std::string& tableId) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showDialog("Friend Invite", "your friend has invited you for a game",
                          DialogType::INVITE, tableId, "", "", {});
}

// Acts on the first pair with an action key. True means that a branch took the key, not that
// something opened: a missing shell, an empty value or an unknown product still gives true, which
// keeps PerformDeepLinkOnUrl from opening the link outside or adding its own toast.
bool DeepLink::DeepLinkAction(const std::vector<DeepLinkStruct>& queryParam) {
    if (queryParam.empty() || MainApp::m_mainApp == nullptr || MainApp::m_mainApp->isLoggedOut())
        return false;
    // Cleared before the key is looked up, so a list without an action key uses up the stored link
    // too.
    AppSettings::Instance().SetDeepLink("");
    const DeepLinkStruct* action = nullptr;
    for (const auto& pair : queryParam) {
        if (DeepLinkData::ISUrlKeyValid(pair.urlKey)) {
            action = &pair;
            break;
        }
    }
    if (action == nullptr)
        return false;
    const std::string& key = action->urlKey;
    const std::string& value = action->urlValue;
    Shell* shell = Seam<Shell>::Instance();

    if (key == "open_sku") {
        if (!value.empty()) {
            auto* billing = GetEngine().FindWithTag(PurchaseController::kTag);
            // With no tagged object or no controller on it, store is null and the request ends in
            // the same log line as a product that is not offered.
            auto* store = billing ? billing->GetComponent<PurchaseController>() : nullptr;
            if (store != nullptr && store->IsOffered(value))
                store->PurchaseProduct(value);
            else
                Log::Error("deep link: the product to buy is not in the store's catalogue");
        }
    } else if (key == "open_shop") {
        // The value picks the menu: "gems" 0, "cards" 1, "chests" 3. Another non-empty value opens
        // the menu at the stored number, and an empty one opens nothing.
        if (value == "gems")
            OpenMenuAt(0);
        else if (value == "cards")
            OpenMenuAt(1);
        else if (value == "chests")
            OpenMenuAt(3);
        else if (!value.empty())
            OpenMenuAt(std::nullopt);
    } else if (key == "open_main_panel") {
        OpenMenuAt(4);
    } else if (key == "open_card_deck") {
        OpenMenuAt(5);
    } else if (key == "open_offer_panel") {
        OpenMenuAt(2);
    } else if (key == "open_character_panel") {
        OpenMenuAt(6);
        // Starts at 0, so a link without an id pair asks for character 0. An id such as "7x" gives
        // none, and the menu then opens without a character. The whole list is searched because
        // the id may stand before the action key.
        std::optional<int> id = 0;
        for (const auto& pair : queryParam) {
            if (DeepLinkData::ISKeyValid(pair.urlKey)) {
                id = DecimalInt(pair.urlValue);
                break;
            }
        }
        if (id && shell)
            shell->openCharDeatil(*id);
    } else if (key == "open_achievement") {
        if (shell)
            shell->openAchivement();
    } else if (key == "open_leaderboard") {
        if (shell)
            shell->openLeaderBoard();
    } else if (key == "open_offer_wall") {
        if (value.empty() && shell)
            shell->openOffer();
    } else if (key == "open_webview_inside") {
        if (!value.empty())
            OpenWebViewInside(value);
    } else if (key == "open_webview_outside") {
        // The result is not passed on: after a refusal OpenOutside has already told the player,
        // and false here would send the link through a second round.
        if (!value.empty())
            OpenOutside(Util::DecodeUrl(value));
    } else if (key == "join_game") {
        if (!value.empty()) {
            // This key carries the table id encrypted, while join_fb_game carries it plain. When
            // decryption yields an empty text no invite is shown.
            const std::string tableId = Util::Decrypt(value);
            if (!tableId.empty())
                ShowInvite(tableId);
        }
    } else if (key == "join_fb_game") {
        if (!value.empty())
            ShowInvite(value);
    } else if (key == "play_game") {
        if (shell)
            shell->playGame();
    } else if (key == "open_invite") {
        if (shell)
            shell->chalangeFriend();
    } else if (key == "google_login") {
        if (auto* login = Seam<LoginOrchestration>::Instance())
            login->loginWithPlatformSupport(true);
    } else if (key == "fb_login") {
        if (shell)
            shell->FBLoginDeepLink();
    } else if (key == "open_game_messages") {
        if (shell)
            shell->openGameMessage();
    } else if (key == "open_battle_report") {
        if (shell)
            shell->openBattleReport();
    } else if (key == "join_tournament") {
        if (shell)
            shell->joinTournamnet();
    } else {
        // "gems", "cards" and "chests" alone name no action.
        return false;
    }
    return true;
}

// The activity answers with a text, and just the exact word "error" counts as a failure.
bool DeepLink::inviteThroughWhatsapp(const std::string& message, const std::string& url) {
    return AppActivity::getInstance().shareOnWatsApp(message, url) != "error";
}

void DeepLink::OnCreate() {
    instance_ = this;
    AppSettings::Instance().SetDeepLink(getDeepLinkQueryData());
}

void DeepLink::OnEnable() {
    StartRoutine(FollowLobby(), "FollowLobby");
}

// The event belongs to the shell, so the subscription waits, looking every 0.1 seconds, until both
// the main app and the shell exist.
engine::Routine DeepLink::FollowLobby() {
    while (MainApp::m_mainApp == nullptr || Seam<Shell>::Instance() == nullptr)
        co_await engine::WaitRealSeconds(0.1);
    followed_ = Seam<Shell>::Instance();
    // The callback holds this component's pointer, so it must be removed before the component
    // goes. The token is valid for the shell in followed_ and no other.
    token_ = followed_->ProcessDeepLinkAction.Add([this](Shell*) { PerformPending(); });
}

void DeepLink::OnDisable() {
    // The shell may have left meanwhile; then there is nothing to remove.
    if (followed_ != nullptr && Seam<Shell>::Instance() == followed_)
        followed_->ProcessDeepLinkAction.Remove(token_);
    followed_ = nullptr;
}

void DeepLink::OnDestroy() {
    // OnCreate lets the newest component take over the pointer, so an older one that is destroyed
    // later must leave it alone.
    if (instance_ == this)
        instance_ = nullptr;
}

void DeepLink::OnResume() {
    AppSettings::Instance().SetDeepLink(getDeepLinkQueryData());
    PerformPending();
}

void DeepLink::PerformPending() {
    // Held in a local because the setting is cleared before the link is performed. Without a login
    // the setting stays and the call below returns at once.
    const std::string pending = AppSettings::Instance().DeepLink();
    // Once performed while logged in the link is done, even when it opened
    // outside: it must not open again at every return to the lobby.
    if (LoggedIn())
        AppSettings::Instance().SetDeepLink("");
    PerformDeepLinkOnUrl(pending);
}

}  // namespace mavrel
