#pragma once

#include "app/MatchHub.h"
#include "core/TableView.h"
#include "device/Event.h"
#include "engine/Component.h"
#include "match/session/ZolviGameAnimations.h"
#include "records/TrinkamRecords.h"
#include "records/ZolviGamePlayerTurnStruct.h"
#include "xmpp/Jid.h"
#include "xmpp/events/MessageReceivedType.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace mavrel {

class AppDelegate;
class ZolviDemoGame;

enum class SHOW_PAGE { NONE = 0, LOGIN_PAGE = 1, RETRY_LOGIN_PAGE = 2, MAIN_PAGE = 3 };

enum class ZolviGameTableState {
    TS_TABLE_CREATED = 0,
    TS_SEAT_SELECTED = 1,
    TS_WAITING_GAME_START = 2,
    TS_GAME_RESET = 3,
    TS_GAME_STARTED = 4,
    TS_MY_TURN = 5,
    TS_OTHER_PLAYER_TURN = 6,
    TS_RESULTS = 7,
    TS_KILL_TABLE = 8,
};

// The battle scene's one controller: it holds the current match model,
// keeps the model's items in order and applies at most one a frame to the
// battle controller, once the battle has left START and the clock has passed
// the next-item stamp. It also shows the logout dialogs and takes the player
// back to the lobby.
//
// The item list belongs to the thread that made the controller (the main
// thread); an item handed over from any other thread is refused with a log
// line rather than raced. An item whose handling throws is dropped, logged
// and answered with a rejoin of the table, so the battle resynchronises
// instead of drifting from the server.
class ZolviGameViewController final : public engine::Component,
                                      public BattleView,
                                      public TableView {
public:
    // Sets Instance and registers as the controller's BattleView and as the
    // TableView the seat helpers read. `hub` may be null (no match hub, as
    // in a bare scene).
    explicit ZolviGameViewController(AppDelegate* hub);
    ~ZolviGameViewController() override;
    ZolviGameViewController(const ZolviGameViewController&) = delete;
    ZolviGameViewController& operator=(const ZolviGameViewController&) = delete;

    static ZolviGameViewController* getInstance() { return Instance; }
    static inline ZolviGameViewController* Instance = nullptr;

    // The scene's callbacks, also callable directly where no scene runs.
    void Start();
    void Update();
    void OnDisable() override;

    // Match model.
    const std::shared_ptr<ZolviDemoGame>& game() const { return game_; }
    void setZolviGame(const std::shared_ptr<ZolviDemoGame>& game);
    void syncGame(const std::shared_ptr<ZolviDemoGame>& game, const std::string& message);
    void checkGameState(const ZolviDemoGame& game);

    // The item list.
    void updateUIOnNetworkEvent(const ZolviGameAnimations& item);
    void fastUpdateUIOnNetworkEvent(const ZolviGameAnimations& item);
    void UpdateUIOnNetworkEvent(const ZolviGameAnimations& item) { updateUIOnNetworkEvent(item); }
    void FastUpdateUIOnNetworkEvent(const ZolviGameAnimations& item) {
        fastUpdateUIOnNetworkEvent(item);
    }
    bool applyAnimatedMoves();
    std::size_t PendingCount() const { return m_animationArray.size(); }
    // Throws std::invalid_argument after storing a stamp over 5 s ahead.
    void setNextTime(float seconds);
    std::int64_t getNextTime() const { return m_nextItemProcessTime; }

    // Logout, errors and leaving.
    void OnLoggedout(SHOW_PAGE page);
    void HandleLoggedOut(bool retry) override;
    // The match is the scripted first battle.
    bool InTutorial() override;
    void onBackToLobbyPressed();
    void setToMainScene();
    void OnSyncZolviGameTable(const std::string& message);
    void OnChatMessageReceived(const Jid& from, const std::string& text, MessageReceivedType type,
                               bool delayed, bool& handled);
    void OnActiveTableRetrieveSuccess() {}
    void OnActiveTableRetrieveError(const std::string& error);
    void OnRejoinTableError(const std::string& error);
    void loadMainPanel();
    void hideWaitingDialog() { isWaitingDialogEnable = false; }
    void showMessageNotification(const std::string& text);
    bool IsDestroying() const { return destroy; }
    // True once HIDE_GAME_TABLE asked the scene to remove this controller.
    bool IsRemoved() const { return removed_; }
    static bool isTournament() { return false; }
    static bool isAnyDialogViewOpened() { return false; }
    static bool handleReceivedMessage(const Jid&, const std::string&, MessageReceivedType, bool) {
        return false;
    }

    // Left-over members of the three-card table; nothing in the lane battle
    // sets them, but the seat views read them.
    std::int32_t getMyIndex() const { return m_myIndex; }
    // TableView
    int myIndex() const override { return m_myIndex; }
    int maxPlayers() const override { return m_maxPlayers; }
    void setMyIndex(std::int32_t index) { m_myIndex = index; }
    void setMyChaalValue(std::int32_t value) { m_myChaalValue = value; }
    std::int32_t getMyChaalValue() const;
    void setSitting() { m_tableState = ZolviGameTableState::TS_SEAT_SELECTED; }
    void setMyTurn() { m_tableState = ZolviGameTableState::TS_MY_TURN; }
    void setOtherPlayerTurn() { m_tableState = ZolviGameTableState::TS_OTHER_PLAYER_TURN; }
    bool isTableJustCreated() const { return Is(ZolviGameTableState::TS_TABLE_CREATED); }
    bool isSittingAndWaiting() const { return Is(ZolviGameTableState::TS_SEAT_SELECTED); }
    bool isWaitingGameStart() const { return Is(ZolviGameTableState::TS_WAITING_GAME_START); }
    bool isMyTurn() const { return Is(ZolviGameTableState::TS_MY_TURN); }
    bool isOtherPlayerTurnState() const { return Is(ZolviGameTableState::TS_OTHER_PLAYER_TURN); }
    void checkTableState();
    void setTurnInfo(const ZolviGamePlayerTurnStruct& turn);
    std::int32_t getAnimatingPlayerKey() const;
    void setShowSideShowInfo(const ShowSideShowInfo& info) {
        showSideShowInfo.toPlayer = info.toPlayer;
        showSideShowInfo.fromPlayer = info.fromPlayer;
    }
    void clearShowSideShowInfo() {
        showSideShowInfo.toPlayer.clear();
        showSideShowInfo.fromPlayer.clear();
    }
    const ShowSideShowInfo& getShowSideShowInfo() const { return showSideShowInfo; }
    ZolviGameTableState TableState() const { return m_tableState; }

    // The table's stake and no-limit flag, as the table info box reads them.
    std::int32_t m_bootValue = 0;
    bool m_noLimitTable = false;
    std::int32_t TableLevel = 0;
    std::string TableType;
    std::int64_t TableTimeout = 0;
    std::int32_t m_maxPlayers = 0;
    std::int64_t m_moneyInPot = 0;
    std::string m_tableId;

protected:
    void OnCreate() override { attached_ = true; }
    void OnStart() override { Start(); }
    void OnFrame() override { Update(); }

private:
    bool Is(ZolviGameTableState s) const { return m_tableState == s; }
    bool OnOwnThread(const char* what) const;
    // Acts on the head item's kind; may throw.
    void Apply(const ZolviGameAnimations& item);
    void Resync(const std::string& why);
    void Unregister();

    AppDelegate* hub_;
    std::thread::id owner_;
    bool destroy = false;
    bool removed_ = false;
    bool attached_ = false;  // on a scene object, which HIDE_GAME_TABLE destroys
    SHOW_PAGE showPage_ = SHOW_PAGE::NONE;
    std::shared_ptr<ZolviDemoGame> game_;
    std::deque<ZolviGameAnimations> m_animationArray;
    std::int64_t m_nextItemProcessTime = 0;
    ZolviGameTableState m_tableState = ZolviGameTableState::TS_TABLE_CREATED;
    bool isWaitingDialogEnable = false;
    std::int32_t m_myIndex = 0;
    std::int32_t m_myChaalValue = 0;
    std::optional<ZolviGamePlayerTurnStruct> playerTurnInfo;
    ShowSideShowInfo showSideShowInfo;
    std::vector<EventSubscription> subscriptions_;
    std::vector<std::function<void()>> sessionSubscriptions_;
};

}  // namespace mavrel
