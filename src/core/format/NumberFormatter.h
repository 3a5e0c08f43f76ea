#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mavrel {

// Coin and gem amounts in the device locale's display form, through the
// platform plug-in (the one installed at the time of the call).
class NumberFormatter {
public:
    static std::string FormatNumber(std::int64_t amount);
    // The text unchanged when it is no number.
    static std::string FormatNumber(std::string_view amount);
    static std::string FormatNumberWithoutCurrency(std::int64_t amount);
    static std::string FormatNumberWithoutCurrency(std::string_view amount);
    static std::string FormatNumberWithoutCurrencyInFloat(float amount);
    static void SetLocale();
};

}  // namespace mavrel
