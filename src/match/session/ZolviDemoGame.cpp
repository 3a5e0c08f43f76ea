/*
 * Builds a match model from a table snapshot, keeps the current one in a static slot and runs its
 * incoming list. Create checks the seats and constructs the model; Publish takes over what a
 * replaced model had not sent, fills the slot and starts sending. Events are queued and then
 * drained by applyIncomingNetworkEvent, which passes them to Handle as long as no request is in
 * flight or the head answers it, and afterwards lets the next request go out. Animations and
 * messages leave through hub_, which can be null and is tested before each use.
 */
#include "match/session/ZolviDemoGame.h"

#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/format/NumberText.h"
#include "device/Log.h"
#include "match/session/AppDelegate.h"
#include "match/session/MatchPayloadKinds.h"
#include "match/session/MatchScreens.h"

#include <stdexcept>

namespace mavrel {
namespace {

// A seat's money and gems must be numbers when given; such a snapshot is
// refused whole before anything of it is built.
void CheckSeats(const ZolviGameTableInfoStruct& table) {
    for (const auto& seat : table.m_seats) {
        // Empty text passes as not given. Text that ParseInt64 turns down throws, and Create turns
        // the throw into a nullptr result.
        for (const std::string* text : {&seat.m_money, &seat.m_gems})
            if (!text->empty() && !ParseInt64(*text))
                throw std::invalid_argument("seat " + std::to_string(seat.m_index) +
                                            " holds a money or gems text that is no number");
    }
}

}  // namespace

std::shared_ptr<ZolviDemoGame>& ZolviDemoGame::CurrentSlot() {
    // Returned by reference, so Publish can replace the model in place; getInstance hands out a
    // copy that keeps the model alive for its caller.
    static std::shared_ptr<ZolviDemoGame> current;
    return current;
}

std::shared_ptr<ZolviDemoGame> ZolviDemoGame::getInstance() {
    return CurrentSlot();
}

void ZolviDemoGame::ForgetHub(const AppDelegate* hub) {
    // The hub is compared first, so a hub that ends late does not cut off a model that belongs to
    // a newer hub.
    if (auto& current = CurrentSlot(); current && current->hub_ == hub)
        current->hub_ = nullptr;
}

std::shared_ptr<ZolviDemoGame> ZolviDemoGame::Create(const ZolviGameTableInfoStruct& tableInfo,
                                                     AppDelegate* hub) {
    try {
        CheckSeats(tableInfo);
        // Plain new, because std::make_shared cannot reach the protected constructor.
        return std::shared_ptr<ZolviDemoGame>(new ZolviDemoGame(tableInfo, hub));
    } catch (const std::exception& e) {
        Log::Errorf("table snapshot of {} dropped: {}", tableInfo.m_tableId, e.what());
        return nullptr;
    }
}

void ZolviDemoGame::Publish(const std::shared_ptr<ZolviDemoGame>& game) {
    // This copy keeps the old model alive through the handover, even after the slot lets go of it.
    auto old = CurrentSlot();
    if (old && old != game && game) {
        if (old->tableId == game->tableId) {
            // Takes both locks together without a deadlock, since requests move from one list to
            // the other.
            std::scoped_lock lock(old->outgoingLock_, game->outgoingLock_);
            // Older requests go in front: old A, B and new C are sent as A, B, C.
            game->m_outgoingNetworkEventArray.insert(game->m_outgoingNetworkEventArray.begin(),
                                                     old->m_outgoingNetworkEventArray.begin(),
                                                     old->m_outgoingNetworkEventArray.end());
            old->m_outgoingNetworkEventArray.clear();
            // The kind in flight moves too, so a reply that reaches the new model is still
            // recognised as the answer to it.
            if (game->m_outgoingEvent == OutgoingNetworkEventForGame::SEND_NONE)
                game->m_outgoingEvent = old->m_outgoingEvent;
            old->Release();
        } else {
            old->destroy();
        }
    }
    // The slot is filled before sending starts, so code reached from a send finds the new model
    // through getInstance.
    CurrentSlot() = game;
    if (game)
        game->applyOutgoingNetworkEvent();
}

// No shared_ptr owns the object yet, so nothing called from here may use shared_from_this.
ZolviDemoGame::ZolviDemoGame(const ZolviGameTableInfoStruct& t, AppDelegate* hub) : hub_(hub) {
    fight_distance = t.fight_distance;
    allowed_dt_diff = t.allowed_dt_diff;
    max_simulation_time_diff = t.max_simulation_time_diff;
    sync_time_for_delay = t.sync_time_for_delay;
    allowed_score_diff_for_gameover = t.allowedScoreDiffForGameOver;
    arenaId = t.arenaId;
    cardsUnlockedAtStart = t.cardsUnlocked;
    cardUsed = t.cardUsed;
    totalCharactersSpawned = t.totalCharactersSpawned;
    TableTimeout = t.m_tableTimeout;
    nextCardUnlockTime = t.nextCardUnlockTime;
    totalGameTimer = t.totalGameTime;
    startDT = t.startDT;
    deltaTime_ = t.deltaTime;
    tableId = t.m_tableId;
    TableType = t.m_tableType;
    maxPlayers = ParseInt32(t.m_maxPlayers).value_or(0);
    for (const auto& seat : t.m_seats)
        if (!seat.m_playerJid.empty())
            createAndAddPlayerInGameWithInfo(seat);
    m_gameState = GameStateFromTableState(t.m_tableState);

    const PlayerTurn& turn = t.playerTurn;
    // Assigns just the PlayerTurn base part; the fields that the derived struct adds are not
    // touched by this line.
    static_cast<PlayerTurn&>(m_currentPlayerTurnInfo) = turn;
    m_currentPlayerTurnInfo.m_tableId = tableId;
    // Needs the seats created above. An index that is no number is looked up as seat 0.
    if (auto at = getPlayerAtIndex(ParseInt32(turn.m_index).value_or(0));
        at && at->contact && at->contact->FriendJid())
        m_currentPlayerTurnInfo.m_player = at->contact->FriendJid()->Str();
    currnetActiveCharacterList = t.characterList;
}

void ZolviDemoGame::addOnIncomingNetworkEvent(IncomingNetworkEvent event) {
    m_incomingNetworkEventArray.push_back(std::move(event));
    applyIncomingNetworkEvent();
}

void ZolviDemoGame::insertOnIncomingNetworkEvent(IncomingNetworkEvent event) {
    // The head is the one place responseReceived looks at, so a reply put here is applied ahead of
    // waiting pushes.
    m_incomingNetworkEventArray.push_front(std::move(event));
    applyIncomingNetworkEvent();
}

bool ZolviDemoGame::applyIncomingNetworkEvent() {
    // A request handed over while a pass runs (a failed send inserts its
    // error) is taken by that pass.
    if (applying_)
        return false;
    // Keeps the model alive until the pass ends, even if a handler drops the last outside
    // reference.
    auto self = shared_from_this();
    bool applied = false;
    applying_ = true;
    // Tested again each round: with a spawn in flight and the list holding its reply and a push,
    // the reply clears the request and the push then follows.
    while (!m_incomingNetworkEventArray.empty() &&
           (m_outgoingEvent == OutgoingNetworkEventForGame::SEND_NONE || responseReceived())) {
        IncomingNetworkEvent head = std::move(m_incomingNetworkEventArray.front());
        m_incomingNetworkEventArray.pop_front();
        try {
            // A handler that throws costs its own event; the pass goes on with the next.
            Handle(head);
        } catch (const std::exception& e) {
            Log::Errorf("match event {} of {} failed: {}", static_cast<int>(head.m_event), tableId,
                        e.what());
        }
        applied = true;
    }
    // Cleared before sending, so an error inserted by a failed send starts a pass of its own.
    applying_ = false;
    applyOutgoingNetworkEvent();
    return applied;
}

bool ZolviDemoGame::responseReceived() const {
    return !m_incomingNetworkEventArray.empty() &&
           Answers(m_outgoingEvent, m_incomingNetworkEventArray.front().m_event);
}

void ZolviDemoGame::addZolviGameAnimationEvent(ZolviGameAnimationEvent kind, MatchPayload payload) {
    if (hub_)
        hub_->FireOnUpdateUIOnNetworkEvent(ZolviGameAnimations(kind, std::move(payload)));
}

void ZolviDemoGame::insertZolviGameAnimationEvent(ZolviGameAnimationEvent kind,
                                                  MatchPayload payload) {
    if (hub_)
        hub_->FireOnFastUpdateUIOnNetworkEvent(ZolviGameAnimations(kind, std::move(payload)));
}

void ZolviDemoGame::addAnimateCardEventToPlayerAtIndex(std::int32_t index) {
    auto player = getPlayerAtIndex(index);
    if (player && player->isPlaying() && player->contact && player->contact->FriendJid())
        addZolviGameAnimationEvent(ZolviGameAnimationEvent::ANIMATE_CARD_TO_PLAYER,
                                   player->contact->FriendJid()->Str());
}

void ZolviDemoGame::showActionBarNotification(const std::string& message,
                                              const std::vector<std::uint8_t>& largeIcon) {
    if (hub_)
        hub_->showActionBarNotification(tableId, message, largeIcon);
}

bool ZolviDemoGame::isItMe(const Friend& contact) const {
    auto* session = CurrentSession::Instance();
    auto* user = session ? session->GetCurrentUser() : nullptr;
    if (!user || !user->FriendJid() || !contact.FriendJid())
        return false;
    return user->FriendJid()->BareEquals(*contact.FriendJid());
}

bool ZolviDemoGame::isItMe(std::string_view address) const {
    auto* session = CurrentSession::Instance();
    auto* user = session ? session->GetCurrentUser() : nullptr;
    // Compares with the bare address text, so an address that carries a resource does not match.
    return user && user->FriendJid() && user->FriendJid()->BareJid().Str() == address;
}

std::int32_t ZolviDemoGame::getAnimatingPlayerKey() const {
    return ParseInt32(m_currentPlayerTurnInfo.m_index).value_or(0);
}

std::string ZolviDemoGame::OwnBareAddress() const {
    auto me = myPlayer();
    if (!me || !me->contact || !me->contact->FriendJid())
        return {};
    return me->contact->FriendJid()->BareJid().Str();
}

void ZolviDemoGame::ClearTurnIndexIf(std::int32_t index) {
    // The index "-1" then matches no seat from 0 up. Text that is no number counts as 0 here.
    if (ParseInt32(m_currentPlayerTurnInfo.m_index).value_or(0) == index)
        m_currentPlayerTurnInfo.m_index = "-1";
}

}  // namespace mavrel
