#pragma once

#include "xmpp/xml/XmlChild.h"
#include "xmpp/xml/XmlNodeString.h"

#include <string_view>

namespace mavrel {

class XmlText : public XmlChild {
public:
    explicit XmlText(std::string_view text) : text_(text) {}
    XmlText(const char* cstr, std::size_t len) : text_(std::string_view(cstr, len)) {}

    // Valid while the text lives and is not changed.
    std::string_view Text() const { return text_.View(); }
    void SetText(std::string_view text) { text_.Assign(text); }
    void AddText(std::string_view text) { text_.Append(text); }
    void AddParsedText(const char* buf, std::size_t len) { text_.Append({buf, len}); }
    // Overwrites the characters where they are and empties the text.
    void Wipe() noexcept { text_.Wipe(); }

protected:
    bool IsTextImpl() const override { return true; }
    XmlElement* AsElementImpl() override { return nullptr; }
    XmlText* AsTextImpl() override { return this; }

private:
    XmlNodeString text_;
};

}  // namespace mavrel
