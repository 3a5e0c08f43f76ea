#pragma once

#include "core/Registered.h"

#include <cstdint>
#include <memory>
#include <string>

namespace mavrel::engine {
struct Sprite;
}

namespace mavrel {

// What the battle report needs of the match that just ended: the opponent as
// the battle screen showed him and both players' chip totals. The match layer
// registers itself at start-up (tests register a fake).
class RunningMatch : public Registered<RunningMatch> {
public:
    virtual ~RunningMatch() = default;

    // The opponent's picture as the battle screen shows it; nullptr when
    // there is none.
    virtual std::shared_ptr<engine::Sprite> opponentPlayerSprite() = 0;
    // The display name of the opponent's contact.
    virtual std::string OpponentName() = 0;
    virtual std::int64_t MyTotalChips() = 0;
    virtual std::int64_t OpponentTotalChips() = 0;
};

}  // namespace mavrel
