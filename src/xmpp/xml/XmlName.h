#pragma once

#include <string_view>

namespace mavrel {

// Whether the text is an XML name without a colon (what a namespace prefix
// or a local part must be). Anything the reader binds as a prefix is printed
// back as it stands, so a prefix that is no such name would make the
// client's own output ill-formed.
bool IsXmlNcName(std::string_view text);

}  // namespace mavrel
