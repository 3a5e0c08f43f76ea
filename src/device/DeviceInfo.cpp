#include "device/DeviceInfo.h"

#ifndef MAVREL_VERSION
#error "MAVREL_VERSION must be defined by the build"
#endif

namespace mavrel {

std::string DeviceInfo::ApplicationVersion() { return MAVREL_VERSION; }

}  // namespace mavrel
