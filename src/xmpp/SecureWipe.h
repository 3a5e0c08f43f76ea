#pragma once

#include <string>

namespace mavrel {

// Overwrites the text's bytes in place (the compiler may not drop it) and
// empties it. For passwords, tokens and the printed login element.
void SecureWipe(std::string& text);

}  // namespace mavrel
