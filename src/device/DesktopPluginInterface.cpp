#include "device/DesktopPluginInterface.h"

#include <cmath>
#include <cstdio>
#include <locale>
#include <stdexcept>

namespace mavrel {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

DesktopPluginInterface::DesktopPluginInterface() {
    setLocale();
}

std::string DesktopPluginInterface::decodeUrl(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            // A stray '%' stays as it is rather than failing the whole link.
            out += c;
        }
    }
    return out;
}

void DesktopPluginInterface::setLocale() {
    char separator = ',';
    std::string currency;
    try {
        std::locale env("");
        const auto& num = std::use_facet<std::numpunct<char>>(env);
        if (!num.grouping().empty())
            separator = num.thousands_sep();
        currency = std::use_facet<std::moneypunct<char>>(env).curr_symbol();
    } catch (const std::runtime_error&) {
        // An environment locale the C++ library does not know: keep the default.
    }
    SetLocaleParts(separator, currency);
}

void DesktopPluginInterface::SetLocaleParts(char thousandsSeparator, std::string currencySymbol) {
    std::lock_guard lock(mutex_);
    separator_ = thousandsSeparator;
    currency_ = std::move(currencySymbol);
}

std::string DesktopPluginInterface::Group(std::int64_t amount) const {
    // Unsigned magnitude so the lowest 64-bit value has a positive form too.
    std::uint64_t magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += separator_;
        out += digits[i];
    }
    return amount < 0 ? "-" + out : out;
}

std::string DesktopPluginInterface::formatNumber(std::int64_t amount) {
    std::lock_guard lock(mutex_);
    return currency_ + Group(amount);
}

std::string DesktopPluginInterface::formatNumberWithoutCurrency(std::int64_t amount) {
    std::lock_guard lock(mutex_);
    return Group(amount);
}

std::string DesktopPluginInterface::formatNumberWithoutCurrencyInFloat(float amount) {
    if (!std::isfinite(amount))
        return std::to_string(amount);
    double rounded = std::round(static_cast<double>(amount) * 100.0) / 100.0;
    double whole = std::trunc(rounded);
    int cents = static_cast<int>(std::lround(std::fabs(rounded - whole) * 100.0));
    std::string text;
    {
        std::lock_guard lock(mutex_);
        text = Group(static_cast<std::int64_t>(whole));
    }
    if (rounded < 0 && whole == 0)
        text = "-" + text;
    if (cents != 0) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02d", cents);
        text += '.';
        text += buf;
    }
    return text;
}

}  // namespace mavrel
