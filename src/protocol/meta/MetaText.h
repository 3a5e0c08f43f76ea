#pragma once

#include "protocol/ProtocolText.h"
#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlElement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Copies the child's text into the field only when the child is present, so
// the field keeps its default otherwise.
inline bool CopyIfPresent(const XmlElement& parent, const QName& name, std::string& field) {
    const XmlElement* child = parent.FirstNamed(name);
    if (child == nullptr)
        return false;
    field = child->BodyText();
    return true;
}

// A balance the client applies: none when the child is absent or not a
// whole number, so the old balance is kept instead of becoming 0.
inline std::optional<std::int64_t> BalanceIfPresent(const XmlElement& parent, const QName& name) {
    const XmlElement* child = parent.FirstNamed(name);
    if (child == nullptr)
        return std::nullopt;
    try {
        return ProtocolText::StrictInt64(child->BodyText());
    } catch (const ProtocolParseError&) {
        return std::nullopt;
    }
}

// The pieces between the separators; an empty piece counts, so "a,,b" has
// three and "" one.
inline std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        pieces.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos)
            return pieces;
        from = at + 1;
    }
}

}  // namespace mavrel
