/*
 * Turns an element tree into XML text appended to the caller's string. PrintXml seeds a namespace
 * stack with the declarations the caller names, then PrintElement walks the tree recursively, with
 * one stack frame per open element. Each element settles its namespace declarations before its
 * start tag is written, because the tag's own prefixes depend on them. Attribute values and texts
 * pass through PrintEscaped, which a per-byte table steers. The stack and the list of added
 * declarations are reused by later prints on the same thread, so each print clears them first.
 */
#include "xmpp/xml/XmlPrinter.h"

#include "xmpp/xml/XmlConstants.h"
#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlName.h"
#include "xmpp/xml/XmlnsStack.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace mavrel {

namespace {

// Length of the valid UTF-8 sequence at s[i] that encodes an XML 1.0
// character, or 0 when the bytes there are not one.
std::size_t XmlCharLength(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        return (b0 >= 0x20 || b0 == 0x9 || b0 == 0xA || b0 == 0xD) ? 1 : 0;
    }
    std::uint32_t cp = 0;
    const std::size_t len = DecodeUtf8(s, i, cp);
    if (len == 0) {
        return 0;
    }
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    if (surrogate || cp == 0xFFFE || cp == 0xFFFF) {
        return 0;
    }
    return len;
}

// What each byte needs: 0 copied as it is, 1 escaped in attribute values
// only, 2 escaped everywhere, 3 to be checked as UTF-8 or dropped.
constexpr std::array<std::uint8_t, 256> kByteClass = [] {
    std::array<std::uint8_t, 256> t{};
    for (int b = 0; b < 0x20; ++b) {
        t[b] = 3;  // forbidden controls, but for the three below
    }
    for (int b = 0x80; b < 0x100; ++b) {
        t[b] = 3;
    }
    // These come after the loops because tab, newline and carriage return replace the 3 set there.
    // A parser turns a literal tab or newline in an attribute value into a space, and a literal
    // carriage return into a newline even in text, hence 1 and 2.
    t['\t'] = 1;
    t['\n'] = 1;
    t['"'] = 1;
    t['\r'] = 2;
    t['&'] = 2;
    t['<'] = 2;
    t['>'] = 2;
    return t;
}();

// The caller appends the result unchecked, so every byte of class 1 or 2 in kByteClass needs a
// case here; nullptr is returned just for characters that PrintEscaped copies as they are.
const char* EntityFor(char c, bool attr) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '\r':
            return "&#13;";
        case '"':
            return attr ? "&quot;" : nullptr;
        case '\t':
            return attr ? "&#9;" : nullptr;
        case '\n':
            return attr ? "&#10;" : nullptr;
        default:
            return nullptr;
    }
}

// Plain bytes are not copied one by one but gathered into a run that is flushed before each
// replacement. For body text "a<b", the stop at index 1 appends "a" and the entity, run becomes 2,
// and the final append adds "b".
void PrintEscaped(std::string& out, std::string_view text, bool attr) {
    // Most texts need nothing: they go out in one append.
    const std::uint8_t plainUpTo = attr ? 0 : 1;
    std::size_t run = 0;  // start of the pending run of plain characters
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        const std::uint8_t k = kByteClass[static_cast<unsigned char>(text[i])];
        if (k <= plainUpTo) {
            ++i;
            continue;
        }
        if (k < 3) {
            out.append(text, run, i - run);
            out += EntityFor(text[i], attr);
            run = ++i;
            continue;
        }
        const std::size_t len = XmlCharLength(text, i);
        if (len == 0) {
            out.append(text, run, i - run);
            // One byte is skipped, not a whole sequence, so the next byte is classified afresh and
            // a '<' after a broken sequence is still escaped.
            run = ++i;  // dropped
        } else {
            i += len;
        }
    }
    out.append(text, run, n - run);
}

class XmlPrinterImpl {
public:
    // Declarations a start tag adds: (prefix, namespace).
    using Added = std::vector<std::pair<std::string, std::string_view>>;
    // Both keep their storage from one print to the next.
    struct Scratch {
        XmlnsStack stack;
        // The namespace half is a view, so its characters must stay alive until the start tag is
        // written.
        Added added;
    };

    XmlPrinterImpl(std::string& pout, std::span<const std::string> xmlns, Scratch& scratch)
        : pout_(pout), stack_(scratch.stack), added_(scratch.added) {
        // Clearing here, not at the end, also covers an earlier print that an exception cut short
        // with frames still open.
        stack_.Reset();
        added_.clear();
        // The list is flat: prefix, namespace, prefix, namespace. With three entries just the
        // first pair is used, and an empty list adds nothing.
        for (std::size_t i = 0; i + 1 < xmlns.size(); i += 2) {
            stack_.AddXmlns(xmlns[i], xmlns[i + 1]);
        }
    }

    void PrintElement(const XmlElement& element) {
        stack_.PushFrame();
        // The element's own declarations go in first, so the prefixes they bind are known before
        // any new one is made up. They are written later with the other attributes.
        for (const XmlAttr* a = element.FirstAttr(); a != nullptr; a = a->NextAttr()) {
            if (a->Name() == XmlElement::QN_XMLNS) {
                stack_.AddXmlns("", a->Value());
            } else if (a->Name().Namespace() == XmlConstants::NS_XMLNS) {
                stack_.AddXmlns(a->Name().LocalPart(), a->Value());
            }
        }
        // Used as a stack, so nested elements share its storage.
        const std::size_t firstAdded = added_.size();
        if (auto p = stack_.AddNewPrefix(element.Name().Namespace(), false); p.second) {
            added_.emplace_back(std::move(p.first), element.Name().Namespace());
        }
        // Attributes are looked up separately from the element name because an unprefixed
        // attribute belongs to no namespace, so a default declaration cannot serve it.
        for (const XmlAttr* a = element.FirstAttr(); a != nullptr; a = a->NextAttr()) {
            if (auto p = stack_.AddNewPrefix(a->Name().Namespace(), true); p.second) {
                added_.emplace_back(std::move(p.first), a->Name().Namespace());
            }
        }
        pout_ += '<';
        const std::string_view prefix = PrefixOf(element.Name(), false);
        AppendName(prefix, element.Name());
        for (const XmlAttr* a = element.FirstAttr(); a != nullptr; a = a->NextAttr()) {
            pout_ += ' ';
            AppendName(PrefixOf(a->Name(), true), a->Name());
            pout_ += "=\"";
            XmlPrinter::PrintQuotedValue(pout_, a->Value());
            pout_ += '"';
        }
        for (std::size_t i = firstAdded; i < added_.size(); ++i) {
            pout_ += " xmlns";
            if (!added_[i].first.empty()) {
                pout_ += ':';
                pout_ += added_[i].first;
            }
            pout_ += "=\"";
            XmlPrinter::PrintQuotedValue(pout_, added_[i].second);
            pout_ += '"';
        }
        // Children start without these entries, but the stack still knows the prefixes until
        // PopFrame.
        added_.resize(firstAdded);
        if (element.FirstChild() == nullptr) {
            pout_ += "/>";
        } else {
            pout_ += '>';
            // The children's scopes may move the stack's texts: keep a copy.
            const std::string endPrefix(prefix);
            for (const XmlChild* c = element.FirstChild(); c != nullptr; c = c->NextChild()) {
                if (c->IsText()) {
                    XmlPrinter::PrintBodyText(pout_, c->AsText()->Text());
                } else {
                    PrintElement(*c->AsElement());
                }
            }
            pout_ += "</";
            AppendName(endPrefix, element.Name());
            pout_ += '>';
        }
        stack_.PopFrame();
    }

private:
    // An empty result means the name is written without a prefix, whether the stack gave the empty
    // prefix or found none.
    std::string_view PrefixOf(const QName& name, bool isAttr) const {
        return stack_.PrefixViewForNs(name.Namespace(), isAttr).value_or(std::string_view());
    }
    void AppendName(std::string_view prefix, const QName& name) {
        if (!prefix.empty()) {
            pout_ += prefix;
            pout_ += ':';
        }
        pout_ += name.LocalPart();
    }

    std::string& pout_;
    XmlnsStack& stack_;
    Added& added_;
};

}  // namespace

void XmlPrinter::PrintXml(std::string& pout, const XmlElement& element) {
    PrintXml(pout, element, {});
}

void XmlPrinter::PrintXml(std::string& pout, const XmlElement& element,
                          std::span<const std::string> xmlns) {
    // Printing never re-enters itself, so one stack per thread serves every
    // print on it.
    thread_local XmlPrinterImpl::Scratch scratch;
    XmlPrinterImpl(pout, xmlns, scratch).PrintElement(element);
}

// The result must stand between double quotes, since apostrophes are not escaped.
void XmlPrinter::PrintQuotedValue(std::string& pout, std::string_view text) {
    PrintEscaped(pout, text, true);
}

void XmlPrinter::PrintBodyText(std::string& pout, std::string_view text) {
    PrintEscaped(pout, text, false);
}

}  // namespace mavrel
