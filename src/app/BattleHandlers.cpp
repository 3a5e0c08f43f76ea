// Battle replies and pushes: replies go to the head of the running match
// model's incoming list, pushes to its tail; the match hub does both.
#include "app/MainApp.h"
#include "app/MatchHub.h"
#include "app/Seam.h"

namespace mavrel {

void MainApp::HandlePlayerSpawnError(const CallbackValues&) {}

void MainApp::HandlePlayerSpawnSuccess(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnPlayerSpawnSuccess(v.At<PlayerSpawnInfo>(1));
}

void MainApp::HandlePlayerSaveError(const CallbackValues&) {}
void MainApp::HandlePlayerSaveSuccess(const CallbackValues&) {}

void MainApp::HandleCharacterDestroyedError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

void MainApp::HandleCharacterDestroyedSuccess(const CallbackValues&) {}

void MainApp::HandleTimeSyncError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

void MainApp::HandleTimeSyncSuccess(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

void MainApp::HandlePlayerSpawnReceived(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnPlayerSpawnReceived(v.At<PlayerSpawnInfo>(1));
}

void MainApp::HandlePlayerSpellReceived(const CallbackValues&) {}
void MainApp::HandlePlayerArenaChangedReceived(const CallbackValues&) {}

void MainApp::HandleStartGameReceived(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnStartGameReceived(v.At<GameStartStruct>(1));
}

void MainApp::HandleTimeSyncReceived(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->HandleTimeSyncReceived(v.At<std::int32_t>(1));
}

void MainApp::HandleCardUpgradeSuccess(const CallbackValues& v) {
    (void)v.At<UpgradeCardInfoStruct>(1);
}

void MainApp::HandleCardUpgradeError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    (void)v.At<bool>(2);
}

void MainApp::HandleBuySpellSuccess(const CallbackValues& v) {
    (void)v.At<std::int32_t>(1);
}

void MainApp::HandleBuySpellError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

void MainApp::HandleBuySaveCharSlotSuccess(const CallbackValues& v) {
    (void)v.At<std::int32_t>(1);
}

void MainApp::HandleBuySaveCharSlotError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
}

void MainApp::HandleSetCharacterToDefaultError(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    (void)v.At<std::string>(2);
}

}  // namespace mavrel
