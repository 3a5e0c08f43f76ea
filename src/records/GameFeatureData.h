#pragma once

#include <map>
#include <optional>
#include <string>

namespace mavrel {

// Advertising switches; the controller keeps one with its defaults.
struct GameFeatureData {
    using KeyValues = std::map<std::string, std::string>;

    void setDefaultAll() { inGameDFPADEnable = false; }

    bool inGameDFPADEnable = false;
    bool inGameExitAdds = false;
    std::optional<KeyValues> dfpKeyValueParMapExitAdds;
    std::optional<KeyValues> dfpKeyValueParMapMenuAfterResultAdds;
    std::optional<KeyValues> dfpKeyValueParMapResultAdds;
};

}  // namespace mavrel
