/*
 * Holds the reserved xml and xmlns words and their namespaces as compile-time string views; they
 * point at literals, so a view copied from here stays valid for the whole run.
 */
#pragma once

#include <string_view>

namespace mavrel {

// Fixed strings of the element model.
struct XmlConstants {
    static constexpr std::string_view STR_EMPTY = "";
    static constexpr std::string_view NS_XML = "http://www.w3.org/XML/1998/namespace";
    static constexpr std::string_view NS_XMLNS = "http://www.w3.org/2000/xmlns/";
    static constexpr std::string_view STR_XMLNS = "xmlns";
    static constexpr std::string_view STR_XML = "xml";
    static constexpr std::string_view STR_VERSION = "version";
    static constexpr std::string_view STR_ENCODING = "encoding";
};

}  // namespace mavrel
