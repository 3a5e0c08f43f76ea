#pragma once

#include <cstdint>
#include <string>

namespace mavrel {

// One model to fetch: the bundle that holds it, the model's asset name (its
// face sprite is the same name followed by "face") and the character's id.
struct CharacterDataBundle {
    std::string m_bundleName;
    std::string m_assetName;
    std::int32_t m_charId = 0;
};

}  // namespace mavrel
