/*
 * Turns stanza text into numbers and builds small elements. The whole-number readers share
 * ParseDecimal and differ in what they do with a failure: the lenient ones give 0, the strict ones
 * throw. The 32-bit forms read 64 bits first and then check the range, so a value too large is
 * noticed and not cut short.
 */
#include "protocol/ProtocolText.h"

#include "xmpp/Jid.h"
#include "xmpp/XmppConstants.h"

#include <charconv>
#include <limits>

namespace mavrel {

namespace {
const std::string kEmpty;

// Blanks around the number are allowed.
std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Succeeds only when the whole trimmed text is one number: " +42 " gives 42, while "12a", "+" and
// a value beyond 64 bits fail. On failure out may already hold a partial number, 12 for "12a", so
// callers must test the result before using it.
bool ParseDecimal(std::string_view text, std::int64_t& out) {
    text = Trimmed(text);
    if (text.empty())
        return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a leading minus but no plus, so the plus is skipped by hand. Without the
    // check that follows, "+-5" would read as -5.
    if (*first == '+') {
        ++first;
        // One sign only.
        if (first != last && *first == '-')
            return false;
    }
    auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last && first != last;
}
}  // namespace

std::string_view ProtocolText::ChildText(const XmlElement& parent, const QName& name) {
    const XmlElement* child = parent.FirstNamed(name);
    return child != nullptr ? child->BodyText() : std::string_view();
}

bool ProtocolText::IsResult(const XmlElement& iq) {
    return iq.Attr(XmppConstants::QN_TYPE) == XmppConstants::STR_RESULT;
}

std::int64_t ProtocolText::LenientInt64(std::string_view text) {
    std::int64_t value = 0;
    return ParseDecimal(text, value) ? value : 0;
}

// Out of range gives 0, not the nearest limit: "2147483648" is one above the maximum and returns
// 0.
std::int32_t ProtocolText::LenientInt32(std::string_view text) {
    std::int64_t value = 0;
    if (!ParseDecimal(text, value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

float ProtocolText::LenientFloat(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return 0;
    }
    float value = 0;
    // The fixed format takes no exponent: for "1e5" reading stops at the "e", the end is not
    // reached and the result is 0, not 1.
    auto [ptr, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return ec == std::errc() && ptr == text.data() + text.size() && !text.empty() ? value : 0;
}

std::string ProtocolText::SenderBare(const XmlElement& stanza) {
    if (!stanza.HasAttr(XmppConstants::QN_FROM))
        return "";
    // Drops the resource: a sender "user@host/phone" gives "user@host".
    return Jid(stanza.Attr(XmppConstants::QN_FROM)).BareJid().Str();
}

std::int64_t ProtocolText::StrictInt64(std::string_view text) {
    std::int64_t value = 0;
    if (!ParseDecimal(text, value))
        throw ProtocolParseError("not a whole number: \"" + std::string(text) + "\"");
    return value;
}

std::int32_t ProtocolText::StrictInt32(std::string_view text) {
    // Text that is no number throws inside StrictInt64; "3000000000" passes there and fails the
    // range check below.
    const std::int64_t value = StrictInt64(text);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        throw ProtocolParseError("number out of range: \"" + std::string(text) + "\"");
    return static_cast<std::int32_t>(value);
}

std::unique_ptr<XmlElement> ProtocolText::MakeQuery(const QName& name) {
    return std::make_unique<XmlElement>(name, true);
}

// The parent takes ownership of the new child; the returned pointer is only for further use of it
// and must not be deleted.
XmlElement* ProtocolText::AddTextChild(XmlElement& parent, const QName& name,
                                       std::string_view text) {
    auto child = std::make_unique<XmlElement>(name);
    if (!text.empty())
        child->AddText(text);
    return parent.AddElement(std::move(child));
}

}  // namespace mavrel
