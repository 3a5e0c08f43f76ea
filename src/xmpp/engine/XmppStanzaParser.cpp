#include "xmpp/engine/XmppStanzaParser.h"

namespace mavrel {

XmppStanzaParser::XmppStanzaParser(XmppStanzaParseHandler* psph, XmlParserLimits limits)
    : psph_(psph), parser_(&handler_, limits) {}

void XmppStanzaParser::Parse(const char* data, std::size_t len, bool isFinal) {
    parser_.Parse(data, len, isFinal);
}

void XmppStanzaParser::Reset() {
    parser_.Reset();
    builder_.Reset();
    depth_ = 0;
}

void XmppStanzaParser::Handler::StartElement(XmlParseContext& pctx, std::string_view name,
                                             XmlAttributes atts) {
    if (owner_->depth_++ == 0) {
        auto header = XmlBuilder::BuildElement(pctx, name, atts);
        if (!header) {
            if (pctx.RaiseError() == XML_Error::XML_ERROR_NONE) {
                pctx.SetRaiseError(XML_Error::XML_ERROR_SYNTAX);
            }
            return;
        }
        owner_->psph_->StartStream(*header);
        return;
    }
    owner_->builder_.StartElement(pctx, name, atts);
}

void XmppStanzaParser::Handler::EndElement(XmlParseContext& pctx, std::string_view name) {
    if (--owner_->depth_ == 0) {
        owner_->psph_->EndStream();
        return;
    }
    owner_->builder_.EndElement(pctx, name);
    if (owner_->depth_ == 1) {
        if (auto stanza = owner_->builder_.ReleaseBuiltElement()) {
            owner_->psph_->TakeStanza(std::move(stanza));
        }
    }
}

void XmppStanzaParser::Handler::CharacterData(XmlParseContext& pctx, std::string_view text) {
    if (owner_->depth_ > 1) {
        owner_->builder_.CharacterData(pctx, text);
    }
}

void XmppStanzaParser::Handler::Error(XmlParseContext&, XML_Error) {
    owner_->psph_->XmlError();
}

}  // namespace mavrel
