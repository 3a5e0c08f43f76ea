#include "ui/lobby/MainMenuPlayerName.h"

#include <cctype>

namespace mavrel {

namespace {

constexpr std::string_view kGuestPrefix = "guest_";
constexpr std::string_view kShownWord = "Guest ";
constexpr std::size_t kShownIdLength = 4;

bool IsGuestId(std::string_view name) {
    if (name.size() <= kGuestPrefix.size())
        return false;
    for (std::size_t i = 0; i < kGuestPrefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) != kGuestPrefix[i])
            return false;
    }
    for (char c : name.substr(kGuestPrefix.size())) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '-')
            return false;
    }
    return true;
}

}  // namespace

std::string ShownPlayerName(std::string_view name) {
    if (!IsGuestId(name))
        return std::string(name);
    std::string shown(kShownWord);
    for (char c : name.substr(kGuestPrefix.size())) {
        if (shown.size() == kShownWord.size() + kShownIdLength)
            break;
        if (c != '-')
            shown.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return shown;
}

}  // namespace mavrel
