/*
 * Answers with the installed plug-in while the atomic pointer is set, and otherwise with one
 * desktop plug-in built on the first call that needs it.
 */
#include "device/PluginInterface.h"

#include "device/DesktopPluginInterface.h"

#include <atomic>

namespace mavrel {
namespace {
std::atomic<PluginInterface*> installed{nullptr};
}  // namespace

PluginInterface& PluginInterface::getInstance() {
    if (PluginInterface* p = installed.load())
        return *p;
    static DesktopPluginInterface desktop;
    return desktop;
}

void PluginInterface::Install(PluginInterface* plugin) {
    installed.store(plugin);
}

}  // namespace mavrel
