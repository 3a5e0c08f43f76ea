#pragma once

#include <string>

namespace mavrel::installtracker {

// The device facts an install or user notice carries.
struct DeviceInfo {
    std::string AppName;
    std::string AppVersion;
    std::string Operator;
    std::string DeviceOEM;
    std::string DeviceOSVersion;
    std::string DeviceModel;
    std::string DeviceId;
    std::string AdvertisingId;
};

}  // namespace mavrel::installtracker
