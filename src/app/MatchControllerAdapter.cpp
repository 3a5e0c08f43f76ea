/*
 * Forwards the running match's calls to MainApp and reports to the match whether a request could
 * be handed on. Requests that return a bool for this purpose pass through Post, which checks the
 * connection and then runs a small lambda holding the MainApp call. Pictures, invitation replies,
 * chat storage and the background query skip that check and go straight through. The adapter keeps
 * no state besides its reference to MainApp, which must therefore outlive it.
 */
#include "app/MatchControllerAdapter.h"

#include "app/MainApp.h"
#include "session/VCardManager.h"

namespace mavrel {

// True means that the request was handed to MainApp, not that the server accepted it. After a
// logout, sendBuySpell with 5 gems returns false and MainApp's method is never entered.
template <class Send>
bool MatchControllerAdapter::Post(Send send) {
    // The client pointer is tested first, so IsLoggedIn is asked only when a client exists.
    if (app_.GetJabber() == nullptr || !app_.IsLoggedIn())
        return false;
    // The lambda runs before Post returns. The callers depend on this, because they capture their
    // arguments by reference; storing it for later would leave those references dangling.
    send();
    return true;
}

bool MatchControllerAdapter::sendPlayerSpawnData(const Jid& table, const PlayerSpawnInfo& spawn) {
    return Post([&] { app_.sendPlayerSpawnData(table, spawn); });
}

bool MatchControllerAdapter::sendCharacterSavedData(const Jid& table,
                                                    const SaveCharacterStruct& save) {
    return Post([&] { app_.sendCharacterSavedData(table, save); });
}

bool MatchControllerAdapter::sendTimeSyncData(const Jid& table, const std::string& time) {
    return Post([&] { app_.sendTimeSyncData(table, time); });
}

bool MatchControllerAdapter::sendCharacterDestroyedData(const Jid& table,
                                                        const CharacterDestroyedInfo& log) {
    return Post([&] { app_.sendCharacterDestroyedData(table, log); });
}

bool MatchControllerAdapter::sendBuySpell(const Jid& table, std::int32_t gems) {
    return Post([&] { app_.sendBuySpell(table, gems); });
}

bool MatchControllerAdapter::sendBuySaveCharSlot(const Jid& table, std::int32_t gems) {
    return Post([&] { app_.sendBuySaveCharSlot(table, gems); });
}

bool MatchControllerAdapter::PlayAgain(const Jid& table) {
    return Post([&] { app_.PlayAgain(table); });
}

// The table is text here but a Jid in PlayAgain; each form is passed on as received, without
// conversion.
bool MatchControllerAdapter::cancelRematch(const std::string& table) {
    return Post([&] { app_.cancelRematch(table); });
}

bool MatchControllerAdapter::leaveTable(const std::string& table) {
    return Post([&] { app_.leaveTable(table); });
}

bool MatchControllerAdapter::PlayerInfo(const Jid& table, const std::string& player) {
    return Post([&] { app_.PlayerInfo(table, player); });
}

bool MatchControllerAdapter::setGameChatAction(const std::string& table, const std::string& player,
                                               const std::string& action) {
    return Post([&] { app_.setGameChatAction(table, player, action); });
}

bool MatchControllerAdapter::playerStandupFromTable(const std::string& table, bool now,
                                                    std::int32_t set) {
    return Post([&] { app_.playerStandupFromTable(table, now, set); });
}

bool MatchControllerAdapter::selectMySeatIndex(const std::string& table, const std::string& index) {
    return Post([&] { app_.selectMySeatIndex(table, index); });
}

bool MatchControllerAdapter::PlayerBetset(const std::string& table, const std::string& bet) {
    return Post([&] { app_.PlayerBetset(table, bet); });
}

bool MatchControllerAdapter::seeMyZolviGameCards(const std::string& table) {
    return Post([&] { app_.seeMyZolviGameCards(table); });
}

bool MatchControllerAdapter::sideShowReply(const ShowReplyData& data) {
    return Post([&] { app_.sideShowReply(data); });
}

bool MatchControllerAdapter::sideShow(const std::string& table, const std::string& bet) {
    return Post([&] { app_.sideShow(table, bet); });
}

bool MatchControllerAdapter::gameShow(const std::string& table, const std::string& bet) {
    return Post([&] { app_.gameShow(table, bet); });
}

bool MatchControllerAdapter::tipDealer(const std::string& table, const std::string& amount) {
    return Post([&] { app_.tipDealer(table, amount); });
}

// An empty optional from MainApp reaches the match unchanged, and being logged out does not by
// itself stop the lookup here.
std::optional<std::vector<std::uint8_t>> MatchControllerAdapter::GetPlayerVCard(
    const std::string& id) {
    return app_.GetPlayerVCard(id);
}

// Nothing is returned, so the match cannot tell from this call whether a picture will follow.
void MatchControllerAdapter::VcardFromTable(const std::string& id, const std::string& url) {
    app_.VcardFromTable(id, url);
}

// Goes to VCardManager's static method instead of MainApp. The last argument is fixed to false, so
// the match has no say in it.
void MatchControllerAdapter::GetVCard(const std::string& jid, const std::string& hash,
                                      const std::string& domain) {
    VCardManager::GetVCard(jid, hash, domain, false);
}

// Without a result the match gets no sign from this call that the reply went out, unlike the
// requests that use Post.
void MatchControllerAdapter::replyInviteToPrivateTable(const InviteReply& reply) {
    app_.replyInviteToPrivateTable(reply);
}

// Sender, receiver and player name are all strings, so exchanging two of them still compiles; keep
// their order the same in both calls.
void MatchControllerAdapter::addChatToDataBase(const std::string& sender,
                                               const std::string& receiver,
                                               const std::string& playerName, GameMessageType type,
                                               const std::string& msg, bool read) {
    app_.addChatToDataBase(sender, receiver, playerName, type, msg, read);
}

bool MatchControllerAdapter::IsApplicationRunningInBackground() {
    return app_.IsApplicationRunningInBackground();
}

}  // namespace mavrel
