#pragma once

#include "device/PluginInterface.h"

#include <mutex>
#include <string>

namespace mavrel {

// The desktop plug-in: the machine is taken as online (the connection itself
// reports failures), links are percent-decoded, and numbers are grouped by
// thousands with the separator of the environment's locale ("," where the
// locale names none, as in the "C" locale) and prefixed with its currency
// symbol, if any.
class DesktopPluginInterface final : public PluginInterface {
public:
    DesktopPluginInterface();

    bool isNetworkAvailable() override { return true; }
    bool registerNetworkReceiver() override { return true; }
    bool destroyNetworkReceiver() override { return true; }
    std::string decodeUrl(std::string_view text) override;
    std::string formatNumber(std::int64_t amount) override;
    std::string formatNumberWithoutCurrency(std::int64_t amount) override;
    std::string formatNumberWithoutCurrencyInFloat(float amount) override;
    void setLocale() override;

    // Separator and symbol to use instead of the environment's (tests).
    void SetLocaleParts(char thousandsSeparator, std::string currencySymbol);

private:
    std::string Group(std::int64_t amount) const;

    mutable std::mutex mutex_;
    char separator_ = ',';
    std::string currency_;
};

}  // namespace mavrel
