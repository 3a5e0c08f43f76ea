#pragma once

#include "records/Gender.h"

#include <string_view>

namespace mavrel {

// Reads the gender text of a friend-list push.
class GenderParser {
public:
    static Gender GetGenderFromString(std::string_view value);
};

}  // namespace mavrel
