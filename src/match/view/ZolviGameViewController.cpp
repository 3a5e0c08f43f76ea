/*
 * Feeds match events to the battle through one queue. Start takes the current match model and
 * subscribes to hub and session events; those handlers and the model's own state checks add items,
 * and Update removes at most one per frame. Taking a new model empties the queue first, so items
 * of the former match are not applied to it. A failing item leads to a table rejoin, and an error
 * in that rejoin leads back to the main scene.
 */
#include "match/view/ZolviGameViewController.h"

#include "app/Shell.h"
#include "core/format/TimeParser.h"
#include "device/Log.h"
#include "match/session/AppDelegate.h"
#include "match/session/ZolviDemoGame.h"
#include "match/view/GameViewBattle.h"

#include <exception>
#include <stdexcept>

namespace mavrel {

namespace {

constexpr std::int64_t kLongestPauseMs = 5000;

void SwitchToMainScene(bool force, bool showNoConnection) {
    if (auto* shell = Seam<Shell>::Instance())
        shell->checkIfSwitchToMainScene(force, showNoConnection);
}

}  // namespace

// Records the constructing thread as the queue's owner, so construct it on the thread that will
// run Update.
ZolviGameViewController::ZolviGameViewController(AppDelegate* hub)
    : hub_(hub), owner_(std::this_thread::get_id()) {
    Instance = this;
    Seam<BattleView>::Register(this);
    TableView::Register(this);
}

ZolviGameViewController::~ZolviGameViewController() {
    // The subscribed lambdas hold a raw this pointer, so they have to go before the object does.
    OnDisable();
    Unregister();
}

bool ZolviGameViewController::InTutorial() {
    return game_ && game_->getGameState() == ZolviGameState::GAMESTATE_TUTORIAL;
}

void ZolviGameViewController::Unregister() {
    // Each slot is cleared only if it still points here; a controller constructed later may have
    // taken it over and must stay registered.
    if (Instance == this)
        Instance = nullptr;
    if (Seam<BattleView>::Instance() == this)
        Seam<BattleView>::Register(nullptr);
    if (TableView::Instance() == this)
        TableView::Register(nullptr);
}

void ZolviGameViewController::Start() {
    m_animationArray.clear();
    setZolviGame(ZolviDemoGame::getInstance());
    if (hub_) {
        subscriptions_.emplace_back(
            hub_->OnUpdateUIOnNetworkEvent,
            [this](const ZolviGameAnimations& a) { UpdateUIOnNetworkEvent(a); });
        subscriptions_.emplace_back(
            hub_->OnFastUpdateUIOnNetworkEvent,
            [this](const ZolviGameAnimations& a) { FastUpdateUIOnNetworkEvent(a); });
        subscriptions_.emplace_back(hub_->OnSyncZolviGameTable,
                                    [this](const std::string& m) { OnSyncZolviGameTable(m); });
        subscriptions_.emplace_back(hub_->OnHideGameTable,
                                    [this](const std::string&) { setToMainScene(); });
        subscriptions_.emplace_back(
            hub_->OnChatMessageReceived,
            [this](const Jid& from, const std::string& text, MessageReceivedType type, bool delayed,
                   bool& handled) { OnChatMessageReceived(from, text, type, delayed, handled); });
    }
    if (auto* session = GameViewSessionInstance())
        sessionSubscriptions_ = session->SubscribeTableErrors(
            [this](const std::string& e) { OnActiveTableRetrieveError(e); },
            [this](const std::string& e) { OnRejoinTableError(e); });
    // The subscriptions above are made even without a match model, so a later table sync can still
    // deliver one.
    if (!game_)
        return;
    m_tableState = ZolviGameTableState::TS_TABLE_CREATED;
    m_nextItemProcessTime = TimeParser::getCurrentTime();
    // Queued last because setZolviGame clears the list; a logout page recorded before Start would
    // otherwise lose its item.
    if (showPage_ != SHOW_PAGE::NONE)
        OnLoggedout(showPage_);
}

void ZolviGameViewController::OnDisable() {
    subscriptions_.clear();
    // The list is emptied after its actions run, so the destructor's second call to OnDisable does
    // not remove anything twice.
    for (auto& remove : sessionSubscriptions_)
        remove();
    sessionSubscriptions_.clear();
}

void ZolviGameViewController::Update() {
    if (removed_)
        return;
    const std::int64_t now = TimeParser::getCurrentTime();
    auto* battle = GameViewBattleInstance();
    // The comparison is strict: an item waits until the clock is past the stamp, not merely equal
    // to it. Items stay queued while no battle is registered or it is still in START.
    if (now > m_nextItemProcessTime && battle && battle->isGameReady())
        applyAnimatedMoves();
}

bool ZolviGameViewController::applyAnimatedMoves() {
    if (m_animationArray.empty())
        return false;
    // The head is copied so that a handler that clears or refills the list
    // (a new match model, a rejoin) leaves the item it runs on intact.
    const ZolviGameAnimations head = m_animationArray.front();
    // Popping comes before Apply, because a handler may clear the list or push to its front, and a
    // later pop would then hit an empty deque or the wrong item. It also keeps a throwing item
    // from being tried again.
    m_animationArray.pop_front();
    try {
        Apply(head);
    } catch (const std::exception& e) {
        Resync(std::string("match item ") + std::to_string(static_cast<int>(head.m_event)) +
               " failed: " + e.what());
    } catch (...) {
        Resync("match item " + std::to_string(static_cast<int>(head.m_event)) + " failed");
    }
    // True means an item was taken off the queue, even if handling it failed.
    return true;
}

void ZolviGameViewController::Resync(const std::string& why) {
    Log::Errorf("{}; rejoining the table", why);
    if (!game_)
        return;
    // The table id comes from the held model, which is why a controller without one can only log.
    if (auto* session = GameViewSessionInstance())
        session->RejoinTable(Jid(game_->getTableId()));
}

bool ZolviGameViewController::OnOwnThread(const char* what) const {
    if (std::this_thread::get_id() == owner_)
        return true;
    Log::Errorf("{} called off the main thread; refused", what);
    return false;
}

void ZolviGameViewController::updateUIOnNetworkEvent(const ZolviGameAnimations& item) {
    if (OnOwnThread("updateUIOnNetworkEvent"))
        m_animationArray.push_back(item);
}

void ZolviGameViewController::fastUpdateUIOnNetworkEvent(const ZolviGameAnimations& item) {
    // Goes ahead of everything waiting, so two fast items queued in a row, A then B, are applied
    // as B, then A.
    if (OnOwnThread("fastUpdateUIOnNetworkEvent"))
        m_animationArray.push_front(item);
}

void ZolviGameViewController::setNextTime(float seconds) {
    const std::int64_t now = TimeParser::getCurrentTime();
    // Seconds become clock milliseconds: 1.5 puts the stamp 1500 ms ahead. Exactly 5 seconds is
    // accepted, since the check below throws only above 5000.
    m_nextItemProcessTime = now + static_cast<std::int64_t>(seconds * 1000.0f);
    if (m_nextItemProcessTime - now > kLongestPauseMs)
        throw std::invalid_argument("duration is greater than 5 seconds");
}

void ZolviGameViewController::setZolviGame(const std::shared_ptr<ZolviDemoGame>& game) {
    auto* session = GameViewSessionInstance();
    // Without a model or a logged-in session the call changes nothing: the former model and its
    // queued items remain.
    if (!game || !session || !session->IsLoggedIn())
        return;
    if (!OnOwnThread("setZolviGame"))
        return;
    game_ = game;
    // Must precede checkGameState, which may queue the result item for the new model; clearing
    // afterwards would discard it.
    m_animationArray.clear();
    if (auto* battle = GameViewBattleInstance())
        battle->setTableInfo(game, false);
    checkGameState(*game);
}

void ZolviGameViewController::syncGame(const std::shared_ptr<ZolviDemoGame>& game,
                                       const std::string&) {
    setZolviGame(game);
}

void ZolviGameViewController::checkGameState(const ZolviDemoGame& game) {
    // A snapshot taken in the result state carries no result: an empty one
    // would show a defeat with no scores.
    if (game.getGameState() == ZolviGameState::GAMESTATE_GAME_RESULT && game.resultState)
        updateUIOnNetworkEvent(
            ZolviGameAnimations(ZolviGameAnimationEvent::ANIMATE_WINNER_COMES, *game.resultState));
}

void ZolviGameViewController::OnLoggedout(SHOW_PAGE page) {
    // The page is remembered as well as queued, so that Start can queue the logout again after it
    // has cleared the list.
    showPage_ = page;
    updateUIOnNetworkEvent(ZolviGameAnimations(ZolviGameAnimationEvent::ANIMATE_LOGGEDOUT, {}));
}

void ZolviGameViewController::HandleLoggedOut(bool retry) {
    auto* shell = Seam<Shell>::Instance();
    if (!shell)
        return;
    if (retry)
        shell->showDialog("Sign In Issue",
                          "You have been logout, because your account has been signed in from "
                          "another location. Do you want to retry login ?",
                          DialogType::LOGIN_EXIT);
    else
        shell->showDialog("Lost Connection", "Internet Is Not Available.",
                          DialogType::NO_INTERNET_IN_GAME);
}

void ZolviGameViewController::onBackToLobbyPressed() {
    auto game = ZolviDemoGame::getInstance();
    auto* session = GameViewSessionInstance();
    // Leaving properly needs a match, a match hub and a network hub. If one is missing, nobody can
    // be told, so the player goes straight to the main scene; otherwise only the leave request is
    // sent here.
    if (!game || !hub_ || !session || !session->HasNetworkHub()) {
        SwitchToMainScene(true, false);
        return;
    }
    hub_->leaveTable(game->getTableId());
}

void ZolviGameViewController::setToMainScene() {
    SwitchToMainScene(true, true);
}

void ZolviGameViewController::OnSyncZolviGameTable(const std::string&) {
    // The message text is ignored; the event only signals that the current model should be fetched
    // again.
    setZolviGame(ZolviDemoGame::getInstance());
}

void ZolviGameViewController::OnChatMessageReceived(const Jid& from, const std::string& text,
                                                    MessageReceivedType type, bool, bool& handled) {
    // Stays false even when the line is shown, so this handler does not claim the message.
    handled = false;
    if (type != CHAT_MESSAGE)
        return;
    if (auto* battle = GameViewBattleInstance())
        battle->ChatMessageReceived(from, text);
}

void ZolviGameViewController::OnActiveTableRetrieveError(const std::string&) {
    loadMainPanel();
    isWaitingDialogEnable = false;
}

void ZolviGameViewController::OnRejoinTableError(const std::string&) {
    loadMainPanel();
}

void ZolviGameViewController::loadMainPanel() {
    // Unlike setToMainScene, this does not force the switch.
    SwitchToMainScene(false, true);
}

void ZolviGameViewController::showMessageNotification(const std::string& text) {
    if (hub_)
        hub_->FireOnShowMessageNotification(text);
}

std::int32_t ZolviGameViewController::getMyChaalValue() const {
    // Zero counts as "not set": with a turn whose minimum is 20 the result is 20, and with no turn
    // it is 0.
    if (m_myChaalValue == 0 && playerTurnInfo)
        return playerTurnInfo->m_minChaal;
    return m_myChaalValue;
}

void ZolviGameViewController::checkTableState() {
    // Relies on the numeric order of the enum: the states from TS_GAME_STARTED (4) upwards pass,
    // including TS_RESULTS and TS_KILL_TABLE. Inserting or reordering values changes which states
    // replay the table.
    if (static_cast<int>(m_tableState) <= static_cast<int>(ZolviGameTableState::TS_GAME_RESET))
        return;
    using K = ZolviGameAnimationEvent;
    updateUIOnNetworkEvent(ZolviGameAnimations(K::SHOW_PLAYERS_CARDS_WITHOUT_ANIMATION, {}));
    // The three items are queued in the order they are to be applied: cards, turn, side show. With
    // no turn known, a default turn is sent.
    updateUIOnNetworkEvent(ZolviGameAnimations(
        K::ANIMATE_PLAYER_TURN, playerTurnInfo.value_or(ZolviGamePlayerTurnStruct{})));
    updateUIOnNetworkEvent(ZolviGameAnimations(
        K::ANIMATE_SIDESHOW_RECEIVED,
        std::vector<std::string>{showSideShowInfo.toPlayer, showSideShowInfo.fromPlayer}));
}

void ZolviGameViewController::setTurnInfo(const ZolviGamePlayerTurnStruct& turn) {
    // Takes over the new turn except for the player, chips text and chips state, which are saved
    // before the whole-struct assignment and put back after it. On the first call those three hold
    // a fresh struct's defaults.
    auto& info = playerTurnInfo ? *playerTurnInfo : playerTurnInfo.emplace();
    const std::string player = info.m_player;
    const std::string chipsInfo = info.m_chipsInfo;
    const ChipsState chipsState = info.m_chipsState;
    info = turn;
    info.m_player = player;
    info.m_chipsInfo = chipsInfo;
    info.m_chipsState = chipsState;
}

std::int32_t ZolviGameViewController::getAnimatingPlayerKey() const {
    if (!playerTurnInfo)
        return -1;
    try {
        // The index arrives as text: "3" gives 3, while empty, non-numeric or out-of-range text
        // makes stoi throw and yields -1, the same answer as having no turn.
        return std::stoi(playerTurnInfo->m_index);
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace mavrel
