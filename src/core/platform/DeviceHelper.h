#pragma once

#include <string>
#include <string_view>

namespace mavrel {

// Device facts: the installation's id, the installed version and the MD5 text
// digest the guest login and the install notifier use.
class DeviceHelper {
public:
    // Lower case.
    static std::string GetDeviceId();
    static std::string GetApplicationVersion();
    // 32 lower-case hex digits of the MD5 of the text's UTF-8 bytes.
    static std::string CalculateMD5Hash(std::string_view text);

    static std::string getOriginalDeviceId() { return ""; }
    static std::string getAppName() { return ""; }
    static std::string getPlatfrom() { return ""; }
    static std::string getiOSVersion() { return ""; }
    static std::string getDeviceModel() { return ""; }
    static std::string getCarrierName() { return ""; }
    static std::string getAppSource() { return ""; }
    static std::string getDeviceOEM() { return ""; }
    static std::string GetAdvertisingIdNew() { return ""; }
    static void preventFileFromCloudStorage() {}
};

}  // namespace mavrel
