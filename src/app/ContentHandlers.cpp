// Progress and content: game settings, messages, arenas, characters,
// achievements, tournaments, tutorial steps; and the dormant table game,
// whose codes only type-test their values.
#include "app/MainApp.h"

namespace mavrel {

void MainApp::HandleTournamentInfo(const CallbackValues&) {}
void MainApp::HandleButtonOrderReceived(const CallbackValues&) {}
void MainApp::HandleAchivementCompUpdate(const CallbackValues&) {}

void MainApp::HandleAchieveCompError(const CallbackValues& v) {
    OnAchieveCompError.Raise(v.At<std::string>(1));
}

void MainApp::HandleAchieveCompSuccess(const CallbackValues&) {}

void MainApp::HandleClaimAchieveSuccess(const CallbackValues& v) {
    OnClaimAchieveSuccess.Raise(v.At<std::string>(1), v.At<std::int64_t>(2));
}

void MainApp::HandleClaimAchieveError(const CallbackValues& v) {
    OnClaimAchieveError.Raise(v.At<std::string>(1));
}

void MainApp::HandleLevelListSuccess(const CallbackValues&) {}
void MainApp::HandleLevelListError(const CallbackValues&) {}

void MainApp::HandleGetCharSuccess(const CallbackValues& v) {
    (void)v.At<std::vector<ZolviGameCharacterDetailsStruct>>(1);
    (void)v.At<std::string>(2);
    AdvanceLoading(LoadingStep::CharacterDetails);
}

void MainApp::HandleGetArenaSuccess(const CallbackValues&) {}

void MainApp::HandleGetGameStuffSuccess(const CallbackValues&) {
    AdvanceLoading(LoadingStep::GameStuff);
}

void MainApp::HandleGetGameStuffError(const CallbackValues& v) {
    OnGameStuffError.Raise(v.At<std::string>(1));
}

void MainApp::HandleGetGameMessageSuccess(const CallbackValues&) {}
void MainApp::HandleTutorialStep(const CallbackValues&) {}

void MainApp::HandleTournamentSuccessReceived(const CallbackValues& v) {
    tournamentInfo_ = v.At<std::shared_ptr<TournamentStruct>>(1);
    AdvanceLoading(LoadingStep::Tournaments);
}

void MainApp::HandleTournamentErrorReceived(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    AdvanceLoading(LoadingStep::Tournaments);
}

void MainApp::HandleDormantTableGame(const CallbackValues&) {}

}  // namespace mavrel
