#include "xmpp/xml/XmlParser.h"

#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlNameCache.h"

namespace mavrel {

// The namespace scopes and name resolution of one parser, and the sink of
// its reader's events.
class XmlParser::ParseContext final : public XmlParseContext, public Expat::Sink {
public:
    explicit ParseContext(XmlParser* owner) : owner_(owner) {}

    QName ResolveQName(std::string_view qname, bool isAttr) override {
        const auto colon = qname.find(':');
        if (colon != std::string_view::npos) {
            // Namespaces in XML: one colon, between a prefix and a local part.
            if (colon == 0 || colon + 1 == qname.size() ||
                qname.find(':', colon + 1) != std::string_view::npos) {
                return XmlElement::QN_EMPTY;
            }
            auto ns = stack.NsForPrefix(qname.substr(0, colon));
            if (!ns) {
                return XmlElement::QN_EMPTY;
            }
            return names.ResolveKept(*ns, qname.substr(colon + 1));
        }
        if (isAttr) {
            return names.ResolveKept(std::string_view(), qname);
        }
        // The scopes' texts stay put until a declaration changes them.
        return names.ResolveKept(stack.NsForPrefix("").value_or(std::string_view()), qname);
    }
    XML_Error RaiseError() const override { return raised; }
    void SetRaiseError(XML_Error error) override {
        if (raised == XML_Error::XML_ERROR_NONE) {
            raised = error;
        }
    }
    std::string ErrorMessage() const override { return message; }

    void ReadStart(std::string_view name, XmlAttributes atts) override {
        if (raised != XML_Error::XML_ERROR_NONE) {
            return;
        }
        stack.PushFrame();
        for (const auto& [n, v] : atts) {
            if (n.size() < 5 || n[0] != 'x') {
                continue;  // most attributes: no declaration
            }
            if (n == "xmlns") {
                StartNamespace("", v);
            } else if (n.starts_with("xmlns:")) {
                if (v.empty()) {
                    Fail(XML_Error::XML_ERROR_SYNTAX);
                    return;
                }
                StartNamespace(n.substr(6), v);
            }
        }
        owner_->pxph_->StartElement(*this, name, atts);
        StopOnError();
    }
    void ReadEnd(std::string_view name) override {
        if (raised != XML_Error::XML_ERROR_NONE) {
            return;
        }
        stack.PopFrame();
        owner_->pxph_->EndElement(*this, name);
        StopOnError();
    }
    void ReadText(std::string_view text) override {
        if (raised != XML_Error::XML_ERROR_NONE) {
            return;
        }
        owner_->pxph_->CharacterData(*this, text);
        StopOnError();
    }

    // The empty prefix declares the default namespace.
    void StartNamespace(std::string_view prefix, std::string_view ns) {
        stack.AddXmlns(prefix, ns);
        names.ScopesChanged();
    }

    void Reset() {
        stack.Reset();
        names.ScopesChanged();
        raised = XML_Error::XML_ERROR_NONE;
        message.clear();
    }

    XmlnsStack stack;
    XmlNameCache names;
    XML_Error raised = XML_Error::XML_ERROR_NONE;
    std::string message;

private:
    void Fail(XML_Error error) {
        SetRaiseError(error);
        StopOnError();
    }
    void StopOnError() {
        if (raised != XML_Error::XML_ERROR_NONE) {
            owner_->expat_->Stop(XML_Error::XML_ERROR_NONE);
        }
    }

    XmlParser* owner_;
};

XmlParser::XmlParser(XmlParseHandler* pxph, XmlParserLimits limits)
    : pxph_(pxph),
      context_(std::make_unique<ParseContext>(this)),
      expat_(std::make_unique<Expat>(context_.get(), limits)) {}

XmlParser::~XmlParser() = default;

bool XmlParser::Parse(const char* data, std::size_t len, bool isFinal) {
    if (sentError_) {
        return false;
    }
    context_->names.Refresh();
    inParse_ = true;
    expat_->Parse(data, len, isFinal);
    inParse_ = false;
    if (resetPending_) {
        resetPending_ = false;
        Reset();
        return true;
    }
    context_->SetRaiseError(expat_->Error());
    if (context_->raised == XML_Error::XML_ERROR_NONE) {
        return true;
    }
    context_->message = expat_->ErrorMessage(context_->raised);
    sentError_ = true;
    pxph_->Error(*context_, context_->raised);
    return false;
}

void XmlParser::Reset() {
    if (inParse_) {
        resetPending_ = true;
        expat_->Stop(XML_Error::XML_ERROR_NONE);
        return;
    }
    expat_->Reset();
    context_->Reset();
    sentError_ = false;
}

XML_Error XmlParser::GetError() const {
    return context_->raised;
}

std::string XmlParser::ErrorMessage() const {
    return expat_->ErrorMessage(context_->raised);
}

}  // namespace mavrel
