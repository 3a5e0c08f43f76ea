#pragma once

#include "xmpp/xml/XmlChild.h"

#include <string>
#include <string_view>

namespace mavrel {

class XmlText : public XmlChild {
public:
    explicit XmlText(std::string_view text) : text_(text) {}
    XmlText(const char* cstr, std::size_t len) : text_(cstr, len) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text) { text_ = text; }
    void AddText(std::string_view text) { text_ += text; }
    void AddParsedText(const char* buf, std::size_t len) { text_.append(buf, len); }

protected:
    bool IsTextImpl() const override { return true; }
    XmlElement* AsElementImpl() override { return nullptr; }
    XmlText* AsTextImpl() override { return this; }

private:
    std::string text_;
};

}  // namespace mavrel
