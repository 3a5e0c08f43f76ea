#pragma once

#include <cstddef>
#include <string>

namespace mavrel {

// Overwrites the text's bytes in place (the compiler may not drop it) and
// empties it. For passwords, tokens and the printed login element.
void SecureWipe(std::string& text);
// The same for bytes kept elsewhere; they stay where they are.
void SecureWipe(char* data, std::size_t size);

}  // namespace mavrel
