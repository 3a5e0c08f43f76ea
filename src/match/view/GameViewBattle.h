#pragma once

#include "app/Seam.h"
#include "match/session/MatchPayload.h"
#include "xmpp/Jid.h"
#include "xmpp/events/MessageReceivedType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {

class ZolviDemoGame;

// What the game view controller asks of the battle controller while a
// battle scene runs. The battle controller registers itself
// (Seam<GameViewBattle>) for its life; with nothing registered there is no
// battle and the view controller applies nothing. Tests register a recording
// fake.
class GameViewBattle {
public:
    virtual ~GameViewBattle() = default;

    // True once the battle has left its START state.
    virtual bool isGameReady() = 0;
    virtual void setTableInfo(const std::shared_ptr<ZolviDemoGame>& game, bool reload) = 0;

    virtual void updatePlayerImages(const PlayerAvatarData& data) = 0;
    virtual void showResult(const ZolviGameResultStruct& result) = 0;
    virtual void UpdateResultScreen(const std::string& text) = 0;
    virtual void startTimeNow(bool fromServer) = 0;
    virtual void setCharacterFromServer(const PlayerSpawnInfo& info) = 0;
    virtual void spellFound(const SpellReceivedInfoStruct& info) = 0;
    virtual void StopBuySpellAnimation(const std::string& error) = 0;
    virtual void StopBuySaveCharSlotAnimation(const std::string& error) = 0;
    virtual void setPlayerSpawnError(const PlayerSpawnErrorInfo& info) = 0;
    virtual void setCharacterSaveError(const PlayerSpawnErrorInfo& info) = 0;
    virtual void setSavedChar(const SaveCharacterStruct& info) = 0;
    // Takes the used cards out of the battle's own copy of the player.
    virtual void RemoveUsedCardsFromSequenceList(const std::vector<std::int32_t>& cards) = 0;
    virtual void setSyncResultText(const std::string& text) = 0;
    virtual void CheckServerSyncTime(std::int32_t serverTick) = 0;

    virtual void showTutorialWelcome(TutorialEventStruct step) = 0;
    virtual void showTutorialAim(TutorialEventStruct step) = 0;
    virtual void showTutorialOpenCards(TutorialEventStruct step) = 0;
    virtual void showTutorialSelectCards(TutorialEventStruct step) = 0;
    virtual void showTutorialSpell(TutorialEventStruct step) = 0;
    virtual void showTutorialEnd(TutorialEventStruct step) = 0;

    virtual void hideRematchReceived() = 0;
    virtual void OnRematchReceived() = 0;
    // Shows a table chat line in the battle's quick chat.
    virtual void ChatMessageReceived(const Jid& from, const std::string& text) = 0;
};

inline GameViewBattle* GameViewBattleInstance() {
    return Seam<GameViewBattle>::Instance();
}

// What the game view controller asks of the network hub: whether one exists,
// whether it is logged in, and a rejoin of a table whose battle went wrong.
// The integrator registers an adapter over the controller; tests register a
// fake.
class GameViewSession {
public:
    virtual ~GameViewSession() = default;

    virtual bool HasNetworkHub() = 0;
    virtual bool IsLoggedIn() = 0;
    virtual void RejoinTable(const Jid& table) = 0;
    // Subscribes the two handlers to the hub's active-table and rejoin
    // errors; each returned action removes one subscription.
    virtual std::vector<std::function<void()>> SubscribeTableErrors(
        std::function<void(const std::string&)> /*activeTableError*/,
        std::function<void(const std::string&)> /*rejoinError*/) {
        return {};
    }
};

inline GameViewSession* GameViewSessionInstance() {
    return Seam<GameViewSession>::Instance();
}

}  // namespace mavrel
