#include "match/game/GameManager.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <limits>

#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/format/NumberText.h"
#include "device/Log.h"
#include "match/session/ZolviDemoGame.h"
#include "match/session/ZolviGamePlayer.h"

namespace mavrel {

GameManager* GameManager::instance_ = nullptr;

namespace {
// A start tick no battle reaches.
constexpr std::int32_t kGhostStartTick = std::numeric_limits<std::int32_t>::max();
}  // namespace

namespace {

std::string BareAddress(const ZolviGamePlayer& player) {
    if (player.contact && player.contact->FriendJid()) {
        return player.contact->FriendJid()->BareJid().Str();
    }
    return {};
}

std::string OwnBareAddress() {
    CurrentSession* session = CurrentSession::Instance();
    CurrentUser* user = session != nullptr ? session->GetCurrentUser() : nullptr;
    if (user == nullptr || !user->FriendJid()) {
        return {};
    }
    return user->FriendJid()->BareJid().Str();
}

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

GameManager::GameManager(Services services)
    : services_(std::move(services)),
      battle_(LaneBattle::Services{services_.clock, this, services_.timer, this,
                                   [](const std::string& id) {
                                       CurrentSession* s = CurrentSession::Instance();
                                       return s != nullptr && s->isCurrentUser(id);
                                   }}) {
    instance_ = this;
}

GameManager::~GameManager() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

std::shared_ptr<ZolviDemoGame> GameManager::game() const {
    return services_.game ? services_.game() : ZolviDemoGame::getInstance();
}

bool GameManager::isMe(const std::string& playerId) const {
    CurrentSession* s = CurrentSession::Instance();
    return s != nullptr && s->isCurrentUser(playerId);
}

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

void GameManager::Fail(const char* where, const std::exception* error) {
    placing_ = nullptr;
    Log::Errorf("battle: {} failed ({}); joining the table again", where,
                error != nullptr ? error->what() : "unknown error");
    OnRejoinRequired();
}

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
                std::stable_sort(replay.begin(), replay.end(), [](const auto& a, const auto& b) {
                    return a.dtCount < b.dtCount;
                });
                battle_.setPlayerAccordingToTable(model->currnetActiveCharacterList, replay);
            }
            return;
        }
        switch (battle_.gameState()) {
            case GameState::START:
                if (model && model->getGameState() != ZolviGameState::GAMESTATE_GAME_REMATCH) {
                    setTableInfo(model, true);
                }
                break;
            case GameState::RUNNING:
            case GameState::PAUSE:
                battle_.Frame();
                drawUnits();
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

BattleSetup GameManager::setupFrom(const ZolviDemoGame& model) const {
    BattleSetup setup;
    setup.deltaTime = model.deltaTime_;
    setup.startDT = model.startDT;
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
    setup.me.m_index = model.getMyIndex();
    setup.opponent.m_index = model.opponentIndex;
    setup.characterList = model.currnetActiveCharacterList;
    return setup;
}

void GameManager::resetAllCharactersInfo(BattleSetup& setup) {
    // The model's definitions stay as the table gave them: the battle works
    // on its copy, so a table applied again finds the same hand types.
    specialCharacters_.clear();
    std::int32_t largest = 0;
    for (playerInfo& def : setup.me.allAvailableCharacterList) {
        largest = std::max(largest, def.health);
        if (def.combination.empty()) {
            continue;
        }
        SpecialCharacterCardStruct special;
        special.characterId = def.elementId;
        special.cardIndexList = def.combination;
        for (auto& triple : special.cardIndexList) {
            std::sort(triple.begin(), triple.end(), std::greater<>());
        }
        special.handType = def.handTypeAllowed;
        specialCharacters_.push_back(std::move(special));
        def.handTypeAllowed = HandType::Nothing;
    }
    for (const playerInfo& def : setup.opponent.allAvailableCharacterList) {
        largest = std::max(largest, def.health);
    }
    singleHealthDotValue_ = largest / 10;
}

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
        rejoinAsked_ = false;
        BattleSetup setup = setupFrom(*model);
        resetAllCharactersInfo(setup);
        m_GameInfo = model->myPlayer()->copy();
        opponentGameInfo = model->OpponentPlayer()->copy();
        m_GameInfo->m_index = model->getMyIndex();
        opponentGameInfo->m_index = model->opponentIndex;
        if (services_.ui != nullptr) {
            services_.ui->setMaxGameTimer(model->totalGameTimer);
        }
        battle_.ApplyTable(setup);
        for (const auto& b : buildingArray) {
            b->shown = b->directionEnum == battle_.myDirection();
        }
        // The counter goes on from the highest of: the cards the table knows
        // of, the seat's last card, every own card seen on the field. A rejoin
        // that reused an id would have the server refuse the deploy.
        const std::int32_t seat = model->getMyIndex();
        std::int32_t counter = m_GameInfo->deadCharCount +
                               static_cast<std::int32_t>(model->currnetActiveCharacterList.size());
        counter =
            std::max(counter, getCountFromUniqueCardId(m_GameInfo->getPlayerLastCardId(), seat));
        for (const PlayerSpawnInfo& r : model->currnetActiveCharacterList) {
            if (isMe(r.playerId)) {
                counter = std::max(counter, getCountFromUniqueCardId(getCardId(r.cardId), seat));
            }
        }
        tempcounter = std::max(tempcounter, counter);
        reSyncGameState(model);
        calculateTotalScore();
        if (services_.ui != nullptr) {
            services_.ui->Initialize(model->cardsUnlockedAtStart, m_GameInfo->spellAvailable,
                                     m_GameInfo->savedCharacterList, model->cardUsed,
                                     m_GameInfo->playerMessageAtStartInfo);
        }
    } catch (const std::exception& e) {
        Log::Errorf("battle: the table could not be applied: {}", e.what());
    }
}

void GameManager::reSyncGameState(const std::shared_ptr<ZolviDemoGame>& model) {
    switch (model->getGameState()) {
        case ZolviGameState::GAMESTATE_GAME_RUNNING:
            if (model->startDT != 0) {
                if (services_.ui != nullptr) {
                    services_.ui->AnimateStartGameUI(true);
                }
            } else {
                startTimeNow(false);
            }
            if (services_.ui != nullptr) {
                services_.ui->deactivetaGameStartingText();
                services_.ui->StartTime(battle_.dtMilliLong());
            }
            isResynRequired = true;  // the next frame reconciles the units
            if (battle_.gameState() != GameState::START) {
                battle_.changeState(GameState::RUNNING);
            }
            break;
        case ZolviGameState::GAMESTATE_GAME_RESULT:
            battle_.changeState(GameState::RESULT);
            if (!model->resultState.m_players.empty()) {
                showResult(model->resultState);
            }
            break;
        case ZolviGameState::GAMESTATE_TUTORIAL:
            startTimeNow(true);
            if (services_.ui != nullptr) {
                services_.ui->enableTutorial(true);
            }
            break;
        default:
            break;
    }
}

void GameManager::startTimeNow(bool isStartGamePacketReceived) {
    if (!m_GameInfo) {
        return;
    }
    if (services_.ui != nullptr) {
        services_.ui->AnimateStartGameUI(!isStartGamePacketReceived);
        services_.ui->StartTime(0);
        services_.ui->deactivetaGameStartingText();
    }
    battle_.StartTimeNow();
    calculateTotalScore();
    if (services_.ui != nullptr) {
        services_.ui->setScoreText();
    }
}

void GameManager::calculateTotalScore() {
    if (m_GameInfo) {
        m_GameInfo->FinalScore = battle_.me().FinalScore;
    }
    if (opponentGameInfo) {
        opponentGameInfo->FinalScore = battle_.opponent().FinalScore;
    }
}

void GameManager::setArenaImage(std::int32_t arenaId) {
    std::string texture;
    if (services_.shell != nullptr) {
        texture = services_.shell->getArenaTexture(arenaId <= 0 ? 1 : arenaId);
    }
    arenaTexture_ = texture.empty() ? "Arena/1" : texture;
}

void GameManager::OnMyPlayerPlaced(std::int32_t buildingId, float x, float z,
                                   DirectionEnum direction, std::int64_t spawnTime) {
    GamePlayUI* ui = services_.ui;
    if (ui == nullptr || battle_.gameState() == GameState::RESULT ||
        !ui->shouldAllowTouchInWorld()) {
        return;
    }
    if (!ui->isSelectedPlayerBeLaunched()) {
        ui->activeCharacterLaunchErrorMsg("Not enough cards", x, z);
        return;
    }
    std::int32_t elementId = ui->returnPlayerTypeSelected();
    if (elementId == 0) {
        elementId = ui->characterSelectedId();
    }
    if (elementId <= 0) {
        return;  // nothing chosen after all
    }
    const bool saved = ui->isAddedCharacterSelected();
    const Building* building = buildingById(buildingId);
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
        ui->spellActivateUI(def->characterName, static_cast<std::int32_t>(spawnTime),
                            battle_.GetCurrentDT(),
                            BattleGeometry::getLaneIdFromBuidlingId(buildingId),
                            LaneBattle::setUniqueCardId(tempcounter, battle_.me().m_index), true);
    } else if (!saved) {
        ui->setNextCharacterAvailable();
        ui->OnCharacterSelected();
    }
}

void GameManager::sendMyPlayerSelectedInfo(std::int32_t buildingId, const playerInfo& def,
                                           std::int64_t spawnTime, bool saved) {
    const std::shared_ptr<ZolviDemoGame> model = game();
    if (!model) {
        return;
    }
    PlayerSpawnInfo record;
    record.buildingId = buildingId;
    tempcounter += 1;
    record.cardId = LaneBattle::setUniqueCardId(tempcounter, battle_.me().m_index);
    if (CurrentSession* s = CurrentSession::Instance(); s != nullptr && s->GetCurrentUser()) {
        record.playerId = s->GetCurrentUser()->FriendId();
    }
    record.isSavedCharacterSpawned = saved;
    record.elementId = def.elementId;
    record.elementType = def.elementType;
    record.spawnTime = static_cast<std::int32_t>(spawnTime);
    if (services_.ui != nullptr && services_.ui->isSpellSelected()) {
        record.spellType = def.spellType;
    } else {
        record.cardSelected = saved || services_.ui == nullptr ? std::vector<std::int32_t>{}
                                                               : services_.ui->getCardSelected();
    }
    if (isTutorialActivated()) {
        sendTutorialDeploy(record);
        return;
    }
    model->sendPlayerSpawn(record);
    // The ghost stands at its building until the echo names its tick. Its
    // start tick is one no battle reaches, so without an echo it never walks.
    record.spawnTime = kGhostStartTick;
    record.dtCount += 100000;
    record.playerId = OwnBareAddress();
    AddToBattle(record, true);
}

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

void GameManager::OnUnitPlaced(const Character& unit) {
    place(unit.character_id, "Character", false, unit.IsMe, unit.buildingId, unit.isGhost);
    std::unique_ptr<RedPlayer>& view = redPlayers_[unit.character_id];
    if (!view || &view->unit() != &unit) {
        const playerInfo* def =
            (unit.IsMe ? battle_.me() : battle_.opponent()).getPlayerInfoOfType(unit.elementId);
        view = std::make_unique<RedPlayer>(unit, def != nullptr ? def->health : unit.initialHealth,
                                           battle_.myDirection());
    }
    static const std::vector<std::int32_t> kNoCards;
    view->Initialize(placing_ != nullptr ? placing_->cardIndex : kNoCards,
                     placing_ != nullptr ? placing_->combinaitonName : std::string());
    // Drawn at its building until the first frame draws it from the battle.
    view->x = views_[unit.character_id].x;
    view->z = views_[unit.character_id].z;
}

const RedPlayer* GameManager::redPlayer(const std::string& cardId) const {
    const auto it = redPlayers_.find(cardId);
    return it == redPlayers_.end() ? nullptr : it->second.get();
}

bool GameManager::AddToBattle(const PlayerSpawnInfo& record, bool isGhost) {
    placing_ = &record;
    const bool placed = battle_.AddCharacter(record, isGhost);
    placing_ = nullptr;
    return placed;
}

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
}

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
    std::int32_t building = 0;
    for (const auto& b : buildingArray) {
        if (b->directionEnum == side &&
            BattleGeometry::getLaneIdFromBuidlingId(b->Id) == spell.LaneId) {
            building = b->Id;
        }
    }
    place(spell.charID, spell.debugName, true, spell.isMe, building, spell.isGhost);
    const UnitView& at = views_[spell.charID];
    spellEffects_[spell.charID] =
        std::make_unique<SpellEffect>(spell, std::int64_t(at.x * 1000), std::int64_t(at.z * 1000),
                                      side == DirectionEnum::FORWARD ? 1 : -1);
}

void GameManager::OnSpellStarted(const ImmediateSpell& spell) {
    if (services_.ui != nullptr) {
        services_.ui->spellDestroyed(spell.charID);
    }
}

void GameManager::OnSpellTouchedUnit(const ImmediateSpell& spell, const Character& unit) {
    if (const auto it = spellEffects_.find(spell.charID); it != spellEffects_.end()) {
        it->second->Touched(unit);
    }
}

const SpellEffect* GameManager::spellEffect(const std::string& cardId) const {
    const auto it = spellEffects_.find(cardId);
    return it == spellEffects_.end() ? nullptr : it->second.get();
}

void GameManager::Upload(const CharacterDestroyedInfo& chunk) {
    if (const std::shared_ptr<ZolviDemoGame> model = game()) {
        CharacterDestroyedInfo copy = chunk;
        model->sendCharacterDestroyed(copy);
    }
}

void GameManager::setCharacterFromServer(const PlayerSpawnInfo& record) {
    try {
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

void GameManager::setPlayerSpawnError(const PlayerSpawnErrorInfo& errorInfo) {
    if (battle_.gameState() == GameState::START) {
        return;
    }
    if (services_.ui != nullptr) {
        services_.ui->resetCardOnError();
    }
    if (!errorInfo.characterId_.empty()) {
        battle_.RemoveCard(errorInfo.characterId_);
    }
}

void GameManager::setCharacterSaveError(const PlayerSpawnErrorInfo& errorInfo) {
    if (services_.ui == nullptr) {
        return;
    }
    services_.ui->resetCardOnError();
    services_.ui->AddedCharacterUtilized(ParseInt32(errorInfo.characterId_).value_or(0));
}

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
            if (services_.ui != nullptr) {
                services_.ui->AddSpell(info.elementId);
            }
        } else {
            if (services_.ui != nullptr) {
                services_.ui->AddCharacterToSaveList(info.elementId);
            }
            if (m_GameInfo) {
                m_GameInfo->setCharacterToSaveList(info.elementId);
            }
        }
    } else if (!spell && opponentGameInfo) {
        opponentGameInfo->setCharacterToSaveList(info.elementId);
    }
}

void GameManager::showResult(const std::optional<ZolviGameResultStruct>& result) {
    if (!result) {
        return;
    }
    std::int32_t myWins = 0, theirWins = 0;
    for (const ZolviGamePlayerStruct& entry : result->m_players) {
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
    isTournament = result->isTournament;
    if (services_.ui != nullptr) {
        services_.ui->showResultUI(*result, myWins, theirWins);
        if (isTournament) {
            services_.ui->updateRematchBtn();
        }
    }
    if (services_.shell != nullptr) {
        services_.shell->switchCurrentScreenOnMainMenu(isTournament ? 2 : 0);
    }
}

void GameManager::UpdateResultScreen(const std::string& killMessage) {
    if (services_.ui != nullptr) {
        services_.ui->updateRematchBtn();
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
    if (battle_.gameState() != GameState::START && services_.ui != nullptr) {
        services_.ui->setSyncText(text);
    }
}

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

std::int32_t GameManager::getCardId(const std::string& text) {
    const std::size_t dash = text.rfind('-');
    const std::string_view tail = dash == std::string::npos
                                      ? std::string_view(text)
                                      : std::string_view(text).substr(dash + 1);
    return ParseInt32(tail).value_or(0);
}

std::int32_t GameManager::getCountFromUniqueCardId(std::int32_t id, std::int32_t seat) {
    if (seat <= 0) {
        return id;
    }
    return id % (1000 * seat);
}

void Building::OnMouseUp() {
    manager_.OnMyPlayerPlaced(Id, x_, z_, directionEnum,
                              manager_.battle().getTimeAccordingToInterval());
}

}  // namespace mavrel
