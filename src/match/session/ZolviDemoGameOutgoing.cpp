// The match model's outgoing requests: one in flight at a time.
#include "device/Log.h"
#include "match/session/MatchController.h"
#include "match/session/ZolviDemoGame.h"
#include "xmpp/Base64.h"

namespace mavrel {
namespace {

using O = OutgoingNetworkEventForGame;
using In = IncomingNetworkEventForGame;

constexpr const char* kNotSent = "Not connected to the server.";

// Picks the payload a request kind expects. When the request holds another type, the caller gets
// one shared, default-built T instead of an exception, so a mismatch goes out as empty or zero
// values. The result may point into r, so it must not outlive the request.
template <class T>
const T& DataOf(const OutgoingNetworkEvent& r) {
    static const T empty{};
    const T* p = std::get_if<T>(&r.m_data);
    return p ? *p : empty;
}

// Kinds whose reply reaches the model; any other kind would keep the
// incoming list shut until the model ends, so it is never left in flight.
bool HasReply(O kind) {
    // Keep this list in step with NotSentReply: a kind accepted here without a case there would be
    // answered with a default-built event. Bets, shows, side shows, seeing cards and dealer tips
    // fall to the default and are released straight after sending.
    switch (kind) {
        case O::SEND_SEAT_INDEX:
        case O::SEND_STANDUP:
        case O::SEND_LEAVE:
        case O::SEND_GET_PLAYER_INFO:
        case O::SEND_GAME_CHAT_ACTION:
        case O::SEND_PLAYER_SPAWN:
        case O::SEND_CHARACTER_SAVE:
        case O::SEND_TIME_SYNC:
        case O::SEND_CHARACTER_DESTROYED:
        case O::SEND_BUY_SPELL:
        case O::SEND_BUY_SAVE_CHAR_SLOT:
        case O::SEND_PLAY_AGAIN:
        case O::SEND_CANCEL_REMATCH:
            return true;
        default:
            return false;
    }
}

// The error reply a request that could not be sent stands for.
IncomingNetworkEvent NotSentReply(const OutgoingNetworkEvent& r, const std::string& table) {
    IncomingNetworkEvent e;
    switch (r.m_event) {
        case O::SEND_SEAT_INDEX:
            // The list is read by position: table, seat as text, reason. A failed request for seat
            // 3 yields the table id, "3" and the kNotSent text.
            e = {In::SEAT_SELECTION_ERROR,
                 std::vector<std::string>{table, std::to_string(r.m_int), kNotSent}};
            break;
        case O::SEND_STANDUP:
            e = {In::TABLE_STANDUP_ERROR, table};
            break;
        case O::SEND_LEAVE:
            e = {In::TABLE_LEAVE_ERROR, table};
            break;
        case O::SEND_GET_PLAYER_INFO:
            e = {In::PLAYER_INFO_ERROR, r.m_string};
            break;
        case O::SEND_GAME_CHAT_ACTION:
            // The three texts are table, player and action, in the order setGameChatAction stored
            // them.
            e = {In::GAME_CHAT_ACTION_SET_ERROR,
                 GameChatActionStruct{r.m_string, r.m_string1, r.m_string2, ""}};
            break;
        case O::SEND_PLAYER_SPAWN:
            e = {In::PLAYER_SPAWN_ERROR,
                 PlayerSpawnErrorInfo{DataOf<PlayerSpawnInfo>(r).cardId, kNotSent}};
            break;
        // Shares the error record of a failed spawn, but its first field carries the element id as
        // text here, where a spawn puts its card id.
        case O::SEND_CHARACTER_SAVE:
            e = {In::PLAYER_SAVE_ERROR,
                 PlayerSpawnErrorInfo{std::to_string(DataOf<SaveCharacterStruct>(r).elementId),
                                      kNotSent}};
            break;
        case O::SEND_TIME_SYNC:
            e = {In::TIME_SYNC_ERROR, std::string(kNotSent)};
            break;
        case O::SEND_CHARACTER_DESTROYED:
            e = {In::CHARACTER_DESTROYED_ERROR, std::string(kNotSent)};
            break;
        case O::SEND_BUY_SPELL:
            e = {In::PLAYER_BUY_SPELL_ERROR, std::string(kNotSent)};
            break;
        case O::SEND_BUY_SAVE_CHAR_SLOT:
            e = {In::PLAYER_BUY_SAVE_CHAR_SLOT_ERROR, std::string(kNotSent)};
            break;
        case O::SEND_PLAY_AGAIN:
            e = {In::PLAY_AGAIN_ERROR, std::string(kNotSent)};
            break;
        case O::SEND_CANCEL_REMATCH:
            e = {In::CANCEL_REMATCH_ERROR, std::string(kNotSent)};
            break;
        default:
            break;
    }
    return e;
}

}  // namespace

// Adds the request at the back and then tries to send. The inner block drops the lock first,
// because applyOutgoingNetworkEvent takes it itself. If another request is in flight, the new one
// simply waits in the list.
void ZolviDemoGame::Queue(OutgoingNetworkEvent request) {
    {
        std::lock_guard lock(outgoingLock_);
        m_outgoingNetworkEventArray.push_back(std::move(request));
    }
    applyOutgoingNetworkEvent();
}

// Turns one request into the matching controller call. It is false without a controller, otherwise
// what the controller reports. Each case must read the same fields or payload type that the public
// method filled in. It runs with outgoingLock_ held by applyOutgoingNetworkEvent.
bool ZolviDemoGame::Send(const OutgoingNetworkEvent& r) {
    auto* c = MatchControllerInstance();
    if (!c)
        return false;
    const Jid table(tableId);
    switch (r.m_event) {
        case O::SEND_PLAYER_SPAWN:
            return c->sendPlayerSpawnData(table, DataOf<PlayerSpawnInfo>(r));
        case O::SEND_CHARACTER_SAVE:
            return c->sendCharacterSavedData(table, DataOf<SaveCharacterStruct>(r));
        case O::SEND_TIME_SYNC:
            return c->sendTimeSyncData(table, DataOf<std::string>(r));
        case O::SEND_CHARACTER_DESTROYED:
            return c->sendCharacterDestroyedData(table, DataOf<CharacterDestroyedInfo>(r));
        case O::SEND_BUY_SPELL:
            return c->sendBuySpell(table, DataOf<std::int32_t>(r));
        case O::SEND_BUY_SAVE_CHAR_SLOT:
            return c->sendBuySaveCharSlot(table, DataOf<std::int32_t>(r));
        case O::SEND_PLAY_AGAIN:
            return c->PlayAgain(table);
        case O::SEND_CANCEL_REMATCH:
            return c->cancelRematch(tableId);
        case O::SEND_LEAVE:
            return c->leaveTable(tableId);
        case O::SEND_GET_PLAYER_INFO:
            return c->PlayerInfo(table, r.m_string);
        case O::SEND_GAME_CHAT_ACTION:
            return c->setGameChatAction(r.m_string, r.m_string1, r.m_string2);
        case O::SEND_STANDUP:
            return c->playerStandupFromTable(tableId, r.m_bool, r.m_int);
        case O::SEND_SEAT_INDEX:
            return c->selectMySeatIndex(tableId, std::to_string(r.m_int));
        case O::SEND_BET:
            return c->PlayerBetset(tableId, std::to_string(r.m_int));
        case O::SEND_SEE_CARDS:
            return c->seeMyZolviGameCards(tableId);
        case O::SEND_SIDESHOW_REPLY:
            // m_string is the player who asked, m_string1 the one asked and m_bool the answer, as
            // sideShowReply packs them.
            return c->sideShowReply(ShowReplyData(tableId, r.m_string, r.m_string1, r.m_bool));
        case O::SEND_SIDESHOW:
            return c->sideShow(r.m_string, std::to_string(r.m_int));
        case O::SEND_SHOW:
            return c->gameShow(r.m_string, std::to_string(r.m_int));
        case O::SEND_TIP_DEALER:
            return c->tipDealer(tableId, std::to_string(r.m_int));
        default:
            // A kind without a case makes no controller call and counts as sent. HasReply rejects
            // such kinds too, so they are released at once and the list moves on.
            return true;
    }
}

// Sends the oldest request if none is in flight; false means there was nothing to send or the slot
// was taken. A kind with a reply keeps the slot after a successful send, while one without a reply
// frees it and lets the next go. With a bet, a show and a leave waiting, one call sends all three
// by recursion and stops with the leave in flight.
bool ZolviDemoGame::applyOutgoingNetworkEvent() {
    // Filled under the lock but delivered after it, so insertOnIncomingNetworkEvent is not called
    // with outgoingLock_ held.
    std::optional<IncomingNetworkEvent> notSent;
    {
        std::lock_guard lock(outgoingLock_);
        if (m_outgoingNetworkEventArray.empty() || m_outgoingEvent != O::SEND_NONE)
            return false;
        const OutgoingNetworkEvent head = std::move(m_outgoingNetworkEventArray.front());
        m_outgoingNetworkEventArray.pop_front();
        // Set before Send, so the request already counts as in flight while the controller is
        // being called.
        m_outgoingEvent = head.m_event;
        const bool sent = Send(head);
        if (!HasReply(head.m_event)) {
            // Applies whether or not the send worked: no reply will come to free the slot, and a
            // failure of such a kind is not reported.
            Release();
        } else if (!sent) {
            Log::Errorf("match request {} of {} was not sent", static_cast<int>(head.m_event),
                        tableId);
            // During destroy() no error reply is made; freeing the slot is enough for its loop to
            // go on.
            if (ending_)
                Release();
            else
                notSent = NotSentReply(head, tableId);
        }
    }
    // A request that failed stays in flight while its error reply goes in, so the next one is not
    // started here. The recursion is also skipped while ending_ is set, since destroy() then
    // drives the list itself.
    if (notSent)
        insertOnIncomingNetworkEvent(std::move(*notSent));
    else if (m_outgoingEvent == O::SEND_NONE && !ending_)
        applyOutgoingNetworkEvent();
    return true;
}

// Empties the list without waiting for replies. With X in flight and A and B waiting, it releases
// X and sends A, releases A and sends B, then finds the list empty and stops. The last request is
// therefore not released by this loop.
void ZolviDemoGame::destroy() {
    ending_ = true;
    for (;;) {
        {
            std::lock_guard lock(outgoingLock_);
            if (m_outgoingNetworkEventArray.empty())
                break;
            // Gives up the wait for the previous reply; otherwise applyOutgoingNetworkEvent would
            // refuse to send and the loop would never end.
            Release();
        }
        applyOutgoingNetworkEvent();
    }
    ending_ = false;
    // Must stay the last step: the slot may hold the last reference to this object, so no member
    // may be touched after the reset. A slot that already holds another match is left alone.
    if (CurrentSlot().get() == this)
        CurrentSlot().reset();
}

// Returns a copy in sending order. The request in flight is not in it, having been taken off the
// list before it was sent.
std::vector<OutgoingNetworkEvent> ZolviDemoGame::QueuedRequests() const {
    std::lock_guard lock(outgoingLock_);
    return {m_outgoingNetworkEventArray.begin(), m_outgoingNetworkEventArray.end()};
}

// Builds the payload field by field, so a field not named here goes out with its default value. A
// new field that the server needs has to be added to this list.
void ZolviDemoGame::sendPlayerSpawn(const PlayerSpawnInfo& s) {
    PlayerSpawnInfo copy;
    copy.buildingId = s.buildingId;
    copy.playerId = s.playerId;
    copy.elementId = s.elementId;
    copy.elementType = s.elementType;
    copy.cardId = s.cardId;
    copy.isSavedCharacterSpawned = s.isSavedCharacterSpawned;
    copy.spellType = s.spellType;
    copy.spawnTime = s.spawnTime;
    // A missing selection becomes an empty list, so the queued record always carries one.
    copy.cardSelected = s.cardSelected.value_or(std::vector<std::int32_t>{});
    OutgoingNetworkEvent r;
    r.m_event = O::SEND_PLAYER_SPAWN;
    r.m_data = std::move(copy);
    Queue(std::move(r));
}

void ZolviDemoGame::sendCharacterAdded(const SaveCharacterStruct& s) {
    SaveCharacterStruct copy;
    copy.playerId = s.playerId;
    copy.elementId = s.elementId;
    copy.elementType = s.elementType;
    copy.cardSelected = s.cardSelected;
    OutgoingNetworkEvent r;
    r.m_event = O::SEND_CHARACTER_SAVE;
    r.m_data = std::move(copy);
    Queue(std::move(r));
}

// Changes the caller's record: fileText is replaced by its Base64 form and tableId is filled in.
// Pass plain text each time, since handing in the same record again would encode the encoded text.
void ZolviDemoGame::sendCharacterDestroyed(CharacterDestroyedInfo& info) {
    info.fileText = Base64::encodeToString(std::string_view(info.fileText), false);
    info.tableId = tableId;
    OutgoingNetworkEvent r;
    r.m_event = O::SEND_CHARACTER_DESTROYED;
    r.m_data = info;
    Queue(std::move(r));
}

namespace {

// For kinds whose value Send reads through DataOf. The type put in must be exactly the one asked
// for there, or a default value is sent.
OutgoingNetworkEvent Request(O kind, MatchPayload data = {}) {
    OutgoingNetworkEvent r;
    r.m_event = kind;
    r.m_data = std::move(data);
    return r;
}

// For kinds that Send reads from the plain text, number and flag fields. The number has no
// default, and that third argument is what selects this overload; callers without a number pass 0.
OutgoingNetworkEvent Request(O kind, std::string s, std::int32_t i, bool b = false,
                             std::string s1 = {}, std::string s2 = {}) {
    OutgoingNetworkEvent r;
    r.m_event = kind;
    r.m_string = std::move(s);
    r.m_string1 = std::move(s1);
    r.m_string2 = std::move(s2);
    r.m_int = i;
    r.m_bool = b;
    return r;
}

}  // namespace

void ZolviDemoGame::sendTimeSyncToServer(const std::string& timeStr) {
    Queue(Request(O::SEND_TIME_SYNC, timeStr));
}

void ZolviDemoGame::sendBuySpell(std::int32_t diamond) {
    Queue(Request(O::SEND_BUY_SPELL, diamond));
}

void ZolviDemoGame::sendBuySaveCharSlot(std::int32_t diamond) {
    Queue(Request(O::SEND_BUY_SAVE_CHAR_SLOT, diamond));
}

void ZolviDemoGame::SendPlayAgain() {
    Queue(Request(O::SEND_PLAY_AGAIN, tableId));
}

void ZolviDemoGame::sendCancelRematch() {
    Queue(Request(O::SEND_CANCEL_REMATCH));
}

// Carries no table: Send takes tableId at the moment the request goes out, not when it is queued.
void ZolviDemoGame::leaveTable() {
    Queue(Request(O::SEND_LEAVE));
}

void ZolviDemoGame::signalGetPlayerInfo(const std::string& playerId) {
    // The 0 is unused by Send; it makes the id land in m_string, where both Send and the error
    // reply look for it.
    Queue(Request(O::SEND_GET_PLAYER_INFO, playerId, 0));
}

void ZolviDemoGame::setGameChatAction(const Jid& table, const std::string& player,
                                      const std::string& action) {
    Queue(Request(O::SEND_GAME_CHAT_ACTION, table.Str(), 0, false, player, action));
}

void ZolviDemoGame::standUpFromTable(bool now, std::int32_t set) {
    // The flag now travels in m_bool and set in m_int, the order in which Send hands them to the
    // controller.
    Queue(Request(O::SEND_STANDUP, {}, set, now));
}

void ZolviDemoGame::selectDesiredSeatAtIndex(std::int32_t index) {
    Queue(Request(O::SEND_SEAT_INDEX, {}, index));
}

void ZolviDemoGame::setBet(const std::string& inTableId, std::int32_t val) {
    Queue(Request(O::SEND_BET, inTableId, val));
}

void ZolviDemoGame::seeCards() {
    Queue(Request(O::SEND_SEE_CARDS));
}

void ZolviDemoGame::show(const std::string& inTableId, std::int32_t value) {
    Queue(Request(O::SEND_SHOW, inTableId, value));
}

void ZolviDemoGame::sideShowReply(const std::string& fromPlayerId, const std::string& toPlayerId,
                                  bool reply) {
    Queue(Request(O::SEND_SIDESHOW_REPLY, fromPlayerId, 0, reply, toPlayerId));
}

void ZolviDemoGame::sideShow(const std::string& inTableId, std::int32_t value) {
    Queue(Request(O::SEND_SIDESHOW, inTableId, value));
}

void ZolviDemoGame::purchaseGiftAtIndex(const std::string&, const std::string&,
                                        const std::string& playerId, bool toAll) {
    Queue(Request(O::SEND_PURCHASE_GIFT, playerId, 0, toAll));
}

void ZolviDemoGame::selectVariation(const std::string& variationName) {
    Queue(Request(O::SEND_SELECT_VARIATION, tableId, 0, false, variationName));
}

}  // namespace mavrel
