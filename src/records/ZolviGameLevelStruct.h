#pragma once

#include <string>

namespace mavrel {

// One level of the older table game's level list.
struct ZolviGameLevelStruct {
    std::string m_bootVal;  // a decimal whole number
};

}  // namespace mavrel
