#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mavrel {

// Whether the text is an XML name without a colon (what a namespace prefix
// or a local part must be). Anything the reader binds as a prefix is printed
// back as it stands, so a prefix that is no such name would make the
// client's own output ill-formed.
bool IsXmlNcName(std::string_view text);

// Decodes the UTF-8 sequence at s[i] into `cp` and gives its length, or 0
// when the bytes there are no valid sequence (cut short, overlong, past
// U+10FFFF). Surrogates are decoded; a caller that must refuse them checks.
std::size_t DecodeUtf8(std::string_view s, std::size_t i, std::uint32_t& cp);

}  // namespace mavrel
