#include "session/GenderParser.h"

#include <algorithm>
#include <string>

namespace mavrel {

Gender GenderParser::GetGenderFromString(std::string_view value) {
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "male" || lower == "m")
        return Gender::Male;
    if (lower == "female" || lower == "f")
        return Gender::Female;
    return Gender::Unknown;
}

}  // namespace mavrel
