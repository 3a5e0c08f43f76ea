/*
 * Passes amounts to the platform plug-in and returns its text. The text overloads parse first and
 * then use the number overload of the same name, so both give the same form for the same amount.
 */
#include "core/format/NumberFormatter.h"

#include "core/format/NumberText.h"
#include "device/PluginInterface.h"

namespace mavrel {

std::string NumberFormatter::FormatNumber(std::int64_t amount) {
    return PluginInterface::getInstance().formatNumber(amount);
}

// Falls back to the input as given, including its white space, so a text such as "n/a" reaches the
// display unaltered.
std::string NumberFormatter::FormatNumber(std::string_view amount) {
    const auto value = ParseInt64(amount);
    return value ? FormatNumber(*value) : std::string(amount);
}

std::string NumberFormatter::FormatNumberWithoutCurrency(std::int64_t amount) {
    return PluginInterface::getInstance().formatNumberWithoutCurrency(amount);
}

std::string NumberFormatter::FormatNumberWithoutCurrency(std::string_view amount) {
    const auto value = ParseInt64(amount);
    return value ? FormatNumberWithoutCurrency(*value) : std::string(amount);
}

std::string NumberFormatter::FormatNumberWithoutCurrencyInFloat(float amount) {
    return PluginInterface::getInstance().formatNumberWithoutCurrencyInFloat(amount);
}

void NumberFormatter::SetLocale() {
    PluginInterface::getInstance().setLocale();
}

}  // namespace mavrel
