#pragma once

#include "app/Seam.h"
#include "device/Event.h"
#include "protocol/meta/GiftStoreRecords.h"
#include "records/CharacterDestroyedInfo.h"
#include "records/GameChatActionStruct.h"
#include "records/GameDealerInfo.h"
#include "records/GameStartStruct.h"
#include "records/GetPlayerInfoTaskData.h"
#include "records/PlayerLeaveStruct.h"
#include "records/PlayerSpawnErrorInfo.h"
#include "records/PlayerSpawnInfo.h"
#include "records/SaveCharacterStruct.h"
#include "records/SeatInfoStruct.h"
#include "records/SpellReceivedInfoStruct.h"
#include "records/TableData.h"
#include "records/TrinkamRecords.h"
#include "records/TutorialEventStruct.h"
#include "records/VariationRecords.h"
#include "records/ZolviGamePlayerTurnStruct.h"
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
struct ZolviGameLevelStruct;
struct TournamentInfoStruct;

// The match hub the controller hands table and battle callbacks to on the
// main thread. It compares table-scoped callbacks with the running match
// itself; the controller never does. The match layer registers it
// (Seam<MatchHub>); tests register a recording fake.
class MatchHub {
public:
    virtual ~MatchHub() = default;

    // The match's own entry points, empty unless the hub overrides them.
    // The scripted first battle's steps (callback codes 185 to 190).
    virtual void OnShowWelcomNoteTutorial(const TutorialEventStruct&) {}
    virtual void OnShowTutorialAim(const TutorialEventStruct&) {}
    virtual void OnShowTutorialOpenCard(const TutorialEventStruct&) {}
    virtual void OnShowTutorialSelectCard(const TutorialEventStruct&) {}
    virtual void OnShowTutorialSpellLearn(const TutorialEventStruct&) {}
    virtual void OnShowTutorialEnd(const TutorialEventStruct&) {}
    // A player's picture arrived (the bytes of its file).
    virtual void onPlayerImage(const std::string& /*friendId*/, const std::string& /*image*/,
                               const std::string& /*fileName*/) {}
    virtual void OnPlayerUpdateMoneyReceived(const PlayerInfoData&) {}
    virtual void onInvitationChanged(const Jid& /*removedTableId*/) {}
    virtual void OnGetZolviGameLevelsListSuccess(const std::vector<ZolviGameLevelStruct>&) {}
    virtual void OnGetZolviGameLevelsListError(const std::string&) {}
    virtual void onPromotionalGamesList(const std::vector<PromotionalGame>&) {}
    virtual void onPromotionalGamesListError(const std::string&) {}

    virtual void OnMessageReceived(const Jid& from, const std::string& text,
                                   MessageReceivedType type, bool delayed) = 0;
    // The tournament list arrived.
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
    virtual void OnCancelRematchError(const std::string& error) = 0;

    // The entry points below do nothing unless the hub overrides them.
    // True only while a match runs for exactly that table id.
    virtual bool matchTableId(const std::string& /*tableId*/) { return false; }
    // True only while a match runs and the address is one of its table's
    // players.
    virtual bool isTablePlayer(const Jid& /*address*/) { return false; }
    virtual void OnPlayerTurnReceived(const ZolviGamePlayerTurnStruct& /*turn*/) {}
    virtual void OnPlayerTurnUpdateReceived(const ZolviGamePlayerTurnStruct& /*turn*/) {}
    virtual void onCreatePrivateTableSuccess(const TableData& /*table*/) {}
    virtual void OnGetPlayerInfoSuccess(const GetPlayerInfoTaskData& /*info*/) {}
    virtual void OnGetPlayerInfoError(const Jid& /*table*/, const std::string& /*player*/) {}
    // Battle replies (the head of the match model's incoming list) and
    // pushes (its tail).
    virtual void OnPlayerSpawnError(const PlayerSpawnErrorInfo& /*error*/) {}
    virtual void OnPlayerSaveError(const PlayerSpawnErrorInfo& /*error*/) {}
    virtual void OnPlayerSaveSuccess(const SaveCharacterStruct& /*saved*/) {}
    virtual void OnCharacterDestroyedError(const std::string& /*error*/) {}
    virtual void OnCharacterDestroyedSuccess(const CharacterDestroyedInfo& /*upload*/) {}
    virtual void OnTimeSyncError(const std::string& /*error*/) {}
    virtual void OnTimeSyncSuccess(const std::string& /*text*/) {}
    virtual void OnBuySpellSuccess(std::int32_t /*gems*/) {}
    virtual void OnBuySpellError(const std::string& /*error*/) {}
    virtual void OnBuySaveCharSlotSuccess(std::int32_t /*gems*/) {}
    virtual void OnBuySaveCharSlotError(const std::string& /*error*/) {}
    virtual void OnPlayerSpellReceived(const SpellReceivedInfoStruct& /*spell*/) {}
    // Table chat actions (matched on the record's table).
    virtual void onGameChatActionSetSuccess(const GameChatActionStruct& /*action*/) {}
    virtual void onGameChatActionSetError(const GameChatActionStruct& /*action*/) {}
    // Purchases of the theme and gift stores: charged to the running match's
    // money, or outside a match to the player's.
    virtual void onPurchaseThemeSuccess(std::int64_t /*cost*/) {}
    virtual void buyGiftItemSuccess(std::int64_t /*cost*/) {}
    // The three-card table game, which the client carries but never starts.
    virtual void OnBootReceived(const BootInfo& /*boot*/) {}
    virtual void OnSideShowReceived(const std::string& /*table*/, const std::string& /*to*/,
                                    const std::string& /*from*/, const std::string& /*bet*/,
                                    std::int64_t /*timeout*/) {}
    virtual void OnSideShowReplyReceived(const std::string& /*table*/, const std::string& /*to*/,
                                         const std::string& /*from*/, bool /*answer*/) {}
    virtual void OnSideShowResultReceived(const ZolviGameResultStruct& /*result*/) {}
    virtual void OnDealerMessageReceived(const GameDealerInfo& /*dealer*/) {}
    virtual void OnChangeDealerReceived(const GameDealerInfo& /*dealer*/) {}
    virtual void OnTipDealerReceived(const GameDealerInfo& /*dealer*/) {}
    virtual void onDistributeReceivedGift(const RecvGiftInfo& /*gift*/) {}
    virtual void OnPlayerStandUpFromTableSuccess(const std::string& /*table*/, bool /*now*/) {}
    virtual void OnPlayerStandUpFromTableError(const std::string& /*table*/) {}
    virtual void OnSeeMyCardsError(const std::string& /*table*/, const std::string& /*error*/) {}
    virtual void OnSeeMyCardsSuccess(const std::string& /*table*/) {}
    virtual void OnSelectDesiredSeatError(const std::string& /*table*/,
                                          const std::string& /*index*/,
                                          const std::string& /*error*/) {}
    virtual void OnSelectDesiredSeatSuccess(const std::string& /*table*/,
                                            const std::string& /*index*/) {}
    virtual void OnShowSuccess(const std::string& /*table*/, const std::string& /*player*/) {}
    virtual void OnShowError(const std::string& /*table*/, const std::string& /*player*/,
                             const std::string& /*error*/) {}
    virtual void OnSideShowError(const std::string& /*table*/, const std::string& /*player*/,
                                 const std::string& /*error*/) {}
    virtual void OnSideShowSuccess(const std::string& /*table*/, const std::string& /*from*/,
                                   const std::string& /*to*/, const std::string& /*bet*/) {}
    virtual void OnSideShowReplySuccess(const std::string& /*table*/, const std::string& /*from*/,
                                        const std::string& /*to*/, bool /*answer*/) {}
    virtual void OnSideShowReplyError(const std::string& /*table*/, const std::string& /*error*/) {}
    // The variation choice of that game, which nothing of ours asks for.
    virtual void onSelectVariationError(const std::string& /*error*/) {}
    virtual void onSelectedVariationRecieved(const SelectedVariation& /*variation*/) {}
    virtual void onChooseVariationRecieved(const ChooseVariationStruct& /*choice*/) {}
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
    // The money the battle view shows for the player.
    virtual void updateMyMoney(std::int64_t /*money*/) {}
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
    Event<TutorialFeed*, const GenericEventArgs1<SpellReceivedInfoStruct>&>
        OnCharacterSpellReceivedTutorial;
    // The scripted steps, each shown by the running match in queue order.
    Event<TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>&> OnShowWelcomeNoteTutorial;
    Event<TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>&> OnShowGameAimTutorial;
    Event<TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>&> OnShowOpenCardTutorial;
    Event<TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>&> OnShowSelectCardTutorial;
    Event<TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>&>
        OnShowSpellDeployementTutorial;
    Event<TutorialFeed*, const GenericEventArgs1<TutorialEventStruct>&> OnEndTutorial;
};

}  // namespace mavrel
