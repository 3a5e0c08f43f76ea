#pragma once

#include "match/session/ZolviGamePlayer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mavrel {

// One seat of the older three-card table. Nothing in the lane battle seats a
// player, so a seat stays STATE_SIT_HERE and counts in no lookup.
class ZolviGame3DPlayer {
public:
    enum class SEAT_STATE {
        STATE_SIT_HERE = 0,
        STATE_INVITE_FRIEND = 1,
        STATE_PLAYER_SEATED = 2,
        STATE_TOURNAY = 3,
    };

    std::int32_t Index = 0;
    std::shared_ptr<ZolviGamePlayer> Player;
    bool isMe = false;
    SEAT_STATE State = SEAT_STATE::STATE_SIT_HERE;

    bool IsSeated() const { return State == SEAT_STATE::STATE_PLAYER_SEATED && Player; }
    void initPlayer() {
        if (Player)
            Player->isBlocked = false;
    }

    // The name while shorter than `numOfChar`; else its first `numOfChar`
    // characters and "..".
    static std::string getFomattedPlayerName(const std::string& name, std::int32_t numOfChar) {
        if (numOfChar < 0 || name.size() < static_cast<std::size_t>(numOfChar))
            return name;
        return name.substr(0, static_cast<std::size_t>(numOfChar)) + "..";
    }
};

}  // namespace mavrel
