#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "match/battle/GameConst.h"
#include "records/CharacterDestroyedInfo.h"

namespace mavrel {

class Character;
class ImmediateSpell;

// What the views (units, effects, the battle screen) hear from the battle.
// Every call comes on the thread that drives the battle; all have empty
// defaults so a view takes only what it draws.
class BattleObserver {
public:
    virtual ~BattleObserver() = default;
    virtual void OnStateChanged(GameState /*from*/, GameState /*to*/) {}
    virtual void OnUnitPlaced(const Character& /*unit*/) {}
    virtual void OnUnitRemoved(const Character& /*unit*/) {}
    virtual void OnSpellPlaced(const ImmediateSpell& /*spell*/) {}
    // The spell's first active tick (the screen retires its pending card).
    virtual void OnSpellStarted(const ImmediateSpell& /*spell*/) {}
    // The spell acted on the unit in this tick (effects attach here).
    virtual void OnSpellTouchedUnit(const ImmediateSpell& /*spell*/, const Character& /*unit*/) {}
    virtual void OnScore(bool /*isMe*/, std::int32_t /*score*/) {}
    // The network overlay: shown with its text, or hidden.
    virtual void OnNetworkLoading(const std::string& /*message*/, bool /*show*/) {}
    // A deploy echo came late enough for the "Delay in packet" flash.
    virtual void OnDelayFlash() {}
    // A deploy echo came too late to roll back: the table must be re-joined.
    virtual void OnRejoinRequired() {}
    // A lag pause lasted its whole wait: the lobby check is due.
    virtual void OnLagTimeout() {}
};

// The lag pause's waiting routine, started and stopped by the battle.
class BattleTimer {
public:
    virtual ~BattleTimer() = default;
    // Calls `onFire` once after `delayMs`, unless stopped first. Starting
    // again replaces a waiting call.
    virtual void Start(std::int64_t delayMs, std::function<void()> onFire) = 0;
    virtual void Stop() = 0;
};

// Sends the chunks of the battle's state log (plain text; the match model
// encodes it for the wire).
class StateLogUploader {
public:
    virtual ~StateLogUploader() = default;
    virtual void Upload(const CharacterDestroyedInfo& chunk) = 0;
};

}  // namespace mavrel
