#pragma once

#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlElement.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mavrel {

// Thrown when server input cannot be read the way a task needs it; the task
// patterns catch it and report the failure through the task's error path.
class ProtocolParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reading and writing the small texts of game stanzas.
struct ProtocolText {
    // The body text of the first child of that name, else "".
    static std::string_view ChildText(const XmlElement& parent, const QName& name);
    static bool HasChild(const XmlElement& parent, const QName& name) {
        return parent.FirstNamed(name) != nullptr;
    }
    // "True" or "False", as the log lines print flags.
    static const char* FlagText(bool flag) { return flag ? "True" : "False"; }
    // The bare form of the stanza's sender as text ("" without one).
    static std::string SenderBare(const XmlElement& stanza);
    // True when the stanza's type is "result"; a missing type is not.
    static bool IsResult(const XmlElement& iq);

    // A decimal whole number; anything else gives 0.
    static std::int64_t LenientInt64(std::string_view text);
    static std::int32_t LenientInt32(std::string_view text);
    // A decimal number with an optional fraction; anything else gives 0.
    static float LenientFloat(std::string_view text);
    // A decimal whole number in range; anything else throws ProtocolParseError.
    static std::int64_t StrictInt64(std::string_view text);
    static std::int32_t StrictInt32(std::string_view text);

    // An element in its own default namespace: <name xmlns="ns"/>.
    static std::unique_ptr<XmlElement> MakeQuery(const QName& name);
    // Appends <name>text</name> (an empty element for an empty text).
    static XmlElement* AddTextChild(XmlElement& parent, const QName& name, std::string_view text);
};

}  // namespace mavrel
