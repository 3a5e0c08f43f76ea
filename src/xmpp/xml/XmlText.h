#pragma once

#include "xmpp/xml/XmlChild.h"
#include "xmpp/xml/XmlNodeString.h"

#include <string_view>

namespace mavrel {

class XmlText final : public XmlChild {
public:
    explicit XmlText(std::string_view text) : XmlChild(true), text_(text) {}
    XmlText(const char* cstr, std::size_t len)
        : XmlChild(true), text_(std::string_view(cstr, len)) {}

    // Valid while the text lives and is not changed.
    std::string_view Text() const { return text_.View(); }
    void SetText(std::string_view text) { text_.Assign(text); }
    void AddText(std::string_view text) { text_.Append(text); }
    void AddParsedText(const char* buf, std::size_t len) { text_.Append({buf, len}); }
    // Overwrites the characters where they are and empties the text.
    void Wipe() noexcept { text_.Wipe(); }

private:
    XmlNodeString text_;
};

inline XmlText* XmlChild::AsText() {
    return isText_ ? static_cast<XmlText*>(this) : nullptr;
}

inline const XmlText* XmlChild::AsText() const {
    return isText_ ? static_cast<const XmlText*>(this) : nullptr;
}

}  // namespace mavrel
