#pragma once

#include "app/Seam.h"
#include "device/Event.h"
#include "records/GameStartStruct.h"
#include "records/PlayerLeaveStruct.h"
#include "records/PlayerSpawnInfo.h"
#include "records/SeatInfoStruct.h"
#include "records/ZolviGameResultStruct.h"
#include "records/ZolviGameTableInfoStruct.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"
#include "xmpp/events/MessageEventArgs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

struct PlayerInfoData;
struct PromotionalGame;
struct TournamentInfoStruct;

struct PlayerInfoData;
struct PromotionalGame;
struct TournamentInfoStruct;

// The match hub the controller hands table and battle callbacks to on the
// main thread. It compares table-scoped callbacks with the running match
// itself; the controller never does. The match layer registers it
// (Seam<MatchHub>); tests register a recording fake.
class MatchHub {
public:
    virtual ~MatchHub() = default;

    virtual void OnMessageReceived(const Jid& from, const std::string& text,
                                   MessageReceivedType type, bool delayed) = 0;
    // Calls of the friends, store and content areas; a hub overrides those
    // it takes.
    // A player's picture arrived; a running match shows it at his seat.
    virtual void onPlayerImage(const std::string& /*id*/,
                               const std::vector<std::uint8_t>& /*bytes*/,
                               const std::string& /*fileName*/) {}
    // An invitation to that table came or went.
    virtual void onInvitationChanged(const std::string& /*table*/) {}
    // The wallet push, after the controller applied it to the current user;
    // the hub shows its money message.
    virtual void OnPlayerUpdateMoneyReceived(const PlayerInfoData& /*info*/) {}
    virtual void onPromotionalGamesList(const std::vector<PromotionalGame>& /*games*/) {}
    virtual void onPromotionalGamesListError(const std::string& /*error*/) {}
    virtual void onTournamentInfoReceived(const TournamentInfoStruct& /*info*/) {}
    virtual void OnTableInformationReceived(const ZolviGameTableInfoStruct& table) = 0;
    virtual void OnTableSeatUpdateReceived(const std::string& tableId, const SeatInfoStruct& seat,
                                           bool killed) = 0;
    virtual void OnTableLeaveReceived(const std::string& tableId, const std::string& player) = 0;
    virtual void OnLeaderPlayerReceived(const std::string& tableId, const std::string& player) = 0;
    virtual void handleTablePlayerMoneyUpdateReceived(const std::string& tableId,
                                                      const std::string& player,
                                                      const std::string& money) = 0;
    virtual void OnWinnerReceived(const ZolviGameResultStruct& result) = 0;
    virtual void OnPlayerLeaveTableSuccess(const PlayerLeaveStruct& leave) = 0;
    virtual void OnPlayerLeaveTableError(const std::string& error) = 0;
    virtual void OnStartGameReceived(const GameStartStruct& start) = 0;
    virtual void OnPlayerSpawnReceived(const PlayerSpawnInfo& spawn) = 0;
    virtual void OnPlayerSpawnSuccess(const PlayerSpawnInfo& spawn) = 0;
    virtual void HandleTimeSyncReceived(std::int32_t tick) = 0;
    virtual void OnPlayAgainReceived(const Jid& table, const std::string& player) = 0;
    virtual void OnPlayAgainSuccess(const Jid& table) = 0;
    virtual void OnPlayAgainError(const Jid& table, const std::string& error) = 0;
    virtual void OnCancelRematchSuccess() = 0;
    virtual void OnCancelRematchError() = 0;
};

// The registered match hub, or nullptr.
inline MatchHub* Hub() {
    return Seam<MatchHub>::Instance();
}

// The battle's view controller, while a battle scene runs.
class BattleView {
public:
    virtual ~BattleView() = default;

    // true: "Sign In Issue" (signed in elsewhere); false: "Lost Connection".
    virtual void HandleLoggedOut(bool retry) = 0;
    // The running match is the scripted first battle.
    virtual bool InTutorial() = 0;
};

// The scripted first battle, as far as the controller listens to it: its
// fabricated table and deployments travel the callback queue like the
// server's pushes.
class TutorialFeed {
public:
    virtual ~TutorialFeed() = default;

    Event<TutorialFeed*, const GenericEventArgs1<ZolviGameTableInfoStruct>&>
        OnTableInformationReceivedTutorial;
    Event<TutorialFeed*, const GenericEventArgs1<PlayerSpawnInfo>&> OnCharacterSpawnedTutorial;
};

}  // namespace mavrel
