/*
 * Numbers a tournament's states; TournamentStruct::setState itself never enters IN_PROGRESS.
 */
#pragma once

#include <cstdint>

namespace mavrel {

enum class TournamentStateEnum : std::int32_t {
    CLOSED = 0,
    OPEN = 1,
    IN_PROGRESS = 2,
    TO_BE_CLAIM = 3,
};

}  // namespace mavrel
