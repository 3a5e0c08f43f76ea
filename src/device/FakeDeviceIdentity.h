#pragma once

#include "device/DeviceIdentity.h"

#include <string>

namespace mavrel {

// Scripted device facts for tests; installs itself while it lives.
class FakeDeviceIdentity final : public DeviceIdentity {
public:
    FakeDeviceIdentity() { DeviceIdentity::Install(this); }
    ~FakeDeviceIdentity() override { DeviceIdentity::Install(nullptr); }

    std::string getDeviceId() override { return deviceId; }
    std::string getAppVersionName() override { return versionName; }

    std::string deviceId = "Device-ABC";
    std::string versionName = "9.8.7";
};

}  // namespace mavrel
