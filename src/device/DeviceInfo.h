#pragma once

#include <string>

namespace mavrel {

// Facts the platform knows about the installed application.
class DeviceInfo {
public:
    // The installed version name; on the desktop the build's own version.
    static std::string ApplicationVersion();
};

}  // namespace mavrel
