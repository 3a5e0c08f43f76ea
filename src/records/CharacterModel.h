#pragma once

#include <string>

namespace mavrel {

// A loaded model template of a character: its asset name and the bytes the
// bundle or the built-in resources hold for it. The headless engine keeps the
// bytes for a drawing backend; the client only tells "loaded" from "none".
struct CharacterModel {
    std::string name;
    std::string data;
};

}  // namespace mavrel
