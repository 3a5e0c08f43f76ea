#pragma once

#include <cstdint>

namespace mavrel {

// A player's gender as the server reports it; it picks the default avatar.
enum class Gender : std::int32_t {
    Unknown = 0,
    Male = 1,
    Female = 2,
};

}  // namespace mavrel
