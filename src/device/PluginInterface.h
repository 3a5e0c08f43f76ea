#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel {

// The application's own platform plug-in: the network state and its change
// receiver, link decoding and locale-aware number formatting. The program
// runs on the desktop implementation unless another one is installed; tests
// install a fake.
class PluginInterface {
public:
    virtual ~PluginInterface() = default;

    virtual bool isNetworkAvailable() = 0;
    virtual bool registerNetworkReceiver() = 0;
    virtual bool destroyNetworkReceiver() = 0;
    // Percent-decoding of a link's text ("+" is a space).
    virtual std::string decodeUrl(std::string_view text) = 0;
    // The amount with the locale's grouping and currency symbol.
    virtual std::string formatNumber(std::int64_t amount) = 0;
    virtual std::string formatNumberWithoutCurrency(std::int64_t amount) = 0;
    virtual std::string formatNumberWithoutCurrencyInFloat(float amount) = 0;
    // Takes the device's current locale for later formatting.
    virtual void setLocale() = 0;

    // The installed plug-in, or the desktop one when none is installed.
    static PluginInterface& getInstance();
    // Install(nullptr) restores the desktop plug-in; the installed object
    // must outlive its installation.
    static void Install(PluginInterface* plugin);
};

}  // namespace mavrel
