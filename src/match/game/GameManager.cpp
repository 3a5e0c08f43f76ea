/*
 * Connects a LaneBattle simulation to the scene around it: the match model, the screen, the shell,
 * sound and the unit views. Update drives it by frames: START applies the table, RUNNING and PAUSE
 * advance the battle and then draw from it, and a pending resync takes a frame for itself. A tap
 * goes from Building through OnMyPlayerPlaced to the server and leaves a local ghost. The battle
 * answers through callbacks that keep the view maps, keyed by card id, in step. Exceptions from a
 * frame, an echo or a tick push end in Fail, which asks for the table again.
 */
#include "match/game/GameManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <stdexcept>

#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/AppShell.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/characters/CharacterUIManager.h"
#include "core/format/NumberText.h"
#include "core/media/AudioManager.h"
#include "device/DataFolder.h"
#include "device/Log.h"
#include "device/SafeName.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "match/session/AppDelegate.h"
#include "match/session/ZolviDemoGame.h"
#include "match/session/ZolviGamePlayer.h"
#include "records/CharacterModel.h"

namespace mavrel {

// Points to the manager constructed or enabled last and owns nothing. Disable clears it only while
// it still names the manager being disabled, so a new scene's manager survives the end of the old
// one.
GameManager* GameManager::instance_ = nullptr;

namespace {
// A start tick no battle reaches.
constexpr std::int32_t kGhostStartTick = std::numeric_limits<std::int32_t>::max();
// How long the flash where a character appeared stays.
constexpr std::int64_t kSpawnFlashMs = 2500;
}  // namespace

namespace {

std::string BareAddress(const ZolviGamePlayer& player) {
    if (player.contact && player.contact->FriendJid()) {
        return player.contact->FriendJid()->BareJid().Str();
    }
    return {};
}

// Gives the playerId of my ghosts, in the same bare form that SideOf gives both sides. Empty
// without a session, a user or an address.
std::string OwnBareAddress() {
    CurrentSession* session = CurrentSession::Instance();
    CurrentUser* user = session != nullptr ? session->GetCurrentUser() : nullptr;
    if (user == nullptr || !user->FriendJid()) {
        return {};
    }
    return user->FriendJid()->BareJid().Str();
}

// Copies the lists, so resetAllCharactersInfo can edit the battle's definitions while the model's
// player stays as it was. The index set here is replaced in setupFrom by the model's seat number.
BattleSide SideOf(const ZolviGamePlayer& player) {
    BattleSide side;
    side.playerId = BareAddress(player);
    side.m_index = player.m_index;
    side.score = player.score;
    side.deadCharCount = player.deadCharCount;
    side.DeadCharacterId = player.DeadCharacterId;
    side.savedCharacterList = player.savedCharacterList;
    side.allAvailableCharacterList = player.allAvailableCharacterList;
    return side;
}

}  // namespace

// battle_ is built from services_, not from the moved-from parameter, so services_ has to be
// declared before battle_. The battle also receives `this` while the manager is still under
// construction and must not call back through it yet. Event subscriptions are left to Enable.
GameManager::GameManager(Services services)
    : services_(std::move(services)),
      battle_(LaneBattle::Services{services_.clock, this, services_.timer, this,
                                   [](const std::string& id) {
                                       CurrentSession* s = CurrentSession::Instance();
                                       return s != nullptr && s->isCurrentUser(id);
                                   }}) {
    instance_ = this;
    Seam<GameViewBattle>::Register(this);
}

// The flush comes before Disable and while battle_ is still alive, because its entries leave
// through Upload. Its exceptions are caught here, since one that left a destructor would end the
// program.
GameManager::~GameManager() {
    try {
        flushStateLog();
    } catch (const std::exception& e) {
        Log::Errorf("battle: the last log entries could not be sent: {}", e.what());
    }
    Disable();
}

// A repeated call registers the manager again but adds no handlers while unsubscribe_ is filled; a
// second set would run everything twice. Without an app or a logged-in user just the registration
// happens, and a later call can still subscribe.
void GameManager::Enable() {
    instance_ = this;
    Seam<GameViewBattle>::Register(this);
    MainApp* app = MainApp::m_mainApp;
    if (!unsubscribe_.empty() || app == nullptr || !app->GetCurrentUserPtr()) {
        return;
    }
    // The user is held while subscribed: a new login may replace it.
    std::shared_ptr<CurrentUser> user = app->GetCurrentUserPtr();
    const auto changed = user->PropertyChanged.Add([this](const Friend&, std::string_view) {
        if (GamePlayUI* screen = ui()) {
            screen->updateCurrentUserInfo();
        }
    });
    unsubscribe_.push_back([user, changed] { user->PropertyChanged.Remove(changed); });
    const auto arena = app->OnArenaImageDownload.Add(
        [this](std::int32_t) { setArenaImage(arenaId_); });  // our own arena, whichever came
    // The app pointer is raw and may be stale when Disable runs, so it is compared with the
    // current app before it is used.
    unsubscribe_.push_back([app, arena] {
        if (MainApp::m_mainApp == app) {
            app->OnArenaImageDownload.Remove(arena);
        }
    });
    if (auto* hub = dynamic_cast<AppDelegate*>(app->getAppDelegate())) {
        const auto left = hub->OnOpponentLeft.Add(
            [this](const std::string& message) { UpdateResultScreen(message); });
        // The app and its delegate may both have been replaced. The app is checked first because
        // the delegate is read through it.
        unsubscribe_.push_back([app, hub, left] {
            if (MainApp::m_mainApp == app && app->getAppDelegate() == hub) {
                hub->OnOpponentLeft.Remove(left);
            }
        });
    }
}

// Runs the stored removers, which keeps handlers that captured `this` from being called after the
// manager is gone. The emptied list lets Enable subscribe again.
void GameManager::Disable() {
    for (auto& remove : unsubscribe_) {
        remove();
    }
    unsubscribe_.clear();
    if (instance_ == this) {
        instance_ = nullptr;
    }
    if (Seam<GameViewBattle>::Instance() == this) {
        Seam<GameViewBattle>::Register(nullptr);
    }
}

void GameManager::Start() {
    if (services_.shell != nullptr) {
        services_.shell->disableMavrelSceneSync();
        services_.shell->DeactivateMatchMakingPanel();
    }
}

// A screen given in the services wins over the registered one. The result may be null; callers
// then skip the screen's part and the battle goes on.
GamePlayUI* GameManager::ui() const {
    return services_.ui != nullptr ? services_.ui : Seam<GamePlayUI>::Instance();
}

std::int64_t GameManager::nowMs() const {
    return (services_.clock != nullptr ? *services_.clock : Clock::Get()).SteadyMs();
}

std::shared_ptr<ZolviDemoGame> GameManager::game() const {
    return services_.game ? services_.game() : ZolviDemoGame::getInstance();
}

bool GameManager::isMe(const std::string& playerId) const {
    CurrentSession* s = CurrentSession::Instance();
    return s != nullptr && s->isCurrentUser(playerId);
}

// The array holds pointers, so the returned reference stays valid when more buildings are added.
Building& GameManager::AddBuilding(std::int32_t id, DirectionEnum direction, float x, float z) {
    buildingArray.push_back(std::make_unique<Building>(*this, id, direction, x, z));
    return *buildingArray.back();
}

const Building* GameManager::buildingById(std::int32_t id) const {
    const Building* found = nullptr;
    for (const auto& b : buildingArray) {
        if (b->Id == id) {
            found = b.get();  // the last of that id wins
        }
    }
    return found;
}

// Common end of a failed frame, echo or tick push: the battle may be half updated, so it is not
// mended here but a new table is asked for. placing_ is cleared because the exception skipped the
// line that does so, and the record it points to may be gone.
void GameManager::Fail(const char* where, const std::exception* error) {
    placing_ = nullptr;
    Log::Errorf("battle: {} failed ({}); joining the table again", where,
                error != nullptr ? error->what() : "unknown error");
    OnRejoinRequired();
}

// Drops a pending resync, as the model it would reconcile with is to be replaced. rejoinAsked_
// holds back further requests, so a frame that fails again and again asks once; setTableInfo
// clears it when it applies a table. Without a shell nothing is asked and the flag stays clear.
void GameManager::OnRejoinRequired() {
    isResynRequired = false;
    if (rejoinAsked_ || services_.shell == nullptr) {
        return;
    }
    rejoinAsked_ = true;  // once per table snapshot
    services_.shell->RejoinTable(tableId_);
}

void GameManager::Update() {
    const std::shared_ptr<ZolviDemoGame> model = game();
    try {
        if (isResynRequired) {
            // Cleared before the work, so an exception does not make the following frames repeat
            // the same resync; Fail asks for a new table instead.
            isResynRequired = false;
            std::vector<PlayerSpawnInfo> replay;
            if (model) {
                for (const auto& p : {model->myPlayer(), model->OpponentPlayer()}) {
                    if (p) {
                        replay.insert(replay.end(),
                                      p->allPlayerSpawnedSinceTableInfoReceivedList.begin(),
                                      p->allPlayerSpawnedSinceTableInfoReceivedList.end());
                    }
                }
                // My deploys were added first and the sort is stable, so within one tick mine stay
                // in front: mine at 5 and 9 and an opponent's at 5 replay as mine 5, theirs 5,
                // mine 9.
                std::stable_sort(replay.begin(), replay.end(), [](const auto& a, const auto& b) {
                    return a.dtCount < b.dtCount;
                });
                battle_.setPlayerAccordingToTable(model->currnetActiveCharacterList, replay);
            }
            // The resync takes the place of this frame's simulation and drawing, and is used up
            // even when there is no model.
            return;
        }
        GamePlayUI* screen = ui();
        switch (battle_.gameState()) {
            case GameState::START:
                // The table waits until every slot of the screen has started.
                if (screen != nullptr && !screen->IsUIReady()) {
                    break;
                }
                // While the battle stays in START this runs again next frame, which is how a table
                // whose players are not there yet gets applied later. In the rematch state the
                // model's table is left alone, and the screen shows the opponent with the starting
                // timer off.
                if (model && model->getGameState() != ZolviGameState::GAMESTATE_GAME_REMATCH) {
                    setTableInfo(model, true);
                    removeServerSyncFile(model->getTableId());
                } else if (screen != nullptr) {
                    screen->setGameStartingTimer(false);
                    screen->setPlayerInfo(opponentGameInfo);
                }
                break;
            case GameState::READY:
                if (screen != nullptr) {
                    screen->setGameStartingTimer(true);
                }
                break;
            case GameState::RUNNING:
            case GameState::PAUSE:
                // Steps the battle first, so that the score, units and screen below show this
                // frame's result and not the one before.
                battle_.Frame();
                // A roll-back restores older scores without a score event.
                if (m_GameInfo && (m_GameInfo->FinalScore != battle_.me().FinalScore ||
                                   (opponentGameInfo && opponentGameInfo->FinalScore !=
                                                            battle_.opponent().FinalScore))) {
                    refreshScore();
                }
                drawUnits();
                if (screen != nullptr) {
                    screen->m_update();
                }
                break;
            case GameState::RESULT:
                // The battle stands still; its clock decides when the end's
                // log may leave.
                battle_.Frame();
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        Fail("the frame", &e);
    } catch (...) {
        Fail("the frame", nullptr);
    }
}

void GameManager::removeServerSyncFile(const std::string& tableId) {
    // An older client kept the server's ticks of a table in this file; a
    // battle of that table starts without it. The table id is outside text:
    // its safe form keeps the name inside the data folder.
    const std::filesystem::path path =
        DataFolder::Path() / ("serverSync" + safe_name::ForFile(tableId) + ".txt");
    std::error_code ec;
    // A file that does not exist is no error for remove: it returns false and leaves ec clear, so
    // the log speaks just of real failures.
    if (std::filesystem::remove(path, ec); ec) {
        Log::Errorf("battle: the old sync file could not be removed: {}", ec.message());
    }
}

// Both players must be present, as they are dereferenced unchecked; setTableInfo tests them before
// it calls this.
BattleSetup GameManager::setupFrom(const ZolviDemoGame& model) const {
    BattleSetup setup;
    setup.deltaTime = model.deltaTime_;
    setup.startDT = model.startDT;
    // Zero counts as not given and leaves the default of BattleSetup in place.
    if (model.allowed_score_diff_for_gameover != 0) {
        setup.allowedScoreDiffForGameOver = model.allowed_score_diff_for_gameover;
    }
    setup.max_simulation_time_diff = model.max_simulation_time_diff;
    setup.allowed_dt_diff = model.allowed_dt_diff;
    setup.sync_time_for_delay = model.sync_time_for_delay;
    setup.fight_distance = model.fight_distance;
    setup.cameraAngle = model.cameraAngle;
    setup.tutorial = model.getGameState() == ZolviGameState::GAMESTATE_TUTORIAL;
    setup.me = SideOf(*model.myPlayer());
    setup.opponent = SideOf(*model.OpponentPlayer());
    // The model's seat numbers replace those SideOf copied from the players. New card ids are
    // built from the battle's m_index, and setTableInfo takes them apart with the same seat.
    setup.me.m_index = model.getMyIndex();
    setup.opponent.m_index = model.opponentIndex;
    setup.characterList = model.currnetActiveCharacterList;
    return setup;
}

// Has to run before ApplyTable: it builds the looks that OnUnitPlaced reads, and it edits the
// definitions the battle is about to receive.
void GameManager::resetAllCharactersInfo(BattleSetup& setup) {
    // The model's definitions stay as the table gave them: the battle works
    // on its copy, so a table applied again finds the same hand types.
    specialCharacters_.clear();
    myLooks_.clear();
    opponentLooks_.clear();
    std::int32_t largest = 0;
    for (playerInfo& def : setup.me.allAvailableCharacterList) {
        largest = std::max(largest, def.health);
        myLooks_[def.elementId] = prepareLook(def, true);
        if (def.combination.empty()) {
            continue;
        }
        SpecialCharacterCardStruct special;
        special.characterId = def.elementId;
        special.cardIndexList = def.combination;
        // Descending order gives equal sets of cards one form: {3, 9, 5} and {5, 3, 9} both become
        // {9, 5, 3} and can be compared element by element.
        for (auto& triple : special.cardIndexList) {
            std::sort(triple.begin(), triple.end(), std::greater<>());
        }
        special.handType = def.handTypeAllowed;
        specialCharacters_.push_back(std::move(special));
        // Blanked after special.handType has taken the value, so from here on the hand type of a
        // special character is found in specialCharacters_ alone. Swapping these steps would lose
        // it.
        def.handTypeAllowed = HandType::Nothing;
    }
    for (const playerInfo& def : setup.opponent.allAvailableCharacterList) {
        largest = std::max(largest, def.health);
        opponentLooks_[def.elementId] = prepareLook(def, false);
    }
    // Integer division of the largest health on either side: 250 gives 25 per dot, and so does
    // 259. One value for both sides keeps their health displays comparable.
    singleHealthDotValue_ = largest / 10;
}

// Stops at the first source that is enough. No catalogue gives an empty look, a model in the
// catalogue settles it, and otherwise the name, face and model text are gathered one by one from
// the catalogue and the engine's resources. An empty modelName is allowed; OnUnitPlaced then uses
// "Character".
GameManager::CharacterLook GameManager::prepareLook(const playerInfo& def, bool isMe) const {
    CharacterLook look;
    CharacterUIManager* catalogue = nullptr;
    try {
        catalogue = CharacterUIManager::Find();
    } catch (const std::logic_error&) {
        // A battle driven without an engine has no catalogue to draw from.
    }
    if (catalogue == nullptr)
        return look;
    look.playerModel = catalogue->getCharacterModel(def.elementId);
    look.playerSprite = catalogue->GetCharacterImage(def.elementId);
    if (look.playerModel != nullptr) {
        look.modelName = look.playerModel->name;
        return look;
    }
    look.modelName = catalogue->getModelName(def.elementId);
    if (look.modelName.empty()) {
        // Told, not thrown: the shell's exception handler resyncs a battle
        // it thinks half-updated, and a missing model leaves nothing so.
        Log::Infof("no model for character {} ({}); it takes the first one's", def.elementId,
                   def.characterName);
        look.modelName = catalogue->getModelName(1);
    }
    auto& resources = catalogue->GetEngine().GetResources();
    // The opponent's face always comes with its model; mine only when the
    // catalogue had no picture of its own.
    if (!isMe || look.playerSprite == nullptr || look.playerSprite == AppShell::DefaultImage())
        if (auto sprite = resources.GetSprite(std::string(CharacterUIManager::kFaceSpriteFolder) +
                                              look.modelName))
            look.playerSprite = sprite;
    // When the resources have no such text, playerModel stays null while modelName is still set,
    // so a look can have a name without a model.
    if (auto data =
            resources.GetText(std::string(CharacterUIManager::kModelFolder) + look.modelName))
        look.playerModel =
            std::make_shared<const CharacterModel>(CharacterModel{look.modelName, *data});
    return look;
}

// The pointer leads into a map that resetAllCharactersInfo clears, so it is for immediate use and
// not for keeping. Null means the applied table has no definition of this element on that side.
const GameManager::CharacterLook* GameManager::lookOf(std::int32_t elementId, bool isMe) const {
    const auto& looks = isMe ? myLooks_ : opponentLooks_;
    auto it = looks.find(elementId);
    return it != looks.end() ? &it->second : nullptr;
}

std::shared_ptr<engine::Sprite> GameManager::getPlayerSpriteByType(std::int32_t id) const {
    const CharacterLook* look = lookOf(id, true);
    return look != nullptr ? look->playerSprite : nullptr;
}

// Applies the model's table while the battle is in START; in other states a call does nothing.
// Both players are required because setupFrom and the copies below dereference them. The order
// inside matters: looks and player copies first, then the battle, then the card counter, and last
// reSyncGameState, which may start the battle.
void GameManager::setTableInfo(const std::shared_ptr<ZolviDemoGame>& model, bool fromStartState) {
    if (!model || !model->myPlayer() || !model->OpponentPlayer() || !fromStartState ||
        battle_.gameState() != GameState::START) {
        return;
    }
    if (services_.shell != nullptr) {
        services_.shell->DeactivateMatchMakingPanel();
    }
    arenaId_ = model->arenaId;
    setArenaImage(arenaId_);
    try {
        tableId_ = model->getTableId();
        // A new snapshot may need a rejoin of its own, so the limit of one request in
        // OnRejoinRequired starts afresh.
        rejoinAsked_ = false;
        BattleSetup setup = setupFrom(*model);
        resetAllCharactersInfo(setup);
        // Scores and saved characters change in these copies during the battle, while the model's
        // players stay untouched. They must exist before reSyncGameState, because startTimeNow
        // returns at once without m_GameInfo.
        m_GameInfo = model->myPlayer()->copy();
        opponentGameInfo = model->OpponentPlayer()->copy();
        m_GameInfo->m_index = model->getMyIndex();
        opponentGameInfo->m_index = model->opponentIndex;
        rotateCamera(model->cameraAngle);
        if (ui() != nullptr) {
            ui()->setMaxGameTimer(model->totalGameTimer);
        }
        battle_.ApplyTable(setup);
        // Comes after ApplyTable, which gives the battle the table that my direction depends on;
        // earlier the buildings could be compared with an outdated side.
        for (const auto& b : buildingArray) {
            b->shown = b->directionEnum == battle_.myDirection();
        }
        // The counter goes on from the highest of: the cards the table knows
        // of, the seat's last card, every own card seen on the field. A rejoin
        // that reused an id would have the server refuse the deploy.
        const std::int32_t seat = model->getMyIndex();
        // With 4 dead and 3 active characters this starts at 7. In seat 2 a last card of 2012
        // lifts it to 12, and the next deploy takes 13.
        std::int32_t counter = m_GameInfo->deadCharCount +
                               static_cast<std::int32_t>(model->currnetActiveCharacterList.size());
        counter =
            std::max(counter, getCountFromUniqueCardId(m_GameInfo->getPlayerLastCardId(), seat));
        lastSpawnedElementId_ = 0;
        for (const PlayerSpawnInfo& r : model->currnetActiveCharacterList) {
            if (isMe(r.playerId)) {
                counter = std::max(counter, getCountFromUniqueCardId(getCardId(r.cardId), seat));
                // The last own record in the list with a positive spawn time decides.
                if (r.spawnTime > 0) {
                    lastSpawnedElementId_ = r.elementId;
                }
            }
        }
        // Raised and not simply set, so a snapshot that knows fewer cards than were already sent
        // from here cannot bring a used number back.
        tempcounter = std::max(tempcounter, counter);
        reSyncGameState(model);
        // A battle taken up under way (a rejoin) gets no start message of
        // its own: its start panel closes and the cards take taps now.
        if (battle_.gameState() == GameState::RUNNING && battle_.lastSimulationDT() != 0 &&
            !setup.tutorial && ui() != nullptr) {
            ui()->deactivetaGameStartingText();
            ui()->StartTime(battle_.dtMilliLong());
        }
        calculateTotalScore();
        if (ui() != nullptr) {
            ui()->Initialize(model->cardsUnlockedAtStart, m_GameInfo->spellAvailable,
                             m_GameInfo->savedCharacterList, model->cardUsed,
                             m_GameInfo->playerMessageAtStartInfo);
        }
    } catch (const std::exception& e) {
        // No rejoin is asked for here. If the battle is still in START, the next Update tries the
        // table again.
        Log::Errorf("battle: the table could not be applied: {}", e.what());
    }
}

void GameManager::reSyncGameState(const std::shared_ptr<ZolviDemoGame>& model) {
    switch (model->getGameState()) {
        case ZolviGameState::GAMESTATE_GAME_RUNNING:
            // A startDT other than 0 means the battle began before this table came, so its clock
            // is left running; at 0 startTimeNow starts it.
            if (model->startDT != 0) {
                if (ui() != nullptr) {
                    ui()->AnimateStartGameUI(true);
                }
                if (AudioManager* audio = AudioManager::getInstance()) {
                    audio->playGameStartAudio();
                }
            } else {
                startTimeNow(false);
            }
            if (ui() != nullptr) {
                ui()->deactivetaGameStartingText();
                // Follows the StartTime(0) inside startTimeNow, so in both cases the screen's
                // timer ends up on the battle's own time.
                ui()->StartTime(battle_.dtMilliLong());
            }
            isResynRequired = true;  // the next frame reconciles the units
            if (battle_.gameState() != GameState::START) {
                battle_.changeState(GameState::RUNNING);
            }
            break;
        case ZolviGameState::GAMESTATE_GAME_RESULT:
            battle_.changeState(GameState::RESULT);
            // Without players there are no scores to show, and just the change to RESULT stands.
            if (model->resultState && !model->resultState->m_players.empty()) {
                showResult(*model->resultState);
            }
            break;
        case ZolviGameState::GAMESTATE_TUTORIAL:
            startTimeNow(true);
            if (ui() != nullptr) {
                ui()->enableTutorial(true);
            }
            break;
        default:
            break;
    }
}

// m_GameInfo stands for an applied table, and without it there is nothing to start. The flag
// reaches the animation inverted: the tutorial's true becomes false there, and the table's false
// becomes true.
void GameManager::startTimeNow(bool isStartGamePacketReceived) {
    if (!m_GameInfo) {
        return;
    }
    if (ui() != nullptr) {
        ui()->AnimateStartGameUI(!isStartGamePacketReceived);
    }
    if (AudioManager* audio = AudioManager::getInstance()) {
        audio->playGameStartAudio();
    }
    if (ui() != nullptr) {
        ui()->StartTime(0);
        ui()->deactivetaGameStartingText();
    }
    battle_.StartTimeNow();
    // The copies are refreshed after the battle has started and before setScoreText, so the text
    // does not show the scores of an earlier battle.
    calculateTotalScore();
    if (ui() != nullptr) {
        ui()->setScoreText();
    }
}

// Scores flow one way, from the battle into the two player copies. showResult writes the server's
// figures into the same fields.
void GameManager::calculateTotalScore() {
    if (m_GameInfo) {
        m_GameInfo->FinalScore = battle_.me().FinalScore;
    }
    if (opponentGameInfo) {
        opponentGameInfo->FinalScore = battle_.opponent().FinalScore;
    }
}

// Angle 0 turns cameraObj_zeroAngle on and the other one off, and a different angle does the
// reverse. Both are set at each call, so no camera stays on from the table before.
void GameManager::rotateCamera(std::int32_t angle) {
    if (cameraObj_rotateAngle != nullptr) {
        cameraObj_rotateAngle->SetActive(angle != 0);
    }
    if (cameraObj_zeroAngle != nullptr) {
        cameraObj_zeroAngle->SetActive(angle == 0);
    }
}

// Falls back twice: an id of 0 or less asks the shell for arena 1, and an empty answer or a
// missing shell gives "Arena/1". It runs again when an arena image arrives, as the shell may then
// have a texture it lacked before.
void GameManager::setArenaImage(std::int32_t arenaId) {
    std::string texture;
    if (services_.shell != nullptr) {
        texture = services_.shell->getArenaTexture(arenaId <= 0 ? 1 : arenaId);
    }
    arenaTexture_ = texture.empty() ? "Arena/1" : texture;
}

// Turns a tap on a building into a deploy. The early returns come before the send, so a refused
// tap uses up no card number.
void GameManager::OnMyPlayerPlaced(std::int32_t buildingId, float x, float z,
                                   DirectionEnum direction, std::int64_t spawnTime) {
    GamePlayUI* screen = ui();
    if (screen == nullptr || battle_.gameState() == GameState::RESULT ||
        !screen->shouldAllowTouchInWorld()) {
        return;
    }
    if (!screen->isSelectedPlayerBeLaunched()) {
        if (Analytics* analytics = Seam<Analytics>::Instance()) {
            analytics->LogCardNotSelected();
        }
        screen->activeCharacterLaunchErrorMsg("Not enough cards", x, z);
        return;
    }
    // Zero from the first question means the chosen cards name no character, and the one picked by
    // its id is asked for instead.
    std::int32_t elementId = screen->returnPlayerTypeSelected();
    if (elementId == 0) {
        elementId = screen->characterSelectedId();
    }
    if (elementId <= 0) {
        return;  // nothing chosen after all
    }
    // Read before the send: placing the ghost leads to Deployed, which may tell the screen that
    // the saved character is used, and the answer could then differ.
    const bool saved = screen->isAddedCharacterSelected();
    const Building* building = buildingById(buildingId);
    // The direction passed in and that of the building found must both be mine, so a tap on the
    // opponent's side or on an unknown id deploys nothing.
    if (building == nullptr || direction != battle_.myDirection() ||
        building->directionEnum != battle_.myDirection()) {
        return;
    }
    const playerInfo* def = battle_.me().getPlayerInfoOfType(elementId);
    if (def == nullptr) {
        Log::Infof("battle: no definition of element {}: nothing deployed", elementId);
        return;
    }
    sendMyPlayerSelectedInfo(buildingId, *def, spawnTime, saved);
    if (def->elementType == ElementType::spell) {
        // The send has already advanced tempcounter, so this builds the same card id the record
        // got. Called before the send, it would name the previous card.
        screen->spellActivateUI(
            def->characterName, static_cast<std::int32_t>(spawnTime), battle_.GetCurrentDT(),
            BattleGeometry::getLaneIdFromBuidlingId(buildingId),
            LaneBattle::setUniqueCardId(tempcounter, battle_.me().m_index), true);
    } else {
        lastSpawnedElementId_ = elementId;
        // A saved character spends no cards, so the hand moves on just for an ordinary one.
        if (!saved) {
            screen->setNextCharacterAvailable();
            screen->OnCharacterSelected();
        }
    }
}

// Builds one record and uses it twice, first for the server and then, altered, for the local
// ghost. Without a model it returns before the counter moves.
void GameManager::sendMyPlayerSelectedInfo(std::int32_t buildingId, const playerInfo& def,
                                           std::int64_t spawnTime, bool saved) {
    const std::shared_ptr<ZolviDemoGame> model = game();
    if (!model) {
        return;
    }
    PlayerSpawnInfo record;
    record.buildingId = buildingId;
    // Advanced before use, so tempcounter holds the last number given out; the maximum taken in
    // setTableInfo relies on that meaning.
    tempcounter += 1;
    record.cardId = LaneBattle::setUniqueCardId(tempcounter, battle_.me().m_index);
    if (CurrentSession* s = CurrentSession::Instance(); s != nullptr && s->GetCurrentUser()) {
        record.playerId = s->GetCurrentUser()->FriendId();
    }
    record.isSavedCharacterSpawned = saved;
    record.elementId = def.elementId;
    record.elementType = def.elementType;
    record.spawnTime = static_cast<std::int32_t>(spawnTime);
    // A spell is sent by its type and carries no cards. A character carries the cards that paid
    // for it, or none when it was saved.
    if (ui() != nullptr && ui()->isSpellSelected()) {
        record.spellType = def.spellType;
    } else {
        record.cardSelected =
            saved || ui() == nullptr ? std::vector<std::int32_t>{} : ui()->getCardSelected();
    }
    // The tutorial gets the record with its real spawn time, and no ghost is placed here.
    if (isTutorialActivated()) {
        sendTutorialDeploy(record);
        return;
    }
    // Must come before the lines below, which overwrite the spawn time, tick count and player id
    // with values meant for the ghost.
    model->sendPlayerSpawn(record);
    // The ghost stands at its building until the echo names its tick. Its
    // start tick is one no battle reaches, so without an echo it never walks.
    record.spawnTime = kGhostStartTick;
    record.dtCount += 100000;
    record.playerId = OwnBareAddress();
    AddToBattle(record, true);
}

// Creates the view at the first placing of a card id and refills it at later ones, so when a
// ghost's card is placed for real the same entry goes from alpha 0.5 to 1.
void GameManager::place(const std::string& cardId, const std::string& modelName, bool isSpell,
                        bool isMine, std::int32_t buildingId, bool isGhost) {
    UnitView& v = views_[cardId];
    v.cardId = cardId;
    v.name = modelName + cardId;
    v.isSpell = isSpell;
    v.isMine = isMine;
    if (const Building* b = buildingById(buildingId)) {
        v.x = b->x();
        v.z = b->z();
    } else {
        v.x = v.z = 0;
    }
    v.alpha = isGhost ? 0.5f : 1.0f;
}

// The sound is for both sides, the screen's bookkeeping for mine alone. Spells and element ids
// from 4 up get the heavy sound, ids up to 3 the normal one.
void GameManager::Deployed(const playerInfo* def, std::int32_t elementId, bool isSpell, bool isMine,
                           SpellType spellType) {
    if (AudioManager* audio = AudioManager::getInstance()) {
        if (isSpell || elementId > 3) {
            audio->playCardDeployedHeavyAudio();
        } else {
            audio->playCardDeployedNormalAudio();
        }
    }
    GamePlayUI* screen = ui();
    if (!isMine || screen == nullptr || def == nullptr) {
        return;
    }
    if (isSpell) {
        screen->SpellUtilized(spellType);
    } else if (screen->isAddedCharacterSelected()) {
        screen->AddedCharacterUtilized(elementId);
    }
}

void GameManager::OnUnitPlaced(const Character& unit) {
    // Has to be asked before place, which inserts the entry and would make the unit look known.
    const bool fresh = views_.count(unit.character_id) == 0;
    // The unit object is named after its model, as the scene's units are.
    const CharacterLook* look = lookOf(unit.elementId, unit.IsMe);
    place(unit.character_id,
          look != nullptr && !look->modelName.empty() ? look->modelName : "Character", false,
          unit.IsMe, unit.buildingId, unit.isGhost);
    std::unique_ptr<RedPlayer>& view = redPlayers_[unit.character_id];
    // The view refers to the battle's unit object, so a unit built anew under the same id needs a
    // new view; the address tells the two apart. Without a definition the unit's initial health is
    // used.
    if (!view || &view->unit() != &unit) {
        const playerInfo* def =
            (unit.IsMe ? battle_.me() : battle_.opponent()).getPlayerInfoOfType(unit.elementId);
        view = std::make_unique<RedPlayer>(unit, def != nullptr ? def->health : unit.initialHealth,
                                           battle_.myDirection());
    }
    static const std::vector<std::int32_t> kNoCards;
    view->setSingleDotHealthValue(static_cast<float>(singleHealthDotValue_));
    // placing_ is set while AddToBattle or setCharacterFromServer runs. During a resync it is
    // null, and units placed then get no cards and no combination name.
    view->Initialize(placing_ != nullptr ? placing_->cardIndex : kNoCards,
                     placing_ != nullptr ? placing_->combinaitonName : std::string());
    // Drawn at its building until the first frame draws it from the battle.
    view->x = views_[unit.character_id].x;
    view->z = views_[unit.character_id].z;
    // A card that already has a view, such as a confirmed ghost, does not repeat the sound or the
    // flash. A flash begun at 10000 ms is kept until 12500 ms.
    if (fresh) {
        const playerInfo* def =
            (unit.IsMe ? battle_.me() : battle_.opponent()).getPlayerInfoOfType(unit.elementId);
        Deployed(def, unit.elementId, false, unit.IsMe, SpellType::NONE);
        spawnFlashes_.push_back({unit.character_id, view->x, view->z, nowMs() + kSpawnFlashMs});
    }
}

const RedPlayer* GameManager::redPlayer(const std::string& cardId) const {
    const auto it = redPlayers_.find(cardId);
    return it == redPlayers_.end() ? nullptr : it->second.get();
}

// Lends the record to OnUnitPlaced for the length of the call, because the battle's callback
// passes just the unit. The pointer leads to the caller's record and must not be kept longer.
bool GameManager::AddToBattle(const PlayerSpawnInfo& record, bool isGhost) {
    placing_ = &record;
    const bool placed = battle_.AddCharacter(record, isGhost);
    placing_ = nullptr;
    return placed;
}

// Reads the battle's times once, so the units of one frame are drawn for the same moment.
void GameManager::drawUnits() {
    DrawClock clock;
    clock.lastSimulationDT = battle_.lastSimulationDT();
    clock.dtMilliLong = battle_.dtMilliLong();
    clock.dt = battle_.getTimeAccordingToInterval();
    clock.deltaTime = battle_.deltaTimeSimulation();
    for (auto& [id, view] : redPlayers_) {
        view->DrawObject(clock);
    }
    for (auto& [id, effect] : spellEffects_) {
        effect->Update(battle_.lastSimulationDT(), battle_.myDirection(), battle_.theirDirection());
    }
    const std::int64_t now = nowMs();
    std::erase_if(spawnFlashes_, [now](const SpawnFlash& f) { return f.untilMs <= now; });
    // A pending spell's countdown: the share of its wait still to run.
    GamePlayUI* screen = ui();
    const std::int64_t t = battle_.lastSimulationDT();
    for (const auto& spell : battle_.spellList()) {
        // With deployedTime 100, startTime 120 and tick 105 the share is 15 / 20 = 0.75. The test
        // wait > 0 prevents a division by zero, and a spell that has reached its start tick gets
        // no update.
        const std::int64_t wait = spell->startTime - spell->deployedTime;
        if (screen != nullptr && !spell->isGhost && spell->startTime - t >= 1 && wait > 0) {
            screen->updateDeployTimer(
                static_cast<float>(spell->startTime - t) / static_cast<float>(wait), spell->charID);
        }
    }
}

// The RedPlayer refers to this unit, so it has to go before the object does. The effects are told
// as well, since more than one may have touched the unit.
void GameManager::OnUnitRemoved(const Character& unit) {
    views_.erase(unit.character_id);
    redPlayers_.erase(unit.character_id);
    for (auto& [id, effect] : spellEffects_) {
        effect->Forget(unit.character_id);
    }
}

void GameManager::OnSpellPlaced(const ImmediateSpell& spell) {
    // The spell's building: the one of its lane on its owner's side.
    const DirectionEnum side = spell.isMe ? battle_.myDirection() : battle_.theirDirection();
    // With several matching buildings the last one wins. If none matches this stays 0, and place
    // puts the spell at 0, 0 unless some building has that id.
    std::int32_t building = 0;
    for (const auto& b : buildingArray) {
        if (b->directionEnum == side &&
            BattleGeometry::getLaneIdFromBuidlingId(b->Id) == spell.LaneId) {
            building = b->Id;
        }
    }
    const bool fresh = views_.count(spell.charID) == 0;
    place(spell.charID, spell.debugName, true, spell.isMe, building, spell.isGhost);
    const UnitView& at = views_[spell.charID];
    if (fresh) {
        const BattleSide& owner = spell.isMe ? battle_.me() : battle_.opponent();
        const playerInfo* def = nullptr;
        // The definition is found through the spell type, and the last match counts. Without one
        // the sound still plays, but the screen is told nothing.
        for (const playerInfo& d : owner.allAvailableCharacterList) {
            if (d.elementType == ElementType::spell && d.spellType == spell.getSpellType()) {
                def = &d;
            }
        }
        Deployed(def, def != nullptr ? def->elementId : 0, true, spell.isMe, spell.getSpellType());
        // My own spell was announced to the screen at the tap, in OnMyPlayerPlaced, so here it is
        // the opponent's turn alone.
        if (!spell.isMe && def != nullptr && ui() != nullptr) {
            ui()->spellActivateUI(def->characterName, static_cast<std::int32_t>(spell.startTime),
                                  spell.deployedTime, spell.LaneId, spell.charID, false);
        }
    }
    // Replaced at each placing, unlike the announcement above, so the effect belongs to the latest
    // spell object. Positions go in as thousandths: 1.5 becomes 1500.
    spellEffects_[spell.charID] =
        std::make_unique<SpellEffect>(spell, std::int64_t(at.x * 1000), std::int64_t(at.z * 1000),
                                      side == DirectionEnum::FORWARD ? 1 : -1);
}

// The screen's display of the spell ends when the spell starts; its effect stays in spellEffects_
// and goes on being updated.
void GameManager::OnSpellStarted(const ImmediateSpell& spell) {
    if (ui() != nullptr) {
        ui()->spellDestroyed(spell.charID);
    }
}

void GameManager::OnSpellTouchedUnit(const ImmediateSpell& spell, const Character& unit) {
    if (const auto it = spellEffects_.find(spell.charID); it != spellEffects_.end()) {
        // The effect itself decides whether a touch is a new explosion. Comparing its counter
        // before and after the call keeps repeated touches silent.
        const int sounds = it->second->explosionSounds;
        it->second->Touched(unit);
        // A bomb's first hit on a unit is heard.
        if (it->second->explosionSounds > sounds) {
            if (AudioManager* audio = AudioManager::getInstance()) {
                audio->playExplosionAudio();
            }
        }
    }
}

const SpellEffect* GameManager::spellEffect(const std::string& cardId) const {
    const auto it = spellEffects_.find(cardId);
    return it == spellEffects_.end() ? nullptr : it->second.get();
}

void GameManager::OnStateChanged(GameState /*from*/, GameState to) {
    if (to == GameState::RUNNING) {
        OnScreen([](GamePlayUI& s) {
            s.disabelNetworkLaoding();
            s.showGameOverText(false);
        });
    } else if (to == GameState::RESULT) {
        OnScreen([](GamePlayUI& s) { s.showGameOverText(true); });
    }
}

void GameManager::OnNetworkLoading(const std::string& message, bool show) {
    if (show) {
        OnScreen([&](GamePlayUI& s) { s.showNetworkLoading(message, true); });
    } else {
        OnScreen([](GamePlayUI& s) { s.disabelNetworkLaoding(); });
    }
}

void GameManager::OnDelayFlash() {
    OnScreen([](GamePlayUI& s) {
        s.showNetworkLoading("Delay in packet", false);
        s.disabelNetworkLaoding();
    });
}

void GameManager::OnLagTimeout() {
    // A tick push or the table applied again may have ended the pause since
    // the wait began.
    if (battle_.gameState() != GameState::PAUSE || services_.shell == nullptr) {
        return;
    }
    Log::Infof("battle: the server stayed silent for the whole wait; back to the lobby");
    services_.shell->LeaveStalledBattle();
}

// The score passed in is not used: refreshScore copies both totals from the battle, so a missed
// event cannot leave the text behind.
void GameManager::OnScore(bool isMe, std::int32_t /*score*/) {
    if (AudioManager* audio = AudioManager::getInstance()) {
        audio->playPointScored();
    }
    refreshScore();
    tutorialScored(isMe);
}

void GameManager::refreshScore() {
    calculateTotalScore();
    OnScreen([](GamePlayUI& s) { s.setScoreText(); });
}

// Sends what remains of the state log. Nothing leaves in START, in the tutorial or without a model
// to send through. The tick is compared around the flush because FlushLog may have nothing new,
// and the message is then left out.
void GameManager::flushStateLog() {
    if (battle_.gameState() == GameState::START || isTutorialActivated() || !game()) {
        return;
    }
    const std::int64_t uploaded = battle_.uploadedLogDT();
    battle_.FlushLog();
    if (battle_.uploadedLogDT() != uploaded) {
        Log::Infof("battle: sent the log after tick {} before the battle is dropped", uploaded);
    }
}

// The battle's chunk is const, so the model gets a copy of its own. Without a model the chunk is
// dropped here.
void GameManager::Upload(const CharacterDestroyedInfo& chunk) {
    if (const std::shared_ptr<ZolviDemoGame> model = game()) {
        CharacterDestroyedInfo copy = chunk;
        model->sendCharacterDestroyed(copy);
    }
}

void GameManager::setCharacterFromServer(const PlayerSpawnInfo& record) {
    try {
        // Set here and not through AddToBattle, because echoes enter the battle by a different
        // call. If that call throws, Fail clears the pointer.
        placing_ = &record;
        battle_.setCharacterFromServer(record);
        placing_ = nullptr;
    } catch (const std::exception& e) {
        Fail("a deploy echo", &e);
    } catch (...) {
        Fail("a deploy echo", nullptr);
    }
}

void GameManager::CheckServerSyncTime(std::int64_t syncDT) {
    try {
        battle_.CheckServerSyncTime(syncDT);
    } catch (const std::exception& e) {
        Fail("a tick push", &e);
    } catch (...) {
        Fail("a tick push", nullptr);
    }
}

// The ghost was placed before the server answered, so a refusal has to take it off the field by
// its card id. With an empty id just the screen's card is reset.
void GameManager::setPlayerSpawnError(const PlayerSpawnErrorInfo& errorInfo) {
    if (battle_.gameState() == GameState::START) {
        return;
    }
    if (ui() != nullptr) {
        ui()->resetCardOnError();
    }
    if (!errorInfo.characterId_.empty()) {
        battle_.RemoveCard(errorInfo.characterId_);
    }
}

// characterId_ is read as an element id here, not as a card id as in setPlayerSpawnError. Text
// that is not a number becomes 0.
void GameManager::setCharacterSaveError(const PlayerSpawnErrorInfo& errorInfo) {
    if (ui() == nullptr) {
        return;
    }
    ui()->resetCardOnError();
    ui()->AddedCharacterUtilized(ParseInt32(errorInfo.characterId_).value_or(0));
}

// A character found by me goes into three saved lists that have to agree: the screen's,
// m_GameInfo's and the battle's. The opponent's goes into the last two kinds, and an opponent's
// spell changes nothing. An element without a definition is ignored, as its type decides the path.
void GameManager::spellFound(const SpellReceivedInfoStruct& info) {
    const bool mine = isMe(info.playerId);
    const playerInfo* def =
        (mine ? battle_.me() : battle_.opponent()).getPlayerInfoOfType(info.elementId);
    if (def == nullptr) {
        return;
    }
    const bool spell = def->elementType == ElementType::spell;
    if (mine) {
        if (spell) {
            if (ui() != nullptr) {
                ui()->AddSpell(info.elementId);
            }
        } else {
            if (ui() != nullptr) {
                ui()->AddCharacterToSaveList(info.elementId);
            }
            if (m_GameInfo) {
                m_GameInfo->setCharacterToSaveList(info.elementId);
            }
        }
    } else if (!spell && opponentGameInfo) {
        opponentGameInfo->setCharacterToSaveList(info.elementId);
    }
    if (!spell) {
        // The battle's own saved list decides when a side has nothing left.
        battle_.GrantSavedCharacter(mine, info.elementId);
    }
}

void GameManager::showResult(const std::optional<ZolviGameResultStruct>& result) {
    if (!result) {
        return;
    }
    // The server has judged: the battle's end stands and its log leaves.
    battle_.OnServerResult();
    std::int32_t myWins = 0, theirWins = 0;
    for (const ZolviGamePlayerStruct& entry : result->m_players) {
        // A score that is not a number counts as 0. An entry whose id is not mine is taken for the
        // opponent's.
        const std::int32_t score = ParseInt32(entry.m_score).value_or(0);
        if (isMe(entry.m_playerId)) {
            if (m_GameInfo) {
                m_GameInfo->FinalScore = score;
            }
            myWins = entry.winCount;
            if (!entry.m_winReason.empty() && services_.shell != nullptr) {
                services_.shell->showNotification(entry.m_winReason, true);
            }
        } else {
            if (opponentGameInfo) {
                opponentGameInfo->FinalScore = score;
            }
            theirWins = entry.winCount;
        }
    }
    // Kept for UpdateResultScreen, which leaves out the notice about a departed opponent in a
    // tournament.
    isTournament = result->isTournament;
    if (ui() != nullptr) {
        ui()->showResultUI(*result, myWins, theirWins);
        if (isTournament) {
            ui()->updateRematchBtn();
        }
    }
    if (services_.shell != nullptr) {
        services_.shell->switchCurrentScreenOnMainMenu(isTournament ? 2 : 0);
    }
}

// Reached through the OnOpponentLeft handler from Enable. The rematch button is refreshed whatever
// the message is, while the shell reacts to two known texts and passes over others.
void GameManager::UpdateResultScreen(const std::string& killMessage) {
    if (ui() != nullptr) {
        ui()->updateRematchBtn();
    }
    if (services_.shell == nullptr) {
        return;
    }
    if (killMessage == "tabletimeout") {
        services_.shell->showDialog("Timeout",
                                    "Your game session has been closed due to inactivity");
    } else if (killMessage == "oppleft" && !isTournament) {
        services_.shell->showNotification("Opponent has Left ", true);
    }
}

void GameManager::setSyncResultText(const std::string& text) {
    if (battle_.gameState() != GameState::START && ui() != nullptr) {
        ui()->setSyncText(text);
    }
}

// Without m_GameInfo startTimeNow refuses to start, and the rematch state makes Update hold the
// table back in START. Both are in place before the scene loads.
void GameManager::reloadGame() {
    m_GameInfo.reset();
    if (const std::shared_ptr<ZolviDemoGame> model = game()) {
        model->setGameState(ZolviGameState::GAMESTATE_GAME_REMATCH);
    }
    if (services_.shell != nullptr) {
        services_.shell->loadScene("mavrel");
    }
}

void GameManager::selectAllBuildingObj() {
    for (const auto& b : buildingArray) {
        b->laneSelected();
    }
}

void GameManager::deSelectBuildingObj() {
    for (const auto& b : buildingArray) {
        b->laneDeSelected();
    }
}

// Takes the number after the last dash: "ab-2012" gives 2012, and text without a dash is read
// whole. Unreadable text gives 0, which cannot raise the counter in setTableInfo.
std::int32_t GameManager::getCardId(const std::string& text) {
    const std::size_t dash = text.rfind('-');
    const std::string_view tail = dash == std::string::npos
                                      ? std::string_view(text)
                                      : std::string_view(text).substr(dash + 1);
    return ParseInt32(tail).value_or(0);
}

// Takes the seat's part off a card number: 2012 in seat 2 is 2012 % 2000 = 12, and 1012 in seat 1
// is 1012 % 1000 = 12. A seat of 0 would make the divisor zero, so for 0 or less the id comes back
// as it is.
std::int32_t GameManager::getCountFromUniqueCardId(std::int32_t id, std::int32_t seat) {
    if (seat <= 0) {
        return id;
    }
    return id % (1000 * seat);
}

void GameManager::RemoveUsedCardsFromSequenceList(const std::vector<std::int32_t>& cards) {
    if (m_GameInfo) {
        m_GameInfo->RemoveUsedCardsFromSequenceList(cards);
    }
}

// Runs the call on the current screen and does nothing without one. The body is in this source
// file, so a call from another source file would not link.
template <class Call>
void GameManager::OnScreen(Call&& call) const {
    if (GamePlayUI* screen = ui()) {
        call(*screen);
    }
}

void GameManager::PurchaseReplied(const std::string& message) {
    // Without a match model there is no balance to take over.
    const std::shared_ptr<ZolviDemoGame> model = game();
    if (model && model->myPlayer() && m_GameInfo) {
        // m_GameInfo is a copy and does not follow the model's player, so the new balance has to
        // be carried over by hand.
        m_GameInfo->setTotalGems(model->myPlayer()->getTotalGems());
    }
    if (services_.shell != nullptr) {
        services_.shell->showNotification(message, true);
    }
}

void GameManager::StopBuySpellAnimation(const std::string& message) {
    OnScreen([&](GamePlayUI& s) { s.stopBuySpellAnimation(message); });
    PurchaseReplied(message);
}

void GameManager::StopBuySaveCharSlotAnimation(const std::string& message) {
    OnScreen([&](GamePlayUI& s) { s.stopBuySaveCharSlotAnimation(message); });
    PurchaseReplied(message);
}

void GameManager::updatePlayerImages(const PlayerAvatarData& data) {
    OnScreen([&](GamePlayUI& s) { s.updateUserImage(data); });
}

void GameManager::ChatMessageReceived(const Jid& from, const std::string& text) {
    OnScreen([&](GamePlayUI& s) { s.onChatReceived(from, text); });
}

void GameManager::OnRematchReceived() {
    OnScreen([](GamePlayUI& s) { s.OnRematchReceived(); });
}

void GameManager::hideRematchReceived() {
    OnScreen([](GamePlayUI& s) { s.HideRematchReveiced(); });
}

// The step is taken by value and moved on to the screen; without a screen it is dropped. The other
// tutorial methods below work the same way.
void GameManager::showTutorialWelcome(TutorialEventStruct step) {
    OnScreen([&](GamePlayUI& s) { s.showTutorialWelcome(std::move(step)); });
}

void GameManager::showTutorialAim(TutorialEventStruct step) {
    OnScreen([&](GamePlayUI& s) { s.showTutorialAim(std::move(step)); });
}

void GameManager::showTutorialOpenCards(TutorialEventStruct step) {
    OnScreen([&](GamePlayUI& s) { s.showTutorialOpenCards(std::move(step)); });
}

void GameManager::showTutorialSelectCards(TutorialEventStruct step) {
    OnScreen([&](GamePlayUI& s) { s.showTutorialSelectCards(std::move(step)); });
}

void GameManager::showTutorialSpell(TutorialEventStruct step) {
    OnScreen([&](GamePlayUI& s) { s.showTutorialSpellLearn(std::move(step)); });
}

void GameManager::showTutorialEnd(TutorialEventStruct step) {
    OnScreen([&](GamePlayUI& s) { s.showTutorialEnd(std::move(step)); });
}

// Defined here because Building.h just declares GameManager, while this body needs its methods.
// The spawn time is the battle's time at the moment of release, and OnMyPlayerPlaced decides
// whether the tap counts.
void Building::OnMouseUp() {
    manager_.OnMyPlayerPlaced(Id, x_, z_, directionEnum,
                              manager_.battle().getTimeAccordingToInterval());
}

}  // namespace mavrel
