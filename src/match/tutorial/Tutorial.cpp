/*
 * Plays a scripted battle from a queue of steps, raising as events what a server would push for a
 * real table. StartTutorial subscribes the listeners, raises a made-up two-seat table and leaves a
 * routine waiting to show the first step once a battle exists. After that, sendNextEvent takes one
 * step per call, shows it and runs its action, such as granting a spell or deploying a bot unit.
 * The player's first spell stops the bot's repeating deployments and schedules one more step.
 * Routines run on a separate host component, so teardown has to stop them explicitly.
 */
#include "match/tutorial/Tutorial.h"

#include "app/MainApp.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "device/Config.h"
#include "device/Log.h"
#include "match/game/GameManager.h"
#include "match/view/ZolviGameViewController.h"

#include <utility>

namespace mavrel {

namespace {

using K = TutorialEventEnum;

constexpr int kBattleScene = 1;

// Accepts 0 up to and including END, which the check takes as the highest kind. Kinds arrive from
// outside as plain numbers, so a value beyond the enum is possible.
bool InRange(K kind) {
    const auto v = static_cast<std::int32_t>(kind);
    return v >= 0 && v <= static_cast<std::int32_t>(K::END);
}

// Null when there is no session as well as when the session has no user, so callers need one check
// only.
CurrentUser* User() {
    CurrentSession* session = CurrentSession::Instance();
    return session != nullptr ? session->GetCurrentUser() : nullptr;
}

// The player's address as the battle knows it: the bare address, which is
// what it compares owners with.
std::string OwnAddress() {
    // Without a user or an address this gives an empty string, and the events raised then carry an
    // empty player id.
    CurrentUser* user = User();
    return user != nullptr && user->FriendJid() ? user->FriendJid()->BareJid().Str()
                                                : std::string();
}

// Fills each empty member on its own, so a caller can replace one service and keep the defaults
// for the rest. The default functions look up their singletons when called, so they see a battle
// created after the tutorial.
Tutorial::Services WithDefaults(Tutorial::Services s) {
    // Unlike the functions, the host is read once, here. If the controller does not exist yet, it
    // stays null and Start refuses every routine.
    if (s.host == nullptr)
        s.host = MainApp::m_mainApp;
    if (!s.subscribe) {
        s.subscribe = [](Tutorial& t) {
            if (MainApp::m_mainApp != nullptr)
                MainApp::m_mainApp->InitTutorialJabberEvent(t);
        };
    }
    if (!s.unsubscribe) {
        s.unsubscribe = [](Tutorial& t) {
            // Only this tutorial's subscriptions: a newer one keeps its own.
            if (MainApp::m_mainApp != nullptr && MainApp::m_mainApp->IsTutorialSubscribed(t))
                MainApp::m_mainApp->UnSubscribeTutorialJabberEvent();
        };
    }
    if (!s.battleSceneActive) {
        // No shell counts as not being in the battle scene, so StartTutorial goes ahead.
        s.battleSceneActive = [] {
            auto* shell = Seam<Shell>::Instance();
            return shell != nullptr && shell->ActiveSceneIndex() == kBattleScene;
        };
    }
    if (!s.battleExists) {
        // Either object is enough here, while hasBattle insists on the GameManager, because the
        // bot needs its tick.
        s.battleExists = [] {
            return ZolviGameViewController::Instance != nullptr ||
                   GameManager::Instance() != nullptr;
        };
    }
    if (!s.hasBattle)
        s.hasBattle = [] { return GameManager::Instance() != nullptr; };
    if (!s.currentTick)
        s.currentTick = [] { return GameManager::GetCurrentDT(); };
    if (!s.spellTypeOf) {
        s.spellTypeOf = [](std::int32_t elementId) {
            GameManager* battle = GameManager::Instance();
            return battle != nullptr ? battle->getSpellTypeByElementId(elementId) : SpellType::NONE;
        };
    }
    return s;
}

}  // namespace

Tutorial::Tutorial() : Tutorial(Services{}) {}

// services_ is declared before host_, so the defaults are already filled in when host_ copies the
// pointer. The newest tutorial becomes the instance even if an older one still lives; count_ is
// only raised, so it counts constructions.
Tutorial::Tutorial(Services services)
    : services_(WithDefaults(std::move(services))), host_(services_.host) {
    ++count_;
    m_Instance = this;
}

Tutorial::~Tutorial() {
    teardown();
}

std::string Tutorial::BotAddress() {
    return "tutorial@" + Config::Current().chatHost;
}

void Tutorial::setTutorialEvents(const std::vector<TutorialData>& events) {
    for (const TutorialData& e : events)
        fillEventDataToQueue(e.tutorialEvent, e.messgage, e.btnMsg);
}

void Tutorial::fillEventDataToQueue(TutorialEventEnum kind, std::string message,
                                    std::string buttonText) {
    eventQueue.push_back({kind, std::move(message), std::move(buttonText)});
}

// The flag is set on every call, so a call made while the battle scene is active raises nothing
// and still uses up the one start.
void Tutorial::StartTutorial() {
    if (!services_.battleSceneActive() && !isStartTutorialCalled) {
        // Subscribing comes first because the table is raised on the next line and would otherwise
        // find no listener.
        services_.subscribe(*this);
        setTableInfoTutorial();
        readyRoutine_ = Start(ReadyRoutine(), "TutorialReady");
    }
    isStartTutorialCalled = true;
}

void Tutorial::setTableInfoTutorial() {
    OnTableInformationReceivedTutorial.Raise(
        this, GenericEventArgs1<ZolviGameTableInfoStruct>(getTableInfoData()));
}

// The table-state text is the one GameStateFromTableState maps to GAMESTATE_TUTORIAL, which makes
// the match start as a tutorial and not as a newly created table.
ZolviGameTableInfoStruct Tutorial::getTableInfoData() {
    ZolviGameTableInfoStruct table;
    table.deltaTime = kTickMs;
    table.cameraAngle = 0;
    table.m_tableId = std::string(kTableId);
    table.arenaId = 1;
    table.m_tableState = std::string(table_state_game_tutorial);
    table.m_seats = getSeatListForTutorial();
    return table;
}

std::vector<SeatInfoStruct> Tutorial::getSeatListForTutorial() {
    return {getPlayerFromData(true), getPlayerFromData(false)};
}

// Builds seat 1 for the player and seat 2 for the bot, turned 180 degrees to face it. Both get the
// same characters and spell; only the player's seat is given cards here.
SeatInfoStruct Tutorial::getPlayerFromData(bool isMe) {
    SeatInfoStruct seat;
    seat.m_index = isMe ? 1 : 2;
    seat.cameraAngle = isMe ? 0 : 180;
    if (isMe) {
        CurrentUser* user = User();
        seat.m_playerName = user != nullptr ? user->FriendName() : std::string();
        seat.m_playerJid = OwnAddress();
    } else {
        seat.m_playerName = "BOT";
        seat.m_playerJid = BotAddress();
    }
    seat.m_spellsAvialable = true;
    seat.m_cardInfoAvialable = true;
    seat.m_spellPriceCSV = "2";
    if (isMe) {
        for (std::int32_t card : {2, 28, 41, 22, 21, 12})
            seat.cardSequenceList.emplace_back(card, 0);
        // Cards 42 to 88 add 47 entries to the six above, 53 in all.
        for (std::int32_t card = 42; card <= 88; ++card)
            seat.cardSequenceList.emplace_back(card, 2000);
    }
    getAllAvaialbleCharacter(seat);
    addSpellAvialableList(seat);
    return seat;
}

// Element ids 1 to 6 each go with a different hand type. Element 1, the one
// DeployOpponentCharacter sends for the bot, has 10 health where the others have 40.
void Tutorial::getAllAvaialbleCharacter(SeatInfoStruct& seat) {
    auto& list = seat.allAvailableCharacterList;
    list.push_back(getCharacterFromData(10, 1, "bhalamati", 1, HandType::HighCard));
    list.push_back(getCharacterFromData(40, 1, "garuda", 2, HandType::Color));
    list.push_back(getCharacterFromData(40, 1, "talwaarbaj", 3, HandType::Pair));
    list.push_back(getCharacterFromData(40, 1, "gadadhari", 4, HandType::PureSequence));
    list.push_back(getCharacterFromData(40, 1, "raka", 5, HandType::Sequence));
    list.push_back(getCharacterFromData(40, 1, "yamraaj", 6, HandType::Trail));
}

// The spell shares the list with the characters and is told apart by its elementType. Its id, 14,
// must stay equal to the one sendNextEvent grants.
void Tutorial::addSpellAvialableList(SeatInfoStruct& seat) {
    seat.allAvailableCharacterList.push_back(
        getSpellInfoFromData(SpellType::LANE_BOMB, 100, 1, 14));
}

playerInfo Tutorial::getCharacterFromData(std::int32_t health, std::int32_t attack,
                                          std::string name, std::int32_t elementId,
                                          HandType handType) {
    playerInfo def;
    def.health = health;
    def.attackCapacity = attack;
    def.characterName = std::move(name);
    def.elementId = elementId;
    def.elementType = ElementType::character;
    def.handTypeAllowed = handType;
    def.charLevel = 1;
    def.speed = 200;
    def.scoreAdded = 1;
    return def;
}

playerInfo Tutorial::getSpellInfoFromData(SpellType type, std::int32_t factor,
                                          std::int32_t duration, std::int32_t elementId) {
    playerInfo def;
    def.spellType = type;
    def.spellFactor = factor;
    def.duration = duration;
    def.elementId = elementId;
    def.elementType = ElementType::spell;
    def.characterName = "LANE BOMB";
    def.Range = 0;
    return def;
}

TutorialEventStruct Tutorial::getTutorialEventStruct(std::string message, std::string buttonText,
                                                     TutorialEventEnum kind) {
    return {std::move(message), std::move(buttonText), kind};
}

// Takes one step off the queue and raises the event that fits its kind, without running any
// action; sendNextEvent adds that.
void Tutorial::FireNextTutorialEvents() {
    if (eventQueue.empty())
        return;
    // A copy, since a reference to the front would dangle after pop_front.
    const EventDataStruct head = eventQueue.front();
    // Removed first, so a subscriber that advances again sees the next step.
    eventQueue.pop_front();
    TutorialEventStruct step =
        getTutorialEventStruct(head.message_, head.buttonMsg_, head.eventEnum_);
    Event<TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>&>* target = nullptr;
    switch (head.eventEnum_) {
        // These kinds are used up without an event. With WELCOME, PAUSE_GAME and OPEN_CARDS
        // queued, the second call shows nothing and the third shows OPEN_CARDS.
        case K::BLOCK_UI:
        case K::PAUSE_GAME:
        case K::DEPLOY_CHARACTER:
            return;
        case K::WELCOME:
            target = &OnShowWelcomeNoteTutorial;
            break;
        case K::OPEN_CARDS:
            target = &OnShowOpenCardTutorial;
            break;
        case K::SELECT_CARDS:
            target = &OnShowSelectCardTutorial;
            break;
        case K::SPELL_DEPLOYEMENT_LEARN:
            target = &OnShowSpellDeployementTutorial;
            break;
        case K::END:
            target = &OnEndTutorial;
            break;
        default:
            // Every other kind, unknown ones too, is a generic step.
            target = &OnShowGameAimTutorial;
            break;
    }
    target->Raise(this, GenericEventArgs1<TutorialEventStruct>(std::move(step)));
}

void Tutorial::sendNextEvent() {
    if (eventQueue.empty())
        return;
    // Read before firing, which removes the head. If a subscriber calls sendNextEvent during the
    // raise, the later step's action runs before this one's.
    const K kind = eventQueue.front().eventEnum_;
    FireNextTutorialEvents();
    // By now the unknown kind has been shown as a generic step; only the action is skipped.
    if (!InRange(kind)) {
        Log::Errorf("tutorial: step kind {} is out of range", static_cast<std::int32_t>(kind));
        return;
    }
    switch (kind) {
        case K::GIVE_SPELL:
            giveSpellToPlayer(SpellType::LANE_BOMB, 14);
            break;
        case K::SPELL_DEPLOYEMENT_LEARN:
            // One unit comes at once and the routine sends the rest. The flag check keeps a
            // repeated step from starting a second loop.
            DeployOpponentCharacter(services_.currentTick(), kBotBuilding);
            if (!isOpponentCharacterDeployInProgress)
                opponentCharacterroutine_ = Start(OpponentCharacterRoutine(), "TutorialBot");
            break;
        case K::DEPLOY_OPPONENT_CHAR_FOR_SPELL:
            // A single unit, with no routine behind it.
            DeployOpponentCharacter(services_.currentTick(), kBotBuilding);
            break;
        default:
            break;
    }
}

// Completes the player's deployment and raises it. A spawnTime of 40 becomes 45, and dtCount is
// copied afterwards so that both agree; at 200 ms a tick the delay is one second.
void Tutorial::onMyCharacterPlaced(PlayerSpawnInfo info) {
    info.playerId = OwnAddress();
    info.spawnTime += kDeployDelayTicks;
    info.dtCount = info.spawnTime;
    // With the default service this is NONE when no battle exists, and the deployment then does
    // not count as a spell.
    info.spellType = services_.spellTypeOf(info.elementId);
    fireCharacterPlaced(info);
    if (info.spellType != SpellType::NONE)
        spellDeployed();
}

void Tutorial::spellDeployed() {
    // A second cast does not show a second step.
    if (!isSpellDeployed)
        endRoutine_ = Start(EndRoutine(), "TutorialEnd");
    isSpellDeployed = true;
    Stop(opponentCharacterroutine_);
    // A stopped routine never reaches its own last line, so the flag is cleared here.
    isOpponentCharacterDeployInProgress = false;
}

void Tutorial::giveSpellToPlayer(SpellType spellType, std::int32_t elementId) {
    SpellReceivedInfoStruct info;
    info.playerId = OwnAddress();
    info.spellType = spellType;
    info.elementId = elementId;
    fireSpellReceived(info);
}

// Card ids run "200", "201" and so on, clear of the player's cards, which end at 88.
void Tutorial::DeployOpponentCharacter(std::int64_t deployTime, std::int32_t buildingId) {
    PlayerSpawnInfo info;
    info.buildingId = buildingId;
    info.elementId = 1;
    info.spawnTime = static_cast<std::int32_t>(deployTime) + kDeployDelayTicks;
    info.dtCount = info.spawnTime;
    info.playerId = BotAddress();
    info.cardId = std::to_string(200 + enemyCharacterDeployedCount);
    ++enemyCharacterDeployedCount;
    fireCharacterPlaced(info);
}

void Tutorial::fireCharacterPlaced(const PlayerSpawnInfo& info) {
    OnCharacterSpawnedTutorial.Raise(this, GenericEventArgs1<PlayerSpawnInfo>(info));
}

void Tutorial::fireSpellReceived(const SpellReceivedInfoStruct& info) {
    OnCharacterSpellReceivedTutorial.Raise(this, GenericEventArgs1<SpellReceivedInfoStruct>(info));
}

// Runs once, whether the overlay or the destructor gets here first. tornDown_ is set before
// anything else so that Start refuses routines from then on.
void Tutorial::teardown() {
    if (tornDown_)
        return;
    tornDown_ = true;
    services_.unsubscribe(*this);
    Stop(readyRoutine_);
    Stop(opponentCharacterroutine_);
    Stop(endRoutine_);
    isOpponentCharacterDeployInProgress = false;
    // A newer tutorial may have taken the place already and must keep it.
    if (m_Instance == this)
        m_Instance = nullptr;
}

// Gives an empty id when there is no host or after teardown; the routine is then dropped without
// running.
engine::RoutineId Tutorial::Start(engine::Routine routine, const char* name) {
    engine::Component* host = host_.Get();
    if (host == nullptr || tornDown_) {
        Log::Errorf("tutorial: no component to run {} on", name);
        return {};
    }
    return host->StartRoutine(std::move(routine), name);
}

// Clears the id whether or not the routine was still running, so a later Stop does not act on an
// old one.
void Tutorial::Stop(engine::RoutineId& id) {
    if (engine::Component* host = host_.Get(); host != nullptr && host->IsRoutineRunning(id))
        host->StopRoutine(id);
    id = {};
}

// Checks before waiting, then once a second. The first step is shown without its action: a
// GIVE_SPELL at the head would grant nothing.
engine::Routine Tutorial::ReadyRoutine() {
    while (!services_.battleExists()) {
        auto wait = engine::WaitSeconds(1.0);
        co_await wait;
    }
    FireNextTutorialEvents();
}

// Waits before deploying because sendNextEvent has just sent a unit: they come at 0, 3, 6 seconds
// and so on until a spell is cast. A round without a battle is skipped and the loop goes on.
engine::Routine Tutorial::OpponentCharacterRoutine() {
    isOpponentCharacterDeployInProgress = true;
    while (!isSpellDeployed) {
        auto wait = engine::WaitSeconds(kBotIntervalSeconds);
        co_await wait;
        if (services_.hasBattle())
            DeployOpponentCharacter(services_.currentTick(), kBotBuilding);
    }
    isOpponentCharacterDeployInProgress = false;
}

// Shows whatever step heads the queue after two seconds, so the step meant to follow the spell
// must be next by then.
engine::Routine Tutorial::EndRoutine() {
    auto wait = engine::WaitSeconds(kEndDelaySeconds);
    co_await wait;
    FireNextTutorialEvents();
}

}  // namespace mavrel
