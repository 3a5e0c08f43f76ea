// Progress and content: game settings, messages, arenas, characters,
// achievements, tournaments, and the pictures that go with them; tutorial
// steps; and the dormant table game, whose codes only type-test their values.
#include "app/MainApp.h"
#include "device/Clock.h"
#include "app/MatchHub.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "core/AppData.h"
#include "core/AppSettings.h"
#include "core/characters/CharacterUIManager.h"
#include "device/DataFolder.h"
#include "device/Log.h"
#include "match/tutorial/Tutorial.h"
#include "records/TutorialEventStruct.h"
#include "records/ZolviGameLevelStruct.h"

#include <algorithm>

namespace mavrel {

using C = CallbackMessages;

namespace {

const std::string kNoNetwork = "No Network Connection";
const std::string kPlatformText(AppData::PLATFORM);

// Without a login service the report is skipped quietly.
void ReportAchievement(const std::string& googleHash, bool showLocally) {
    if (auto* login = Seam<LoginOrchestration>::Instance())
        login->FireGoogleAchievement(googleHash, showLocally);
}

// Changes each entry with this id. An unknown id, or a list not yet received, leaves everything as
// it was.
void SetStatus(std::vector<AcheivementDetailInfoStruct>& list, const std::string& id,
               const char* status) {
    for (auto& entry : list) {
        if (entry.id == id)
            entry.status = status;
    }
}

}  // namespace

// Requests whose only failure is a text: without a network thread the error
// comes back at once.
#define MAVREL_POST_OR_FAIL(call, errorCode)   \
    do {                                       \
        if (CanPost())                         \
            m_jabber->call;                    \
        else                                   \
            Enqueue(C::errorCode, kNoNetwork); \
    } while (false)

// The error goes through the callback queue instead of being raised here, so a main-thread caller
// has returned before its error handler runs.
void MainApp::getGameStuff() {
    MAVREL_POST_OR_FAIL(getGameStuff(), MSG_GET_GAME_STUFF_ERROR);
}
void MainApp::getGameMessage() {
    MAVREL_POST_OR_FAIL(getGameMessage(), MSG_GET_GAME_MESSAGE_ERROR);
}
void MainApp::getArenaDetails() {
    MAVREL_POST_OR_FAIL(getArenaDetails(), MSG_GET_ARENA_ERROR);
}
void MainApp::getCharacterDetails() {
    MAVREL_POST_OR_FAIL(getCharacterDetails(), MSG_GET_CHAR_ERROR);
}
void MainApp::OnGetAchievementData() {
    MAVREL_POST_OR_FAIL(getAchievementData(), MSG_ACHIEVEMENT_DATA_ERROR);
}
void MainApp::GetTournamentList() {
    MAVREL_POST_OR_FAIL(GetTournamentData(), MSG_GET_TOURNAMENT_ERROR);
}
void MainApp::OnClaimAchievmant(const std::string& id) {
    MAVREL_POST_OR_FAIL(getClaimAchievement(id, kPlatformText, AppData::VERSION()),
                        MSG_CLAIM_ACHIEVEMENT_ERROR);
}
void MainApp::notifyTutorialEnd() {
    MAVREL_POST_OR_FAIL(getTutorialEnd(), MSG_GET_TUTORIAL_END_ERROR);
}

#undef MAVREL_POST_OR_FAIL

// Brings one picture into its cache file and raises the kind's event once the file is written. The
// event value is handed back unchanged, so the caller chooses how a screen finds the picture:
// arenas pass their id, messages and rules a position in their list.
void MainApp::FetchContentPicture(PictureKind kind, const std::string& key, const std::string& url,
                                  std::int32_t eventValue) {
    // Indexed by the number of the kind, so the names must stay in the order of PictureKind; a new
    // kind needs a name here as well as a case in both switches.
    static constexpr const char* kNames[] = {"arena", "message", "rule", "promotion"};
    const std::string folder = [kind] {
        switch (kind) {
            case PictureKind::Arena:
                return AppData::ARENA_DIRECTORY();
            case PictureKind::Message:
                return AppData::MESSAGE_DIRECTORY();
            case PictureKind::Rule:
                return AppData::TOURNAMENT_RULE();
            case PictureKind::Promotion:
                break;
        }
        // Promotion pictures have no folder of their own and go straight into the data folder.
        return DataFolder::Path().string();
    }();
    const auto file = PictureCache::File(folder, key);
    // The setting that remembers which address a file came from: arena 7 gives "picture.arena.7".
    const std::string sourceKey =
        std::string("picture.") + kNames[static_cast<int>(kind)] + "." + key;
    // No event is raised on this path. A screen that needs a picture already on disk has to look
    // for the file itself.
    if (url.empty() || PictureCache::IsCurrent(file, sourceKey, url))
        return;
    // The values are captured as copies, because key and url are references that may be gone when
    // the bytes arrive.
    pictures_.Fetch(
        *this, url,
        [this, kind, file, sourceKey, url, eventValue](std::optional<PictureCache::Bytes> bytes) {
            // A failed download or write leaves the source unrecorded and raises nothing, so the
            // file is not taken for the picture at the new address.
            if (!bytes || !PictureCache::Write(file, *bytes))
                return;
            // Recorded only after the write. The other way round, a failed write would leave the
            // old file marked as the new picture.
            PictureCache::SetSource(sourceKey, url);
            switch (kind) {
                case PictureKind::Arena:
                    OnArenaImageDownload.Raise(eventValue);
                    break;
                case PictureKind::Message:
                    OnMsgImageDownload.Raise(eventValue);
                    break;
                case PictureKind::Rule:
                    OnRuleImageDownload.Raise(eventValue);
                    break;
                case PictureKind::Promotion:
                    break;
            }
        });
}

void MainApp::HandleTournamentInfo(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->onTournamentInfoReceived(v.At<TournamentInfoStruct>(1));
}

void MainApp::HandleButtonOrderReceived(const CallbackValues& v) {
    buttonOrder_ = v.At<std::vector<ZolviGameButtonsOrderStruct>>(1);
}

// Fresh completions are reported with the local display on; the full list in
// HandleAchieveCompSuccess reports with it off, so old achievements are not announced again.
void MainApp::HandleAchivementCompUpdate(const CallbackValues& v) {
    const auto& list = v.At<std::vector<CompleteAchievementInfoStruct>>(1);
    for (const auto& done : list) {
        ReportAchievement(done.googleHash, true);
        SetStatus(AchievemenatData, done.id, "unlocked");
    }
    OnAchievementCompleteReceived.Raise(list);
}

void MainApp::HandleAchieveCompError(const CallbackValues& v) {
    OnAchieveCompError.Raise(v.At<std::string>(1));
}

void MainApp::HandleAchieveCompSuccess(const CallbackValues& v) {
    const auto& list = v.At<std::vector<AcheivementDetailInfoStruct>>(1);
    // The stored list is replaced, not merged, so entries missing from the new reply disappear.
    AchievemenatData.clear();
    for (const auto& entry : list) {
        AchievemenatData.push_back(entry);
        // Any status but "locked" counts as earned, "claimed" included, and is reported again each
        // time the list arrives.
        if (entry.status != "locked")
            ReportAchievement(entry.googleHash, false);
    }
    OnAchieveCompSuccess.Raise(list);
}

void MainApp::HandleClaimAchieveSuccess(const CallbackValues& v) {
    const auto& id = v.At<std::string>(1);
    // The new balance is optional. With 40 gems held, a reply of 55 sets and raises 55, and a
    // reply without a number leaves and raises 40. With neither a number nor a user the event
    // carries 0.
    const auto& gems = v.At<std::optional<std::int64_t>>(2);
    if (m_currentUser && gems)
        m_currentUser->SetGems(*gems);
    // Changed before the event, so a subscriber that reads the stored list finds the achievement
    // claimed.
    SetStatus(AchievemenatData, id, "claimed");
    OnClaimAchieveSuccess.Raise(id, gems.value_or(m_currentUser ? m_currentUser->Gems() : 0));
}

void MainApp::HandleClaimAchieveError(const CallbackValues& v) {
    OnClaimAchieveError.Raise(v.At<std::string>(1));
}

void MainApp::HandleLevelListSuccess(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnGetZolviGameLevelsListSuccess(v.At<std::vector<ZolviGameLevelStruct>>(1));
}

void MainApp::HandleLevelListError(const CallbackValues& v) {
    if (auto* hub = Hub())
        hub->OnGetZolviGameLevelsListError(v.At<std::string>(1));
}

void MainApp::HandleGetCharSuccess(const CallbackValues& v) {
    const auto& list = v.At<std::vector<ZolviGameCharacterDetailsStruct>>(1);
    const auto& bundle = v.At<std::string>(2);
    std::vector<CharacterRecord> records;
    records.reserve(list.size());
    // Each character gets a shared copy of its own, since the received list belongs to the queued
    // item and does not outlive it.
    for (const auto& character : list)
        records.push_back(std::make_shared<ZolviGameCharacterDetailsStruct>(character));
    CharacterUIManager::Instance().SetCharacterDetails(std::move(records), bundle);
    // Reported after the details are installed, so whatever this loading step lets run can already
    // use them.
    AdvanceLoading(LoadingStep::CharacterDetails);
}

void MainApp::HandleGetArenaSuccess(const CallbackValues& v) {
    arenaDetail = v.At<std::vector<GetArenaDetailStruct>>(1);
    // The id serves as both file key and event value, so a screen can match a finished picture to
    // its arena whatever order the downloads end in.
    for (const auto& arena : arenaDetail)
        FetchContentPicture(PictureKind::Arena, std::to_string(arena.id), arena.imgUrl, arena.id);
    OnGetArenaSuccess.Raise(arenaDetail);
}

void MainApp::HandleGetGameStuffSuccess(const CallbackValues& v) {
    m_gameStuffData = v.At<GameStuffData>(1);
    AdvanceLoading(LoadingStep::GameStuff);
    auto& settings = AppSettings::Instance();
    // Three cases in order of precedence: a received table clears the link, a link already set is
    // kept, and only an empty one takes the server's start link.
    if (tableReceivedId_)
        settings.SetDeepLink("");
    else if (settings.DeepLink().empty())
        settings.SetDeepLink(m_gameStuffData->appStartDeepLink);
    if (tutorial_)
        tutorial_->setTutorialEvents(m_gameStuffData->tutorialData);
    // Raised last, when the deep link and a running tutorial already have the new data.
    OnGameStuffSuccess.Raise(*m_gameStuffData);
}

void MainApp::HandleGetGameStuffError(const CallbackValues& v) {
    OnGameStuffError.Raise(v.At<std::string>(1));
}

void MainApp::HandleGetGameMessageSuccess(const CallbackValues& v) {
    m_gameMessageData = v.At<GetGameMessageStruct>(1);
    gameMessagesReceivedAt_ = Clock::Get().WallNow();
    // Starts again from 0 and keeps the highest id, as the list need not be sorted: ids 3, 9, 5
    // give 9, and an empty list gives 0.
    lastMszId = 0;
    for (const auto& message : m_gameMessageData.getGameMsz)
        lastMszId = std::max(lastMszId, message.id);
    // The position advances for each message, also one without a picture, so the event value is
    // the message's index in the list: the third message always gives 2.
    std::int32_t position = 0;
    for (const auto& message : m_gameMessageData.getGameMsz)
        FetchContentPicture(PictureKind::Message, std::to_string(message.id), message.imageUrl,
                            position++);
}

// The scripted first battle's steps go to the running match in the order
// they were queued, like the server's pushes.
void MainApp::HandleTutorialStep(const CallbackValues& v) {
    auto* hub = Hub();
    if (hub == nullptr)
        return;
    const TutorialEventStruct step = v.At<TutorialEventStruct>(1);
    // One handler serves all the tutorial codes, and their value has the same type, so only the
    // queued code tells which step is meant.
    switch (v.CodeAs<CallbackMessages>()) {
        case C::MSG_SHOW_WELCOME_NOTE_TUTORIAL:
            hub->OnShowWelcomNoteTutorial(step);
            break;
        case C::MSG_SHOW_TUTORIAL_AIM:
            hub->OnShowTutorialAim(step);
            break;
        case C::MSG_SHOW_TUTORIAL_OPEN_CARDS:
            hub->OnShowTutorialOpenCard(step);
            break;
        case C::MSG_SHOW_TUTORIAL_SELECT_CARDS:
            hub->OnShowTutorialSelectCard(step);
            break;
        case C::MSG_SHOW_TUTORIAL_SPELL:
            hub->OnShowTutorialSpellLearn(step);
            break;
        case C::MSG_SHOW_TUTORIAL_END:
            hub->OnShowTutorialEnd(step);
            break;
        default:
            break;
    }
}

void MainApp::HandleTournamentSuccessReceived(const CallbackValues& v) {
    tournamentInfo_ = v.At<std::shared_ptr<TournamentStruct>>(1);
    if (tournamentInfo_) {
        // The switch and its reason are kept by the controller and copied into each new record, so
        // readers of the record need not ask the controller.
        tournamentInfo_->isTournamentEnable = isTournamentEnabled;
        tournamentInfo_->tournamentDisableReason = tournamentDisableReason;
        for (const auto& tournament : *tournamentInfo_) {
            // Starts again for each tournament: two with 2 and 3 rules give 0, 1 and then 0, 1, 2.
            // The event value alone does not say which tournament a rule belongs to.
            std::int32_t position = 0;
            for (const auto& rule : tournament->ruleList)
                FetchContentPicture(PictureKind::Rule, rule.id, rule.imgUrl, position++);
        }
    }
    // An empty record advances loading too; the reply itself is what the step waits for.
    AdvanceLoading(LoadingStep::Tournaments);
}

void MainApp::HandleTournamentErrorReceived(const CallbackValues& v) {
    (void)v.At<std::string>(1);
    // A failed list completes the same step as a good one, so loading is not held up by
    // tournaments.
    AdvanceLoading(LoadingStep::Tournaments);
}

void MainApp::HandleDormantTableGame(const CallbackValues&) {}

}  // namespace mavrel
