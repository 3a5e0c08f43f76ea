#pragma once

#include <string>
#include <string_view>

namespace mavrel::installtracker {

// Device facts and text helpers of the in-process install notifier.
struct Helper {
    static std::string GetApplicationPackageName() { return {}; }
    static std::string GetAppVersionName() { return {}; }
    static bool IsNetworkAvailable() { return true; }
    static std::string GetOperator() { return {}; }
    // The platform's own names for the machine: its system, the system with
    // its release, and the hardware.
    static std::string getDeviceOEM();
    static std::string GetOSVersion();
    static std::string GetDeviceModel();
    // Lower case.
    static std::string GetDeviceId();
    // 32 lower-case hex digits.
    static std::string CalculateMD5Hash(std::string_view text);
    // The form encoding of web forms over UTF-8: a space as "+", letters,
    // digits and "-_.!*()" as they are, every other byte as "%" and two
    // lower-case hex digits.
    static std::string UrlEncode(std::string_view text);
};

}  // namespace mavrel::installtracker
