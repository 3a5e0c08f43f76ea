#pragma once

// Shared by the fuzz targets that read XML: element trees from parse events.
#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlParser.h"

#include <memory>
#include <string_view>
#include <vector>

namespace mavrel::fuzz {

// Collects each top-level element as a tree and whether the parser failed.
class TreeCollector : public XmlParseHandler {
public:
    void StartElement(XmlParseContext& ctx, std::string_view name, XmlAttributes atts) override {
        builder_.StartElement(ctx, name, atts);
        ++depth_;
    }
    void EndElement(XmlParseContext& ctx, std::string_view name) override {
        builder_.EndElement(ctx, name);
        if (--depth_ == 0) {
            if (auto e = builder_.ReleaseBuiltElement())
                trees.push_back(std::move(e));
        }
    }
    void CharacterData(XmlParseContext& ctx, std::string_view text) override {
        builder_.CharacterData(ctx, text);
    }
    void Error(XmlParseContext& ctx, XML_Error code) override {
        builder_.Error(ctx, code);
        failed = true;
    }

    std::vector<std::unique_ptr<XmlElement>> trees;
    bool failed = false;

private:
    XmlBuilder builder_;
    int depth_ = 0;
};

// The one element of a whole document, or nullptr when it is not exactly one
// well-formed element.
inline std::unique_ptr<XmlElement> ParseOne(std::string_view text) {
    TreeCollector c;
    XmlParser p(&c);
    if (!p.Parse(text, true) || c.failed || c.trees.size() != 1)
        return nullptr;
    return std::move(c.trees[0]);
}

}  // namespace mavrel::fuzz
