#include "xmpp/xml/XmlParser.h"

#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlName.h"
#include "xmpp/xml/XmlNameCache.h"

namespace mavrel {

// The namespace scopes and name resolution of one parser, and the sink of
// its reader's events.
class XmlParser::ParseContext final : public XmlParseContext, public Expat::Sink {
public:
    explicit ParseContext(XmlParser* owner) : owner_(owner) {}

    [[gnu::hot]] QName ResolveQName(std::string_view qname, bool isAttr) override {
        // Most names are unprefixed and read before: one lookup in the
        // namespace they fall in, no scope walk. A name with a colon is never
        // kept under its whole text, so it cannot match here.
        XmlNameCache::Scope& scope = isAttr ? noNamespace_ : DefaultScope();
        if (const QName* known = names.Find(scope, qname)) {
            return *known;
        }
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
            return names.ResolveIn(scope, std::string_view(), qname);
        }
        return names.ResolveIn(scope, stack.NsForPrefix("").value_or(std::string_view()), qname);
    }
    XML_Error RaiseError() const override { return raised; }
    void SetRaiseError(XML_Error error) override {
        if (raised == XML_Error::XML_ERROR_NONE) {
            raised = error;
        }
    }
    std::string ErrorMessage() const override { return message; }

    [[gnu::hot]] void ReadStart(std::string_view name, XmlAttributes atts,
                                std::size_t declarations) override {
        if (raised != XML_Error::XML_ERROR_NONE) {
            return;
        }
        ++depth_;
        bool declares = false;
        for (const auto& [n, v] : declarations > 0 ? atts : XmlAttributes()) {
            if (n.size() < 5 || n[0] != 'x') {
                continue;  // most attributes: no declaration
            }
            const bool plain = n == "xmlns";
            if (!plain && !n.starts_with("xmlns:")) {
                continue;
            }
            if (!declares) {
                // Only elements that declare something open a scope.
                declares = true;
                stack.PushFrame();
                frameDepths_.push_back(depth_);
            }
            if (plain) {
                StartNamespace("", v);
            } else {
                // A prefix must be a name without a colon: the printer
                // writes it back as it stands.
                const std::string_view prefix = n.substr(6);
                if (v.empty() || !IsXmlNcName(prefix)) {
                    Fail(XML_Error::XML_ERROR_SYNTAX);
                    return;
                }
                StartNamespace(prefix, v);
            }
        }
        owner_->pxph_->StartElement(*this, name, atts);
        StopOnError();
    }
    [[gnu::hot]] void ReadEnd(std::string_view name) override {
        if (raised != XML_Error::XML_ERROR_NONE) {
            return;
        }
        if (!frameDepths_.empty() && frameDepths_.back() == depth_) {
            frameDepths_.pop_back();
            stack.PopFrame();
            names.ScopesChanged();
        }
        if (!defaults_.empty() && defaults_.back().depth == depth_) {
            defaults_.pop_back();
        }
        if (depth_ > 0) {
            --depth_;
        }
        owner_->pxph_->EndElement(*this, name);
        StopOnError();
    }
    [[gnu::hot]] void ReadText(std::string_view text) override {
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
        if (prefix.empty()) {
            // A new default namespace for this element and its content; its
            // handle is filled on the first name resolved in it.
            if (defaults_.empty() || defaults_.back().depth != depth_) {
                defaults_.push_back(Default{depth_, {}});
            } else {
                defaults_.back().scope = {};
            }
        }
    }

    void Reset() {
        stack.Reset();
        names.ScopesChanged();
        depth_ = 0;
        frameDepths_.clear();
        defaults_.clear();
        rootDefault_ = {};
        raised = XML_Error::XML_ERROR_NONE;
        message.clear();
    }

    XmlnsStack stack;
    XmlNameCache names;
    XML_Error raised = XML_Error::XML_ERROR_NONE;
    std::string message;

private:
    struct Default {
        std::size_t depth;
        XmlNameCache::Scope scope;
    };

    XmlNameCache::Scope& DefaultScope() {
        return defaults_.empty() ? rootDefault_ : defaults_.back().scope;
    }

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
    // Depth of the element being read (its start seen, its end not yet).
    std::size_t depth_ = 0;
    // Depths of the open elements that declared namespaces, innermost last.
    std::vector<std::size_t> frameDepths_;
    // The default namespaces declared by open elements, innermost last.
    std::vector<Default> defaults_;
    XmlNameCache::Scope rootDefault_;
    XmlNameCache::Scope noNamespace_;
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
