// The three-card table game, dealers, variations and the theme, gift and
// dealer stores. The client carries them but never starts them: no screen
// calls these requests and most of their replies are fed by nothing; each is
// still built the way the live relays are, so a screen could bind one.
#include "app/HubForward.h"
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppData.h"

#include <charconv>

namespace mavrel {

using C = CallbackMessages;
using S = std::string;

namespace {

const std::string kPlatform(AppData::PLATFORM);
// The picture density the theme files are asked for.
const std::string kThemeSuffix = "hdpi";

// An address of "themes/blue" becomes "themes/blue_hdpi.zip". An empty one would become
// "_hdpi.zip", so the store handler tests for that first.
std::string ThemeArchive(const std::string& url) {
    return url + "_" + kThemeSuffix + ".zip";
}
std::string ThemeDetailPicture(const std::string& url) {
    return url + "_" + kThemeSuffix + ".jpg";
}

// A whole decimal number, or none.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be used up: "12" and "-5" are read, while "12a", " 5", "+5" and the
    // empty text give none. A number too large for 64 bits sets the error code and gives none too.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

// Requests. The protocol client drops the bet, show, side-show, side-show
// answer and both variation requests unhandled; they are posted all the same.

void MainApp::playerStandupFromTable(const std::string& tableId, bool now, std::int32_t set) {
    // Without a client the request is dropped and nothing is reported. The other requests here do
    // the same, except setGameChatAction.
    if (m_jabber)
        m_jabber->PlayerStandupFromTable(tableId, now, set);
}

void MainApp::selectMySeatIndex(const std::string& tableId, const std::string& index) {
    if (m_jabber)
        m_jabber->SelectMySeat(tableId, index);
}

void MainApp::seeMyZolviGameCards(const std::string& tableId) {
    if (m_jabber)
        m_jabber->SeeMyZolviGameCards(tableId);
}

void MainApp::PlayerBetset(const std::string& tableId, const std::string& bet) {
    if (m_jabber)
        m_jabber->getPlayerBetset(tableId, bet);
}

void MainApp::gameShow(const std::string& tableId, const std::string& bet) {
    if (m_jabber)
        m_jabber->gameShow(tableId, bet);
}

void MainApp::sideShow(const std::string& tableId, const std::string& bet) {
    if (m_jabber)
        m_jabber->gameSideShow(tableId, bet);
}

void MainApp::sideShowReply(const ShowReplyData& data) {
    if (m_jabber)
        m_jabber->gameSideShowReply(data);
}

void MainApp::tipDealer(const std::string& tableId, const std::string& amount) {
    if (m_jabber)
        m_jabber->tipDealer(tableId, amount);
}

void MainApp::changeDealer(const std::string& tableId, const std::string& dealerCost,
                           std::int32_t index) {
    // The client takes the index as text, so 3 is sent as "3".
    if (m_jabber)
        m_jabber->changeDealer(tableId, dealerCost, std::to_string(index));
}

// The one dormant request whose replies are fed: without a connection its
// error comes at once, like the live requests'.
void MainApp::setGameChatAction(const std::string& tableId, const std::string& playerId,
                                const std::string& action) {
    // The error value repeats the table, player and action, so whoever receives it can tell which
    // request failed. The client may be used only when CanPost has returned true.
    if (CanPost(C::MSG_CHAT_ACTION_ERROR, GameChatActionStruct{tableId, playerId, action, ""}))
        m_jabber->setGameChatAction(tableId, playerId, action);
}

void MainApp::JoinVariationTable() {
    if (m_jabber)
        m_jabber->joinVariationTable(kPlatform, AppData::VERSION());
}

void MainApp::SelectVariation(const std::string& tableId, const std::string& variation) {
    if (m_jabber)
        m_jabber->selectVariation(tableId, variation, kPlatform, "2.58");
}

void MainApp::getDealerStoreHash() {
    if (m_jabber)
        m_jabber->getDealerStoreHash();
}

// First step of loading the themes: the reply is handled by HandleThemeStoreHashSuccess, which
// asks for the items, and HandleThemeStoreItemsSuccess then fills the store.
void MainApp::GetThemeStoreHash() {
    if (m_jabber)
        m_jabber->getThemeStoreHash();
}

void MainApp::GetThemeStoreItems(const std::string& themeHash) {
    if (m_jabber)
        m_jabber->getThemeStoreItems(themeHash);
}

void MainApp::getGiftsStoreHash() {
    if (m_jabber)
        m_jabber->getGiftsStoreHash();
}

void MainApp::getGiftsStoreItems(const std::string& giftsHash) {
    if (m_jabber)
        m_jabber->getGiftsStoreItems(giftsHash);
}

void MainApp::buyGiftItem(const SendGiftInfo& info) {
    if (m_jabber)
        m_jabber->buyGiftItem(info);
}

// Local operations.

bool MainApp::IsVirtualGiftsAvailable() const {
    // False both before a gift store exists and while the store is empty.
    return GiftStore && !GiftStore->getVirtualItemsStore().empty();
}

void MainApp::setDealerImageWidthHeight() {
    m_dealersStore.m_dealerImageWidth = 75;
    m_dealersStore.m_dealerImageHeight = 75;
}

std::shared_ptr<engine::Texture> MainApp::getGiftBitmap(std::int32_t) const {
    // Gives a new default texture for any id, never null, so the caller may use the pointer
    // without a test.
    return std::make_shared<engine::Texture>();
}

// The dealers' pictures are owned by what shows them; nothing to free here.
void MainApp::DestroyDealers() {}

void MainApp::HandleVariationListSuccess(std::vector<Variation> list) {
    Variations = std::move(list);
    // Tells an empty list that was received from one that has not come yet; the list alone cannot
    // show the difference.
    variationsReceived_ = true;
}

void MainApp::FireOnJoinVariationTableInfoSuccess() {
    OnJoinVariationTableInfoSuccess.Raise();
}

void MainApp::FireOnJoinVariationTableInfoError(const std::string& text) {
    OnJoinVariationTableInfoError.Raise(text);
}

// Handlers.

void MainApp::HandleBootReceived(const CallbackValues& v) {
    // The four values are read before the hub is looked up, so a missing or wrongly typed one
    // throws even when no table is running.
    BootInfo boot;
    boot.tableId_ = v.At<std::string>(1);
    boot.dealerIndex_ = v.At<std::string>(2);
    boot.bootValue_ = v.At<std::string>(3);
    boot.playerIdsList_ = v.At<std::vector<std::string>>(4);
    if (auto* hub = Hub())
        hub->OnBootReceived(boot);
}

void MainApp::HandleSideShowReceived(const CallbackValues& v) {
    // The type list gives the queued values in their order and must agree with both the enqueuer
    // and the parameters of the hub method. A type changed in one place has to be changed in all
    // of them.
    ForwardToHub<S, S, S, S, std::int64_t>(v, &MatchHub::OnSideShowReceived);
}

void MainApp::HandleSideShowReplyReceived(const CallbackValues& v) {
    ForwardToHub<S, S, S, bool>(v, &MatchHub::OnSideShowReplyReceived);
}

void MainApp::HandleSideShowResultReceived(const CallbackValues& v) {
    ForwardToHub<ZolviGameResultStruct>(v, &MatchHub::OnSideShowResultReceived);
}

void MainApp::HandleDealerMessage(const CallbackValues& v) {
    ForwardToHub<GameDealerInfo>(v, &MatchHub::OnDealerMessageReceived);
}

void MainApp::HandleChangeDealerReceived(const CallbackValues& v) {
    ForwardToHub<GameDealerInfo>(v, &MatchHub::OnChangeDealerReceived);
}

void MainApp::HandleTipDealerReceived(const CallbackValues& v) {
    ForwardToHub<GameDealerInfo>(v, &MatchHub::OnTipDealerReceived);
}

void MainApp::HandleBuyGiftSuccess(const CallbackValues& v) {
    const auto cost = WholeNumber(v.At<std::string>(1));
    // The cost comes as text. One that is not a whole number, or is negative, ends the handler
    // before the view or the hub hears of it; 0 goes through.
    if (!cost || *cost < 0)
        return;
    // The battle view and the hub are looked up separately, so either is told even when the other
    // is absent.
    if (auto* battle = Seam<BattleView>::Instance())
        battle->updateMyMoney(*cost);
    if (auto* hub = Hub())
        hub->buyGiftItemSuccess(*cost);
}

void MainApp::HandleReceivedGift(const CallbackValues& v) {
    const RecvGiftInfo gift(v.At<std::string>(1), v.At<std::string>(2), v.At<std::int32_t>(3));
    if (auto* hub = Hub())
        hub->onDistributeReceivedGift(gift);
}

void MainApp::HandleThemeStoreHashSuccess(const CallbackValues& v) {
    // The hash is not kept here; it goes straight back to the server as the key of the item
    // request.
    GetThemeStoreItems(v.At<std::string>(1));
}

void MainApp::HandleThemeStoreItemsSuccess(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    // The queued store is copied into a new object, because its addresses are rewritten below
    // while the queued value is constant. A holder of the earlier store keeps that one unchanged.
    ThemeStore = std::make_shared<VirtualThemeStore>(v.At<VirtualThemeStore>(2));
    for (auto& category : ThemeStore->m_themeCategories) {
        for (auto& theme : category.m_virtualThemes) {
            // Rewritten once, on the fresh copy. A second pass over the same store would add the
            // suffix again and give "blue_hdpi.jpg_hdpi.jpg". Empty addresses stay empty, so they
            // can still be told from real ones.
            if (!theme.ThemeDetailUrl().empty())
                theme.SetThemeDetailUrl(ThemeDetailPicture(theme.ThemeDetailUrl()));
            if (!theme.ThemeUrl().empty())
                theme.SetThemeUrl(ThemeArchive(theme.ThemeUrl()));
        }
    }
}

void MainApp::HandleBuyThemeSuccess(const CallbackValues& v) {
    const auto index = v.At<std::int32_t>(1);
    const auto& url = v.At<std::string>(2);
    // An unreadable cost counts as 0. Unlike a gift, the theme is still updated then, and only the
    // notice to the hub is left out.
    const auto cost = WholeNumber(v.At<std::string>(3)).value_or(0);
    const auto& hash = v.At<std::string>(4);
    // The values above are read first, so a malformed reply throws whether or not the store was
    // loaded. Without a store there is no theme to update.
    if (!ThemeStore)
        return;
    for (auto& category : ThemeStore->m_themeCategories) {
        for (auto& theme : category.m_virtualThemes) {
            if (theme.ThemeIndex() != index)
                continue;
            // The reply carries the plain address, so it gets the same suffix as the ones in the
            // store list and replaces the theme's earlier address.
            theme.SetThemeUrl(ThemeArchive(url));
            theme.SetThemeHash(hash);
            // The hub hears only of a purchase that cost something; a free theme is updated
            // without notice.
            if (cost > 0) {
                if (auto* hub = Hub())
                    hub->onPurchaseThemeSuccess(cost);
            }
            // Leaves both loops: the first theme with this index is taken as the bought one, and
            // later categories are not searched.
            return;
        }
    }
}

void MainApp::HandleBuyThemeError(const CallbackValues& v) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showAlertDialog("Theme purchase error: " + v.At<std::string>(1));
}

void MainApp::HandleDealerStoreHash(const CallbackValues& v) {
    // The hash reply leads directly to the item request, as with the themes. Without a client the
    // chain ends here and the value is not read.
    if (m_jabber)
        m_jabber->getDealerStoreItems(v.At<std::string>(1));
}

void MainApp::HandleGameChatActionSuccess(const CallbackValues& v) {
    ForwardToHub<GameChatActionStruct>(v, &MatchHub::onGameChatActionSetSuccess);
}

void MainApp::HandleGameChatActionError(const CallbackValues& v) {
    ForwardToHub<GameChatActionStruct>(v, &MatchHub::onGameChatActionSetError);
}

void MainApp::HandleStandUpSuccess(const CallbackValues& v) {
    // The second value is a flag, not a text: reading it as a string would throw
    // std::bad_any_cast, as no conversion takes place.
    ForwardToHub<S, bool>(v, &MatchHub::OnPlayerStandUpFromTableSuccess);
}

void MainApp::HandleStandUpError(const CallbackValues& v) {
    ForwardToHub<S>(v, &MatchHub::OnPlayerStandUpFromTableError);
}

void MainApp::HandleCardsSeenSuccess(const CallbackValues& v) {
    ForwardToHub<S>(v, &MatchHub::OnSeeMyCardsSuccess);
}

void MainApp::HandleCardsSeenError(const CallbackValues& v) {
    ForwardToHub<S, S>(v, &MatchHub::OnSeeMyCardsError);
}

void MainApp::HandleChooseIndexSuccess(const CallbackValues& v) {
    ForwardToHub<S, S>(v, &MatchHub::OnSelectDesiredSeatSuccess);
}

void MainApp::HandleSelectDesiredSeatError(const CallbackValues& v) {
    // Carries three texts where the success above carries two, so the two type lists cannot be
    // exchanged.
    ForwardToHub<S, S, S>(v, &MatchHub::OnSelectDesiredSeatError);
}

void MainApp::HandleShowSuccess(const CallbackValues& v) {
    ForwardToHub<S, S>(v, &MatchHub::OnShowSuccess);
}

void MainApp::HandleShowError(const CallbackValues& v) {
    ForwardToHub<S, S, S>(v, &MatchHub::OnShowError);
}

void MainApp::HandleSideShowSuccess(const CallbackValues& v) {
    ForwardToHub<S, S, S, S>(v, &MatchHub::OnSideShowSuccess);
}

void MainApp::HandleSideShowError(const CallbackValues& v) {
    ForwardToHub<S, S, S>(v, &MatchHub::OnSideShowError);
}

void MainApp::HandleSideShowReplySuccess(const CallbackValues& v) {
    // The same four types as the pushed answer in HandleSideShowReplyReceived, but sent to another
    // hub method, so the hub can tell its own answer's confirmation from that push.
    ForwardToHub<S, S, S, bool>(v, &MatchHub::OnSideShowReplySuccess);
}

void MainApp::HandleSideShowReplyError(const CallbackValues& v) {
    // Two texts here, against three in HandleSideShowError.
    ForwardToHub<S, S>(v, &MatchHub::OnSideShowReplyError);
}

}  // namespace mavrel
