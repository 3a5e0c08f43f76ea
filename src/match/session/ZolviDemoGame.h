#pragma once

#include "match/session/IncomingNetworkEvent.h"
#include "match/session/OutgoingNetworkEvent.h"
#include "match/session/ZolviGameAnimations.h"
#include "match/session/ZolviGamePlayer.h"
#include "match/session/ZolviGameState.h"
#include "records/GameMessageStruct.h"
#include "records/ZolviGamePlayerTurnStruct.h"
#include "records/ZolviGameResultStruct.h"
#include "records/ZolviGameTableInfoStruct.h"
#include "xmpp/Jid.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

class AppDelegate;

// The client's model of the one match the player is at: the table's tuning
// values, its players by seat, the match state, and two queues. The match
// hub builds a new model from every table snapshot and hands it each server
// event of that table; applying one updates the model and hands animations
// to the game view controller through the hub.
//
// Stop and wait: at most one request of the match is in flight. While one
// is, nothing on the incoming list is applied but that request's own reply,
// which the hub puts at the head; pushes that arrived meanwhile follow it in
// arrival order, and the next queued request goes out in the same step.
//
// Main thread only. The outgoing list also has a (re-entrant) lock of its
// own, held while a request is handed to the controller.
class ZolviDemoGame : public std::enable_shared_from_this<ZolviDemoGame> {
public:
    static constexpr std::string_view table_state_running = "recalculate_state";
    static constexpr std::string_view table_state_start_time = "send_start_time";

    // Builds a whole model from the snapshot, or returns nullptr (with a log
    // line) when the snapshot is malformed; the current model is then left
    // as it was. The model is not current until Publish.
    static std::shared_ptr<ZolviDemoGame> Create(const ZolviGameTableInfoStruct& tableInfo,
                                                 AppDelegate* hub);
    // Makes the model current. A model it replaces hands over its requests
    // not yet sent (and the kind in flight) when both are of the same table,
    // so a rejoin loses no deploy, save or log chunk; an older model of
    // another table sends what it holds to its own table first.
    static void Publish(const std::shared_ptr<ZolviDemoGame>& game);
    static std::shared_ptr<ZolviDemoGame> getInstance();
    // A hub that ends leaves the current model without one: its animations
    // and messages then go nowhere.
    static void ForgetHub(const AppDelegate* hub);

    virtual ~ZolviDemoGame() = default;

    const std::string& getTableId() const { return tableId; }
    ZolviGameState getGameState() const { return m_gameState; }
    void setGameState(ZolviGameState state) { m_gameState = state; }
    std::int32_t getMyIndex() const { return myIndex; }
    std::int32_t getMaxPlayers() const { return maxPlayers; }

    // Incoming list (this file's .cpp and ZolviDemoGameIncoming.cpp).
    void addOnIncomingNetworkEvent(IncomingNetworkEvent event);
    void insertOnIncomingNetworkEvent(IncomingNetworkEvent event);
    virtual bool applyIncomingNetworkEvent();
    bool responseReceived() const;
    std::size_t IncomingCount() const { return m_incomingNetworkEventArray.size(); }

    void addZolviGameAnimationEvent(ZolviGameAnimationEvent kind, MatchPayload payload);
    void insertZolviGameAnimationEvent(ZolviGameAnimationEvent kind, MatchPayload payload);
    void addAnimateCardEventToPlayerAtIndex(std::int32_t index);
    void showActionBarNotification(const std::string& message,
                                   const std::vector<std::uint8_t>& largeIcon);
    bool isItMe(const Friend& contact) const;
    bool isItMe(std::string_view address) const;
    const ZolviGamePlayerTurnStruct& getCurrentPlayerTurnInfo() const {
        return m_currentPlayerTurnInfo;
    }
    std::int32_t getAnimatingPlayerKey() const;
    std::int64_t getResultTimeoutTime() const { return resultTimeoutTime; }

    // Outgoing requests (ZolviDemoGameOutgoing.cpp).
    void sendPlayerSpawn(const PlayerSpawnInfo& spawnInfo);
    void sendCharacterAdded(const SaveCharacterStruct& charInfo);
    // Turns the record's text into its Base64 form and sets its table first.
    void sendCharacterDestroyed(CharacterDestroyedInfo& destroyedInfo);
    void sendTimeSyncToServer(const std::string& timeStr);
    void sendBuySpell(std::int32_t diamond);
    void sendBuySaveCharSlot(std::int32_t diamond);
    void SendPlayAgain();
    void sendCancelRematch();
    void leaveTable();
    void signalGetPlayerInfo(const std::string& playerId);
    void setGameChatAction(const Jid& table, const std::string& player, const std::string& action);
    void standUpFromTable(bool now, std::int32_t set);
    void selectDesiredSeatAtIndex(std::int32_t index);
    void setBet(const std::string& inTableId, std::int32_t val);
    void seeCards();
    void show(const std::string& inTableId, std::int32_t value);
    void sideShowReply(const std::string& fromPlayerId, const std::string& toPlayerId, bool reply);
    void sideShow(const std::string& inTableId, std::int32_t value);
    void purchaseGiftAtIndex(const std::string& giftIndex, const std::string& giftCost,
                             const std::string& playerId, bool toAll);
    void selectVariation(const std::string& variationName);
    virtual bool applyOutgoingNetworkEvent();
    // Sends every request still queued, oldest first, and ends the model.
    void destroy();
    OutgoingNetworkEventForGame OutgoingInFlight() const { return m_outgoingEvent; }
    std::vector<OutgoingNetworkEvent> QueuedRequests() const;

    // Seats and players (ZolviDemoGameSeats.cpp).
    void createAndAddPlayerInGameWithInfo(const SeatInfoStruct& seat);
    void addMe(std::shared_ptr<ZolviGamePlayer> me, std::int32_t key);
    void addPlayer(std::shared_ptr<ZolviGamePlayer> player, std::int32_t key);
    std::shared_ptr<ZolviGamePlayer> myPlayer() const;
    std::shared_ptr<ZolviGamePlayer> OpponentPlayer() const { return opponentPlayer; }
    std::shared_ptr<ZolviGamePlayer> getPlayerAtIndex(std::int32_t key) const;
    std::shared_ptr<ZolviGamePlayer> getPlayerForJabberIdFromActive(std::string_view address) const;
    std::shared_ptr<ZolviGamePlayer> getPlayerForJabberIdFromAll(const Jid& address) const;
    static bool checkPlayerWithJid(const ZolviGamePlayer& player, const Jid& address);
    std::shared_ptr<ZolviGamePlayer> getPlayerForFbId(std::string_view id) const;
    std::int32_t getPlayerCount() const { return static_cast<std::int32_t>(activePlayers.size()); }
    bool playerStandUpAtIndex(std::int32_t key);
    bool playerLeaveTableAtIndex(std::int32_t key);
    bool playerLeaveTableWithPlayer(const std::shared_ptr<ZolviGamePlayer>& player);
    bool iLeaveTheTable();
    void makeActivePlayersPlayingAndResetTheirState(const BootInfo& boot);
    void bootInfoReceived(const BootInfo& boot) {
        makeActivePlayersPlayingAndResetTheirState(boot);
    }
    void resetPlayersState();
    std::int32_t getDealerPlayerIndex() const;
    void setLeaderPlayer(std::string_view leader);
    void addChipsToPot(std::int64_t v) { m_moneyInPot += v; }
    void subtractChipsFromPot(std::int64_t v) { m_moneyInPot -= v; }
    std::int64_t getMoneyInPot() const { return m_moneyInPot; }
    void updateMyMoneyInGame(std::int64_t moneyVal, std::int64_t gemsVal);
    std::vector<GameMessageStruct>& getTableChatVector() { return tableChatVector; }

    const std::map<std::int32_t, std::shared_ptr<ZolviGamePlayer>>& ActivePlayers() const {
        return activePlayers;
    }
    const std::vector<std::shared_ptr<ZolviGamePlayer>>& WatchingPlayers() const {
        return watchingPlayers;
    }

    // Tuning values and counters from the snapshot; the battle reads them
    // when it takes the table.
    std::int32_t fight_distance = 0;
    std::int32_t allowed_dt_diff = 0;
    std::int32_t max_simulation_time_diff = 0;
    std::int32_t sync_time_for_delay = 0;
    std::int32_t allowed_score_diff_for_gameover = 0;
    std::int32_t arenaId = 0;
    std::int32_t startDT = 0;
    std::int32_t deltaTime_ = 0;
    std::int32_t totalCharactersSpawned = 0;
    std::int64_t TableTimeout = 0;
    std::int64_t totalGameTimer = 0;
    std::int32_t nextCardUnlockTime = 0;
    std::int32_t cardsUnlockedAtStart = 0;
    std::int32_t cardUsed = 0;
    std::string TableType;
    std::int32_t cameraAngle = 0;
    std::int32_t opponentIndex = 0;
    std::vector<PlayerSpawnInfo> currnetActiveCharacterList;
    // The last battle's result, none until one was received: a snapshot in a
    // result state (a rejoin after the end) carries none.
    std::optional<ZolviGameResultStruct> resultState;

protected:
    ZolviDemoGame(const ZolviGameTableInfoStruct& tableInfo, AppDelegate* hub);

private:
    void Handle(const IncomingNetworkEvent& event);
    // The handler's clear of the request in flight.
    void Release() { m_outgoingEvent = OutgoingNetworkEventForGame::SEND_NONE; }
    void Queue(OutgoingNetworkEvent request);
    // Hands the request to the controller; false when it was not sent.
    bool Send(const OutgoingNetworkEvent& request);
    void ClearTurnIndexIf(std::int32_t index);
    std::string OwnBareAddress() const;

    static std::shared_ptr<ZolviDemoGame>& CurrentSlot();

    AppDelegate* hub_;
    OutgoingNetworkEventForGame m_outgoingEvent = OutgoingNetworkEventForGame::SEND_NONE;
    std::deque<IncomingNetworkEvent> m_incomingNetworkEventArray;
    std::deque<OutgoingNetworkEvent> m_outgoingNetworkEventArray;
    mutable std::recursive_mutex outgoingLock_;
    std::map<std::int32_t, std::shared_ptr<ZolviGamePlayer>> activePlayers;
    std::vector<std::shared_ptr<ZolviGamePlayer>> watchingPlayers;
    std::vector<GameMessageStruct> tableChatVector;
    std::shared_ptr<ZolviGamePlayer> opponentPlayer;
    std::string tableId;
    std::int32_t maxPlayers = 0;
    ZolviGameState m_gameState = ZolviGameState::GAMESTATE_TABLECREATED;
    std::int32_t myIndex = 0;
    ZolviGamePlayerTurnStruct m_currentPlayerTurnInfo;
    std::int64_t m_moneyInPot = 0;
    std::int64_t resultTimeoutTime = 0;
    bool applying_ = false;
    // destroy is sending what is left: a request not sent is only logged.
    bool ending_ = false;
};

}  // namespace mavrel
