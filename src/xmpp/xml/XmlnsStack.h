#pragma once

#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlConstants.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mavrel {

// Namespace declarations in scope, as (prefix, namespace) pairs in frames;
// the empty prefix stands for the default namespace. Shared by the parser
// (resolving names) and the printer (choosing prefixes).
class XmlnsStack {
public:
    // The (namespace, found) answers of the lookups, as fixed values.
    inline static const std::pair<std::string, bool> NS_NOT_FOUND{"", false};
    inline static const std::pair<std::string, bool> EMPTY_NS_FOUND{"", true};
    inline static const std::pair<std::string, bool> XMLNS_DEFINITION_FOUND{
        std::string(XmlConstants::NS_XMLNS), true};

    void PushFrame();
    void PopFrame();
    void Reset();
    void AddXmlns(std::string_view prefix, std::string_view ns);
    void RemoveXmlns();

    // The namespace bound to the prefix, or none. Prefixes starting with "xml"
    // are reserved: only "xml" and "xmlns" resolve.
    std::optional<std::string_view> NsForPrefix(std::string_view prefix) const;
    bool PrefixMatchesNs(std::string_view prefix, std::string_view ns) const;

    // The printer's prefix choice: (prefix, found/added).
    std::pair<std::string, bool> PrefixForNs(std::string_view ns, bool isAttr) const;
    // As PrefixForNs, without a copy: the view lasts until the scopes change.
    std::optional<std::string_view> PrefixViewForNs(std::string_view ns, bool isAttr) const;
    std::pair<std::string, bool> AddNewPrefix(std::string_view ns, bool isAttr);
    static std::string SuggestPrefix(std::string_view ns);
    std::string FormatQName(const QName& name, bool isAttr) const;
    static std::string AsciiLower(std::string_view p);
    static bool IsAsciiLetter(char ch);

private:
    // Slots kept past a Reset.
    static constexpr std::size_t kKeptSlots = 16;
    // Longest text a free slot keeps its storage for.
    static constexpr std::size_t kKeptChars = 256;

    std::span<const std::pair<std::string, std::string>> Pairs() const;

    // The pairs in scope are the first size_.
    std::vector<std::pair<std::string, std::string>> pairs_;
    std::size_t size_ = 0;
    std::vector<std::size_t> depthStack_;
};

}  // namespace mavrel
