#include "platform/installtracker/Helper.h"

#include "core/platform/DeviceHelper.h"

#include <sys/utsname.h>

#include <cctype>
#include <cstring>

namespace mavrel::installtracker {
namespace {

utsname Uname() {
    utsname u{};
    if (::uname(&u) != 0)
        std::memset(&u, 0, sizeof u);
    return u;
}

}  // namespace

std::string Helper::getDeviceOEM() {
    return Uname().sysname;
}

std::string Helper::GetOSVersion() {
    const utsname u = Uname();
    return std::string(u.sysname) + " " + u.release;
}

std::string Helper::GetDeviceModel() {
    return Uname().machine;
}

std::string Helper::GetDeviceId() {
    return DeviceHelper::GetDeviceId();
}

std::string Helper::CalculateMD5Hash(std::string_view text) {
    return DeviceHelper::CalculateMD5Hash(text);
}

std::string Helper::UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) ||
            std::string_view("-_.!*()").find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace mavrel::installtracker
