/*
 * Splits a parsed stream into its stanzas: it counts the element depth and hands what lies below
 * the root to a builder.
 */
#pragma once

#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlParseHandler.h"

#include <memory>
#include <vector>

namespace mavrel {

// Keeps every stanza of a stream: each finished child of the root.
struct StanzaCollector : XmlParseHandler {
    void StartElement(XmlParseContext& ctx, std::string_view name, XmlAttributes atts) override {
        // Tested before counting up, so the root, at depth 0, never reaches the builder and stays
        // open for the whole stream.
        if (depth_++ > 0) {
            builder_.StartElement(ctx, name, atts);
        }
    }
    void EndElement(XmlParseContext& ctx, std::string_view name) override {
        if (--depth_ > 0) {
            builder_.EndElement(ctx, name);
            // Back at depth 1 a child of the root has just closed; ends of deeper elements leave
            // the builder at work.
            if (depth_ == 1) {
                stanzas.push_back(builder_.ReleaseBuiltElement());
            }
        }
    }
    void CharacterData(XmlParseContext& ctx, std::string_view text) override {
        builder_.CharacterData(ctx, text);
    }
    void Error(XmlParseContext&, XML_Error) override { failed = true; }

    std::vector<std::unique_ptr<XmlElement>> stanzas;
    bool failed = false;

private:
    int depth_ = 0;
    XmlBuilder builder_;
};

}  // namespace mavrel
