#pragma once

#include "match/session/MatchController.h"

namespace mavrel {

class MainApp;

// The controller as the match sees it. A request counts as posted only while
// the controller is logged in with a protocol client; otherwise nothing is
// posted and the match model raises the request's error itself, so its gate
// never waits for a reply that cannot come.
class MatchControllerAdapter : public MatchController {
public:
    explicit MatchControllerAdapter(MainApp& app) : app_(app) {}

    bool sendPlayerSpawnData(const Jid& table, const PlayerSpawnInfo& spawn) override;
    bool sendCharacterSavedData(const Jid& table, const SaveCharacterStruct& save) override;
    bool sendTimeSyncData(const Jid& table, const std::string& time) override;
    bool sendCharacterDestroyedData(const Jid& table, const CharacterDestroyedInfo& log) override;
    bool sendBuySpell(const Jid& table, std::int32_t gems) override;
    bool sendBuySaveCharSlot(const Jid& table, std::int32_t gems) override;
    bool PlayAgain(const Jid& table) override;
    bool cancelRematch(const std::string& table) override;
    bool leaveTable(const std::string& table) override;
    bool PlayerInfo(const Jid& table, const std::string& player) override;
    bool setGameChatAction(const std::string& table, const std::string& player,
                           const std::string& action) override;

    bool playerStandupFromTable(const std::string& table, bool now, std::int32_t set) override;
    bool selectMySeatIndex(const std::string& table, const std::string& index) override;
    bool PlayerBetset(const std::string& table, const std::string& bet) override;
    bool seeMyZolviGameCards(const std::string& table) override;
    bool sideShowReply(const ShowReplyData& data) override;
    bool sideShow(const std::string& table, const std::string& bet) override;
    bool gameShow(const std::string& table, const std::string& bet) override;
    bool tipDealer(const std::string& table, const std::string& amount) override;

    std::optional<std::vector<std::uint8_t>> GetPlayerVCard(const std::string& id) override;
    void VcardFromTable(const std::string& id, const std::string& url) override;
    void GetVCard(const std::string& jid, const std::string& hash,
                  const std::string& domain) override;
    void replyInviteToPrivateTable(const InviteReply& reply) override;
    void addChatToDataBase(const std::string& sender, const std::string& receiver,
                           const std::string& playerName, GameMessageType type,
                           const std::string& msg, bool read) override;
    bool IsApplicationRunningInBackground() override;

private:
    // Runs the request when it can go out; says whether it did.
    template <class Send>
    bool Post(Send send);

    MainApp& app_;
};

}  // namespace mavrel
