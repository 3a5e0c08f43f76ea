#pragma once

#include "app/Seam.h"
#include "records/CharacterDestroyedInfo.h"
#include "records/GameMessageStruct.h"
#include "records/InviteReply.h"
#include "records/PlayerSpawnInfo.h"
#include "records/SaveCharacterStruct.h"
#include "records/TrinkamRecords.h"
#include "xmpp/Jid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

// What the match needs of the application controller: its request methods
// and a few of its stores. The controller registers it (Seam<MatchController>);
// tests register a recording fake. Each request method posts one request to
// the network thread and returns whether it did: false when there is no
// network thread (or no controller), so that the match model can release
// its stop-and-wait gate through the request's error instead of waiting for
// a reply that will never come. The legacy table requests default to "not
// sent".
class MatchController {
public:
    virtual ~MatchController() = default;

    virtual bool sendPlayerSpawnData(const Jid& table, const PlayerSpawnInfo& spawn) = 0;
    virtual bool sendCharacterSavedData(const Jid& table, const SaveCharacterStruct& save) = 0;
    virtual bool sendTimeSyncData(const Jid& table, const std::string& time) = 0;
    virtual bool sendCharacterDestroyedData(const Jid& table,
                                            const CharacterDestroyedInfo& log) = 0;
    virtual bool sendBuySpell(const Jid& table, std::int32_t gems) = 0;
    virtual bool sendBuySaveCharSlot(const Jid& table, std::int32_t gems) = 0;
    virtual bool PlayAgain(const Jid& table) = 0;
    virtual bool cancelRematch(const std::string& table) = 0;
    virtual bool leaveTable(const std::string& table) = 0;
    virtual bool PlayerInfo(const Jid& table, const std::string& player) = 0;
    virtual bool setGameChatAction(const std::string& table, const std::string& player,
                                   const std::string& action) = 0;

    virtual bool playerStandupFromTable(const std::string&, bool, std::int32_t) { return false; }
    virtual bool selectMySeatIndex(const std::string&, const std::string&) { return false; }
    virtual bool PlayerBetset(const std::string&, const std::string&) { return false; }
    virtual bool seeMyZolviGameCards(const std::string&) { return false; }
    virtual bool sideShowReply(const ShowReplyData&) { return false; }
    virtual bool sideShow(const std::string&, const std::string&) { return false; }
    virtual bool gameShow(const std::string&, const std::string&) { return false; }
    virtual bool tipDealer(const std::string&, const std::string&) { return false; }

    // The stored picture of that player id, or none.
    virtual std::optional<std::vector<std::uint8_t>> GetPlayerVCard(const std::string&) {
        return std::nullopt;
    }
    // Has the controller fetch a seat's picture from its address.
    virtual void VcardFromTable(const std::string&, const std::string&) {}
    // Queues a vCard request at the tail of the vCard queue.
    virtual void GetVCard(const std::string&, const std::string&, const std::string&) {}
    virtual void replyInviteToPrivateTable(const InviteReply&) {}
    virtual void addChatToDataBase(const std::string&, const std::string&, const std::string&,
                                   GameMessageType, const std::string&, bool) {}
    virtual bool IsApplicationRunningInBackground() { return false; }
};

inline MatchController* MatchControllerInstance() {
    return Seam<MatchController>::Instance();
}

}  // namespace mavrel
