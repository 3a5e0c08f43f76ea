#pragma once

#include "match/view/ZolviGame3DPlayer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace mavrel {

class ZolviGameViewController;

// The pot counter of the three-card table: each step moves the shown value
// an eighth of the way to the target, at most 100 steps, and ends on the
// exact target. A target set while it runs is taken by the running count.
class PotCounter {
public:
    // Sets the target; true when a new count must be started (none runs).
    bool animate(std::int64_t chips);
    // One step; false once the count has ended (the text then shows the
    // target).
    bool Step();
    void hide();

    std::int64_t currentChipsValue = 0;
    std::int64_t targetChipsValue = 0;
    bool isPotAnimating = false;
    std::string text;

private:
    int steps_ = 0;
};

// The seat views of the older three-card table, keyed by seat index.
class ZolviGame3DTable {
public:
    explicit ZolviGame3DTable(ZolviGameViewController* controller) : controller_(controller) {}

    std::map<std::int32_t, std::shared_ptr<ZolviGame3DPlayer>> trinkam3dPlayers;
    std::shared_ptr<ZolviGame3DPlayer> myPlayer;
    PotCounter pot;

    std::shared_ptr<ZolviGame3DPlayer> get3DPlayerAtIndex(std::int32_t index) const;
    std::shared_ptr<ZolviGamePlayer> getPlayerAtIndex(std::int32_t index) const;
    std::shared_ptr<ZolviGamePlayer> getMyPlayer() const;
    // The first seated seat, in index order, whose player's bare address is
    // `id`; none for an empty id.
    std::shared_ptr<ZolviGame3DPlayer> getZolviGame3DPlayer(const std::string& id) const;
    std::shared_ptr<ZolviGamePlayer> getPlayerForPlayerId(const std::string& id) const;
    std::shared_ptr<ZolviGamePlayer> getPlayerForFbId(const std::string& id) const;
    // 0 for an empty id; else the index of the first seat, seated or not,
    // whose player's bare address is `jid`; -1 when none.
    std::int32_t getIndexForPlayerId(const std::string& jid) const;
    void removePlayerSpriteAtIndex(std::int32_t index);
    void updatePlayermoney(ZolviGame3DPlayer& seat, std::int32_t moneyWon);
    void IncreasePotMoney(std::int64_t chips);
    // Starts or retargets the count; 0 or less hides the pot instead.
    void updatePotMoneyChips(std::int64_t chips);
    void hidePotMoneyChips() { pot.hide(); }

private:
    ZolviGameViewController* controller_;
};

}  // namespace mavrel
