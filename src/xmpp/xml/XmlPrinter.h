#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mavrel {

class XmlElement;

// Turns an element tree into compact XML text: no declaration, no
// indentation, attribute values in double quotes. Characters that XML 1.0
// forbids (and bytes that are not UTF-8) are dropped, never written.
class XmlPrinter {
public:
    static void PrintXml(std::string& pout, const XmlElement& element);
    // xmlns: (prefix, namespace) pairs that count as declared beforehand.
    static void PrintXml(std::string& pout, const XmlElement& element,
                         std::span<const std::string> xmlns);

    // An attribute value without its quotes: & < > " escaped, and tab, line
    // feed and carriage return as character references so they survive the
    // reader's attribute normalisation. For every attribute written by hand,
    // such as the stream header's.
    static void PrintQuotedValue(std::string& pout, std::string_view text);
    // Element text: & < > escaped, carriage return as a character reference.
    static void PrintBodyText(std::string& pout, std::string_view text);
};

}  // namespace mavrel
