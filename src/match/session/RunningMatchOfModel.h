#pragma once

#include "core/RunningMatch.h"

namespace mavrel {

// The running match as the battle report sees it: the current model's
// opponent and both players' chips. The match hub registers one for its own
// life.
class RunningMatchOfModel : public RunningMatch {
public:
    std::shared_ptr<engine::Sprite> opponentPlayerSprite() override;
    std::string OpponentName() override;
    std::int64_t MyTotalChips() override;
    std::int64_t OpponentTotalChips() override;
};

}  // namespace mavrel
