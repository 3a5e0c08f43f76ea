#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mavrel {

// Hex digests, lower case, through OpenSSL's libcrypto.
std::string Md5Hex(std::string_view data);     // 32 hex digits
std::string Sha256Hex(std::string_view data);  // 64 hex digits
// HMAC-SHA256 of `data` under `key`: 64 hex digits.
std::string HmacSha256Hex(std::string_view key, std::string_view data);
// Two lower-case hex digits a byte.
std::string HexOf(std::span<const unsigned char> bytes);

}  // namespace mavrel
