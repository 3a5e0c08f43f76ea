/*
 * Connects posted meta-game requests and server pushes to protocol tasks and the client's events.
 * AddMetaFamily enters the functions in the dispatch table under a request id or a listener slot.
 * Request functions check the payload where they read one, make a task that logs the client out on
 * time-out, relay its events, pass the target and values, and start it. The push functions near
 * the end read no payload, make their task without that logout and relay a single event. Relays
 * come before Start throughout, so an early event finds its handler.
 */
#include "protocol/meta/AchievementDoneListenerTask.h"
#include "protocol/meta/ArenaChangedListnerTask.h"
#include "protocol/meta/ClaimAchievementNotifierTask.h"
#include "protocol/meta/ConvertGemsToCoinsNotifierTask.h"
#include "protocol/meta/GetAchievementNotifierTask.h"
#include "protocol/meta/GetArenaDetailTask.h"
#include "protocol/meta/GetChestInfoTask.h"
#include "protocol/meta/GetDealerStoreItemsHashTask.h"
#include "protocol/meta/GetDealerStoreItemsTask.h"
#include "protocol/meta/GetInAppProductListTask.h"
#include "protocol/meta/GetThemeStoreHashTask.h"
#include "protocol/meta/GetThemeStoreItemsTask.h"
#include "protocol/meta/JoinTournamentTask.h"
#include "protocol/meta/OfferReceiveListener.h"
#include "protocol/meta/OpenChestTask.h"
#include "protocol/meta/PlayerUpdateMoneyListenerTask.h"
#include "protocol/meta/PurchaseCharacterNotifierTask.h"
#include "protocol/meta/PurchaseChestNotifierTask.h"
#include "protocol/meta/StartUnlockTask.h"
#include "protocol/meta/ThemePurchaseTask.h"
#include "protocol/meta/TournamentInfoListenerTask.h"
#include "protocol/meta/TutorialEndNotifire.h"
#include "protocol/meta/UpdateCardListener.h"
#include "protocol/meta/UpdateCardTask.h"
#include "protocol/meta/VideoAdSeenNotifierTask.h"
#include "protocol/meta/VideoAdsNotifierTask.h"
#include "session/game/GameDispatchTable.h"

namespace mavrel {

namespace {

using Text1 = GenericMessage1<std::string>;
using Text2 = GenericMessage2<std::string, std::string>;

// No payload is read, so the message may carry none; without a connection Make throws and no task
// is started.
void ChestInfo(const GameWiring& w) {
    auto task = w.Make<GetChestInfoTask>();
    w.Relay(task->OnChestInfoSuccess, w.Self().OnChestInfoSuccess);
    w.Relay(task->OnChestInfoError, w.Self().OnChestInfoError);
    task->GetChestInfo(w.Game());
    task->Start();
}

void OpenChest(const GameWiring& w) {
    // Logged ahead of Data and Make, so the line shows that the request was dispatched, not that a
    // task was started.
    Log::Info("<color=green>  gameJabber : MSG_OPEN_CHEST </color>");
    const auto& d = w.Data<Text2>();
    auto task = w.Make<OpenChestTask>();
    // PurchaseChest raises this client event as well, so a handler can't take it as the answer to
    // an open request alone.
    w.Relay(task->OnOpenChestSuccess, w.Self().OnOpenChestSuccess);
    w.Relay(task->OnOpenChestError, w.Self().OnOpenChestError);
    task->GetOpenChest(w.Game(), d.Data(), d.Data2());
    task->Start();
}

void StartUnlock(const GameWiring& w) {
    Log::Info("<color=green>  gameJabber : MSG_START_UNLOCK </color>");
    const auto& d = w.Data<Text1>();
    auto task = w.Make<StartUnlockTask>();
    // This Relay overload logs its line on each raise, even when the client's event has no
    // handler; the error relay below logs nothing.
    w.Relay(task->OnStartUnlockSuccess, w.Self().OnStartUnlockSuccess, LogLevel::Info,
            "<color=green>  jabber : StartUnlockSuccess  </color>   ");
    w.Relay(task->OnStartUnlockError, w.Self().OnStartUnlockError);
    task->GetStartUnlock(w.Game(), d.Data());
    task->Start();
}

// Both payload values are strings, so swapping them would pass the type check; JoinTournamentTable
// gets them in posted order after the game component.
void JoinTournament(const GameWiring& w) {
    const auto& d = w.Data<Text2>();
    auto task = w.Make<JoinTournamentTask>();
    w.Relay(task->OnJoinTournamentSuccess, w.Self().OnJoinTournamentSuccess);
    w.Relay(task->OnJoinTournamentError, w.Self().OnJoinTournamentError);
    task->JoinTournamentTable(w.Game(), d.Data(), d.Data2());
    task->Start();
}

// Reports through the client's OnClaimVideoAd events, not the OnWatchVedio ones that WatchVideo
// uses, though both rows take two strings.
void VideoCompleted(const GameWiring& w) {
    Log::Error("MSG_SEND_VIDEO_COMPLETED");
    const auto& d = w.Data<Text2>();
    auto task = w.Make<VideoAdSeenNotifierTask>();
    w.Relay(task->OnClaimVideoAdsSuccess, w.Self().OnClaimVideoAdSuccess);
    w.Relay(task->OnClaimVideoAdsError, w.Self().OnClaimVideoAdError);
    task->ClaimVideoAds(w.Game(), d.Data(), d.Data2());
    task->Start();
}

// A payload, if there is one, is ignored: without a Data call there is no type check to fail.
void AchievementData(const GameWiring& w) {
    Log::Error("MSG_GET_ACHIEVEMENT_DATA");
    auto task = w.Make<GetAchievementNotifierTask>();
    w.Relay(task->OnGetAchievementsDataSuccess, w.Self().OnGetAchievementDataSuccess);
    w.Relay(task->OnGetAchievementsDataError, w.Self().OnGetAchievementDataError);
    task->GetAchievementDetail(w.Game());
    task->Start();
}

// The platform and version in the payload are not sent.
void ClaimAchievement(const GameWiring& w) {
    Log::Error("MSG_CLAIM_ACHIEVEMENT_TASK");
    // The record must have all three strings for the type check to pass, though only the first is
    // sent.
    const auto& d = w.Data<GenericMessage3<std::string, std::string, std::string>>();
    auto task = w.Make<ClaimAchievementNotifierTask>();
    w.Relay(task->OnClaimAchievementsSuccess, w.Self().OnClaimAchievementSuccess);
    w.Relay(task->OnClaimAchievementsError, w.Self().OnClaimAchievementError);
    task->ClaimAchievement(w.Game(), d.Data());
    task->Start();
}

void ArenaDetails(const GameWiring& w) {
    auto task = w.Make<GetArenaDetailTask>();
    w.Relay(task->OnArenaDetailSuccess, w.Self().OnGetArenaDetailSuccess);
    w.Relay(task->OnArenaDetailError, w.Self().OnGetArenaDetailError);
    task->GetArenaDetail(w.Game());
    task->Start();
}

// Needs nothing but a connection: the game component is the one argument, and a payload would go
// unread.
void TutorialEnd(const GameWiring& w) {
    auto task = w.Make<TutorialEndNotifire>();
    w.Relay(task->OnToutorialEndSuccess, w.Self().OnGetTutorialEndSuccess);
    w.Relay(task->OnToutorialEndError, w.Self().OnGetTutorialEndError);
    task->GetTutorialEnd(w.Game());
    task->Start();
}

// The dealer store takes the game component's address as text.
void DealerStoreHash(const GameWiring& w) {
    auto task = w.Make<GetDealerStoreItemsHashTask>();
    w.Relay(task->OnDealerStoreHashSuccess, w.Self().OnDealerStoreHashSuccess);
    w.Relay(task->OnDealerStoreHashError, w.Self().OnDealerStoreHashError);
    task->getDealerStoreItemsHash(w.Game().Str());
    task->Start();
}

// Unlike DealerStoreHash it needs a payload, and a message without one is refused before the task
// is made.
void DealerStoreItems(const GameWiring& w) {
    const auto& d = w.Data<Text1>();
    auto task = w.Make<GetDealerStoreItemsTask>();
    w.Relay(task->OnDealerStoreItemsRetrieveSuccess, w.Self().OnDealerStoreItemsRetrieveSuccess);
    w.Relay(task->OnDealerStoreItemsRetrieveError, w.Self().OnDealerStoreItemsRetrieveError);
    task->getDealerStoreItems(w.Game().Str(), d.Data());
    task->Start();
}

// Takes the Jid itself, where the dealer store calls take its text, so the two pairs of rows
// differ in their first argument.
void ThemeStoreHash(const GameWiring& w) {
    auto task = w.Make<GetThemeStoreHashTask>();
    w.Relay(task->OnThemeStoreHashSuccess, w.Self().OnThemeStoreHashSuccess);
    w.Relay(task->OnThemeStoreHashError, w.Self().OnThemeStoreHashError);
    task->getThemeStoreHash(w.Game());
    task->Start();
}

void ThemeStoreItems(const GameWiring& w) {
    const auto& d = w.Data<Text1>();
    auto task = w.Make<GetThemeStoreItemsTask>();
    w.Relay(task->OnThemeStoreItemsSuccess, w.Self().OnThemeStoreItemsSuccess);
    w.Relay(task->OnThemeStoreItemsError, w.Self().OnThemeStoreItemsError);
    task->getThemeStoreItems(w.Game(), d.Data());
    task->Start();
}

// Goes to the table the theme is bought for.
void PurchaseTheme(const GameWiring& w) {
    // The address is a std::string here, not a Jid as in the battle requests, so a GenericMessage2
    // of Jid and int32 is refused.
    const auto& d = w.Data<GenericMessage2<std::string, std::int32_t>>();
    auto task = w.Make<ThemePurchaseTask>();
    w.Relay(task->OnBuyThemeSuccess, w.Self().OnBuyThemeSuccess);
    w.Relay(task->OnBuyThemeError, w.Self().OnBuyThemeError);
    task->PurchaseTheme(d.Data(), d.Data2());
    task->Start();
}

void ProductList(const GameWiring& w) {
    const auto& d = w.Data<Text1>();
    auto task = w.Make<GetInAppProductListTask>();
    // The single event relayed here; the client gets no separate error event from this row, while
    // a time-out still runs the forced logout.
    w.Relay(task->OnGetInAppProductList, w.Self().OnGetInAppProductList);
    task->getProductList(w.Game(), d.Data());
    task->Start();
}

void UpgradeCharacter(const GameWiring& w) {
    const auto& d = w.Data<Text1>();
    auto task = w.Make<UpdateCardTask>();
    // The log line is written at error level before the client's handlers run; the record itself
    // is not logged.
    w.Relay(task->OnUpgradeCardSuccess, w.Self().OnUpgradeCardSuccess, LogLevel::Error,
            "SendUpgradeCardSuccess ");
    w.Relay(task->OnUpgradeCardError, w.Self().OnUpgradeCardError);
    task->sendUpgradeCharacter(w.Game(), d.Data());
    task->Start();
}

void PurchaseCharacter(const GameWiring& w) {
    // The product record travels inside a GenericMessage1. The character, chest and coin purchases
    // each name their own record type, so a payload must match the id it is posted under.
    const auto& d = w.Data<GenericMessage1<ConsumeCharacterProductStruct>>();
    auto task = w.Make<PurchaseCharacterNotifierTask>();
    w.Relay(task->OnPurchaseCharacterSuccess, w.Self().OnPurchaseCharacterSuccess);
    w.Relay(task->OnPurchaseCharacterError, w.Self().OnPurchaseCharacterError);
    task->sendPruchaseCharacter(w.Game(), d.Data());
    task->Start();
}

// A bought chest opens at once: its contents arrive as an opened chest.
void PurchaseChest(const GameWiring& w) {
    const auto& d = w.Data<GenericMessage1<ConsumeChestProductStruct>>();
    auto task = w.Make<PurchaseChestNotifierTask>();
    w.Relay(task->OnPurchaseChestSuccess, w.Self().OnPurchaseChestSuccess);
    w.Relay(task->OnPurchaseChestError, w.Self().OnPurchaseChestError);
    // A third relay, from a second success event of the same task. Handlers of OnOpenChestSuccess
    // thus serve both OpenChest and this row; without this line they would not get the contents of
    // a bought chest.
    w.Relay(task->OnOpenChestSuccess, w.Self().OnOpenChestSuccess);
    task->sendPruchaseChest(w.Game(), d.Data());
    task->Start();
}

void PurchaseCoins(const GameWiring& w) {
    Log::Error("MSG_SEND_CHOIN_PURCHASE");
    const auto& d = w.Data<GenericMessage1<PurchaseCoinFromGemsStruct>>();
    auto task = w.Make<ConvertGemsToCoinsNotifierTask>();
    w.Relay(task->OnPurchaseCoinSuccess, w.Self().OnPurchaseCoinSuccess);
    w.Relay(task->OnPurchaseCoinError, w.Self().OnPurchaseCoinError);
    task->sendPruchaseCoin(w.Game(), d.Data());
    task->Start();
}

void WatchVideo(const GameWiring& w) {
    Log::Error("MSG_WATCH_VEDIO");
    // OpenChest, JoinTournament and VideoCompleted accept Text2 too, so the type check can't catch
    // a message posted under the wrong one of these ids.
    const auto& d = w.Data<Text2>();
    auto task = w.Make<VideoAdsNotifierTask>();
    w.Relay(task->OnWatchVedioSuccess, w.Self().OnWatchVedioSuccess);
    w.Relay(task->OnWatchVedioError, w.Self().OnWatchVedioError);
    task->sendVedioAdd(w.Game(), d.Data(), d.Data2());
    task->Start();
}

void WalletPush(const GameWiring& w) {
    // The false keeps a quiet listener from forcing a logout: a push may not come for a long time.
    auto task = w.Make<PlayerUpdateMoneyListenerTask>(false);
    w.Relay(task->OnPlayerUpdateMoneyReceived, w.Self().OnPlayerUpdateMoneyReceived,
            LogLevel::Error, "       PlayerUpdateMoneyReceived        ");
    task->Start();
}

void OfferPush(const GameWiring& w) {
    auto task = w.Make<OfferReceiveListener>(false);
    w.Relay(task->offerReceived, w.Self().OnOfferReceived, LogLevel::Error,
            "       offerReceived        ");
    task->Start();
}

void AchievementPush(const GameWiring& w) {
    auto task = w.Make<AchievementDoneListenerTask>(false);
    w.Relay(task->OnPlayerAchievementCompReceived, w.Self().OnPlayerAchievementCompleteReceived,
            LogLevel::Error, "inside AchievementCompleteReceived >>>> ");
    task->Start();
}

void TournamentPush(const GameWiring& w) {
    auto task = w.Make<TournamentInfoListenerTask>(false);
    // No log level is given, so this relay, like those of the two listeners below, passes the
    // record on without a log line.
    w.Relay(task->OnTournamentUpdateInfoReceived, w.Self().OnTournamentInfoReceived);
    task->Start();
}

void CardUpgradePush(const GameWiring& w) {
    auto task = w.Make<UpdateCardListener>(false);
    w.Relay(task->OnUpgradeCardReceived, w.Self().OnCardUpgradeReceived);
    task->Start();
}

void ArenaPush(const GameWiring& w) {
    auto task = w.Make<ArenaChangedListnerTask>(false);
    w.Relay(task->OnPlayerArenaChangedReceived, w.Self().OnPlayerArenaChangedReceived);
    task->Start();
}

}  // namespace

// The rows and listener slots of the meta-game: chests, products and purchases, upgrades, videos
// and offers, tournaments, achievements, arenas, the wallet push, theme and dealer stores.
void AddMetaFamily(GameDispatchTable& table) {
    // A new request takes a function above and an Add call here; until it has a row, NotYetHandled
    // lists its id, unless the engine has it.
    table.Add(MSG_GET_CHEST_INFO, ChestInfo);
    table.Add(MSG_OPEN_CHEST, OpenChest);
    table.Add(MSG_START_UNLOCK, StartUnlock);
    table.Add(MSG_JOIN_TOURNAMENT, JoinTournament);
    table.Add(MSG_SEND_VIDEO_COMPLETED, VideoCompleted);
    table.Add(MSG_GET_ACHIEVEMENT_DATA, AchievementData);
    table.Add(MSG_CLAIM_ACHIEVEMENT_TASK, ClaimAchievement);
    table.Add(MSG_GET_ARENA_DETAILS, ArenaDetails);
    table.Add(MSG_GET_TUTORIAL_END, TutorialEnd);
    table.Add(MSG_DEALER_STORE_HASH, DealerStoreHash);
    table.Add(MSG_DEALER_STORE_ITEMS, DealerStoreItems);
    table.Add(MSG_GET_THEME_STORE_HASH, ThemeStoreHash);
    table.Add(MSG_GET_THEME_STORE_ITEMS, ThemeStoreItems);
    table.Add(MSG_PURCHASE_THEME, PurchaseTheme);
    table.Add(MSG_GET_INAPP_PRODUCTS_LIST, ProductList);
    table.Add(MSG_SEND_CHARACTER_UPGRADE, UpgradeCharacter);
    table.Add(MSG_SEND_CHARACTER_PURCHASE, PurchaseCharacter);
    table.Add(MSG_SEND_CHEST_PURCHASE, PurchaseChest);
    table.Add(MSG_SEND_CHOIN_PURCHASE, PurchaseCoins);
    table.Add(MSG_WATCH_VEDIO, WatchVideo);
    // Slots give the start order, so these six fall among those AddBattleFamily fills: 7 to 9 come
    // after its slot 5 and before its slot 12.
    table.AddListener(7, WalletPush);
    table.AddListener(8, OfferPush);
    table.AddListener(9, AchievementPush);
    table.AddListener(17, TournamentPush);
    table.AddListener(25, CardUpgradePush);
    // Slot 27 lies between 26 and 28, both taken by AddBattleFamily, and is stored at index 26.
    table.AddListener(27, ArenaPush);
}

}  // namespace mavrel
