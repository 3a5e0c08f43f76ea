#pragma once

#include <string>

namespace mavrel {

// The application's own device facts: an id for this installation and the
// installed version name. The desktop implementation is used unless another
// is installed; tests install a fake.
class DeviceIdentity {
public:
    virtual ~DeviceIdentity() = default;

    virtual std::string getDeviceId() = 0;
    virtual std::string getAppVersionName() = 0;

    static DeviceIdentity& getInstance();
    // Install(nullptr) restores the desktop one; the installed object must
    // outlive its installation.
    static void Install(DeviceIdentity* identity);
};

// The desktop device facts: a random id made on first use and kept in
// "device_id" in the data folder (so it survives restarts), sealed with the
// protected key store's key, and the build's version. A clear id an older
// client left is sealed the first time it is read. An id that cannot be
// stored throws StorageError: the program stops before it logs in, rather
// than play as a guest that the next start cannot be again.
class DesktopDeviceIdentity final : public DeviceIdentity {
public:
    std::string getDeviceId() override;
    std::string getAppVersionName() override;
};

}  // namespace mavrel
