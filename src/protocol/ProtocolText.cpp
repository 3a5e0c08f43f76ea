#include "protocol/ProtocolText.h"

#include "xmpp/XmppConstants.h"

#include <charconv>
#include <limits>

namespace mavrel {

namespace {
const std::string kEmpty;

bool ParseDecimal(std::string_view text, std::int64_t& out) {
    if (text.empty())
        return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+')
        ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last && first != last;
}
}  // namespace

const std::string& ProtocolText::ChildText(const XmlElement& parent, const QName& name) {
    const XmlElement* child = parent.FirstNamed(name);
    return child != nullptr ? child->BodyText() : kEmpty;
}

bool ProtocolText::IsResult(const XmlElement& iq) {
    return iq.Attr(XmppConstants::QN_TYPE) == XmppConstants::STR_RESULT;
}

std::int64_t ProtocolText::LenientInt64(std::string_view text) {
    std::int64_t value = 0;
    return ParseDecimal(text, value) ? value : 0;
}

std::int32_t ProtocolText::LenientInt32(std::string_view text) {
    std::int64_t value = 0;
    if (!ParseDecimal(text, value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

std::int64_t ProtocolText::StrictInt64(std::string_view text) {
    std::int64_t value = 0;
    if (!ParseDecimal(text, value))
        throw ProtocolParseError("not a whole number: \"" + std::string(text) + "\"");
    return value;
}

std::int32_t ProtocolText::StrictInt32(std::string_view text) {
    const std::int64_t value = StrictInt64(text);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw ProtocolParseError("number out of range: \"" + std::string(text) + "\"");
    return static_cast<std::int32_t>(value);
}

std::unique_ptr<XmlElement> ProtocolText::MakeQuery(const QName& name) {
    return std::make_unique<XmlElement>(name, true);
}

XmlElement* ProtocolText::AddTextChild(XmlElement& parent, const QName& name,
                                       std::string_view text) {
    auto child = std::make_unique<XmlElement>(name);
    if (!text.empty())
        child->AddText(text);
    return parent.AddElement(std::move(child));
}

}  // namespace mavrel
