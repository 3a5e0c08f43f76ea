#pragma once

#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlParser.h"

#include <cstddef>
#include <memory>

namespace mavrel {

class XmppStanzaParseHandler {
public:
    virtual ~XmppStanzaParseHandler() = default;
    virtual void StartStream(const XmlElement& header) = 0;
    virtual void Stanza(const XmlElement& stanza) = 0;
    // Hands over the stanza the parser built; a handler that keeps it
    // overrides this instead of copying in Stanza.
    virtual void TakeStanza(std::unique_ptr<XmlElement> stanza) { Stanza(*stanza); }
    virtual void EndStream() = 0;
    virtual void XmlError() = 0;
};

// Splits the incoming stream into its header, the stanzas (whole top-level
// children of the root) and its end. Runs on the caller's thread.
class XmppStanzaParser {
public:
    explicit XmppStanzaParser(XmppStanzaParseHandler* psph, XmlParserLimits limits = {});

    void Parse(const char* data, std::size_t len, bool isFinal = false);
    void Reset();

private:
    class Handler : public XmlParseHandler {
    public:
        explicit Handler(XmppStanzaParser* owner) : owner_(owner) {}
        void StartElement(XmlParseContext& pctx, std::string_view name,
                          XmlAttributes atts) override;
        void EndElement(XmlParseContext& pctx, std::string_view name) override;
        void CharacterData(XmlParseContext& pctx, std::string_view text) override;
        void Error(XmlParseContext& pctx, XML_Error errorCode) override;

    private:
        XmppStanzaParser* owner_;
    };

    XmppStanzaParseHandler* psph_;
    Handler handler_{this};
    XmlBuilder builder_;
    int depth_ = 0;
    XmlParser parser_;
};

}  // namespace mavrel
