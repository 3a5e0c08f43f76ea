#pragma once

#include "protocol/ProtocolText.h"
#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlElement.h"

#include <cstdint>
#include <optional>
#include <string>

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

}  // namespace mavrel
