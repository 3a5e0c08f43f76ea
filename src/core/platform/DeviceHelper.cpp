/*
 * Forwards to the DeviceIdentity singleton and the MD5 digest, changing only the id, which it
 * folds to lower case.
 */
#include "core/platform/DeviceHelper.h"

#include "device/DeviceIdentity.h"
#include "device/Digest.h"

#include <algorithm>
#include <cctype>

namespace mavrel {

std::string DeviceHelper::GetDeviceId() {
    std::string id = DeviceIdentity::getInstance().getDeviceId();
    // tolower is undefined for negative values other than EOF, hence the unsigned char parameter.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return id;
}

std::string DeviceHelper::GetApplicationVersion() {
    return DeviceIdentity::getInstance().getAppVersionName();
}

std::string DeviceHelper::CalculateMD5Hash(std::string_view text) {
    return Md5Hex(text);
}

}  // namespace mavrel
