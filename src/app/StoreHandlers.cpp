// Chests, store products, receipts and purchases, the leaderboard, the
// wallet push, admin messages, promotions and predefined chat messages.
// Most records of this area arrive with its request family; their handlers
// stay thin until then.
#include "app/MainApp.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "device/Log.h"

namespace mavrel {

void MainApp::HandleChestInfoSuccess(const CallbackValues&) {
    AdvanceLoading(LoadingStep::ChestInfo);
}

void MainApp::ProcessOpenCharResult(const CallbackValues&) {}

void MainApp::HandleOpenChestError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    (void)v.At<bool>(2);
    HideWaitingOverlay();
}

void MainApp::HandleStartUnlockSuccess(const CallbackValues& v) {
    OnUnlockingChestSuccess.Raise(v.At<std::string>(1));
}

void MainApp::HandleInAppProducts(const CallbackValues&) {
    AdvanceLoading(LoadingStep::ProductList);
}

void MainApp::HandleCharacterPurchaseSuccess(const CallbackValues&) {
    HideWaitingOverlay();
}

void MainApp::HandleCharacterPurchaseError(const CallbackValues&) {
    HideWaitingOverlay();
}

void MainApp::HandleChestPurchaseSuccess(const CallbackValues&) {
    HideWaitingOverlay();
}

void MainApp::HandleChestPurchaseError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    const bool buyGems = v.At<bool>(2);
    HideWaitingOverlay();
    OnHandlePurchaseChestError.Raise(text, buyGems);
}

void MainApp::HandleCoinPurchaseSuccess(const CallbackValues&) {
    HideWaitingOverlay();
}

void MainApp::HandleCoinPurchaseError(const CallbackValues&) {
    HideWaitingOverlay();
}

void MainApp::HandleWatchVedioError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

void MainApp::HandlePaymentSuccess(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

void MainApp::HandlePaymentError(const CallbackValues& v) {
    (void)v.At<std::string>(3);
}

void MainApp::HandleOfferReceived(const CallbackValues&) {
    Log::Error("       MSG_OFFER_RECEIVED        ");
}

void MainApp::HandleLeaderBoardSuccess(const CallbackValues&) {}

void MainApp::HandleLeaderBoardError(const CallbackValues& v) {
    OnLeaderBoardError.Raise(v.At<std::string>(1));
}

void MainApp::HandleUpdateLB(const CallbackValues& v) {
    (void)v.At<bool>(1);
}

void MainApp::HandlePlayerLeaderBoardInfo(const CallbackValues& v) {
    (void)v.At<PlayerTableInfo>(1);
}

void MainApp::HandlePlayerMoneyUpdate(const CallbackValues&) {
    Log::Error("       MSG_PLAYER_MONEY_UPDATE_RECEIVED        ");
    AdvanceLoading(LoadingStep::Wallet);
}

void MainApp::HandleAdminMessage(const CallbackValues&) {}

void MainApp::HandlePdmsList(const CallbackValues& v) {
    pdmList_ = v.At<std::vector<GetPdmDataStruct>>(1);
}

void MainApp::HandlePdmsListError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    pdmList_.clear();
}

void MainApp::HandlePromotionGamesSuccess(const CallbackValues& v) {
    (void)v.At<std::vector<PromotionalGame>>(1);
}

void MainApp::HandlePromotionGamesError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

}  // namespace mavrel
