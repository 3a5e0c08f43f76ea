#include "xmpp/xml/XmlParser.h"

#include "xmpp/xml/XmlElement.h"

#include <expat.h>

#include <spdlog/fmt/fmt.h>

namespace mavrel {

namespace {
XML_Parser P(void* reader) {
    return static_cast<XML_Parser>(reader);
}

// "xmlns" or "xmlns:" and a prefix; other names starting with "xmlns" are
// ordinary attributes.
bool IsDeclaration(const char* n) {
    return n[0] == 'x' && n[1] == 'm' && n[2] == 'l' && n[3] == 'n' && n[4] == 's' &&
           (n[5] == '\0' || n[5] == ':');
}

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
}  // namespace

class XmlParser::ParseContext final : public XmlParseContext {
public:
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
            return QName::AllocateOrFind(*ns, qname.substr(colon + 1));
        }
        if (isAttr) {
            return QName::AllocateOrFind("", qname);
        }
        return QName::AllocateOrFind(stack.NsForPrefix("").value_or(std::string_view()), qname);
    }
    XML_Error RaiseError() const override { return raised; }
    void SetRaiseError(XML_Error error) override {
        if (raised == XML_Error::XML_ERROR_NONE) {
            raised = error;
        }
    }
    std::string ErrorMessage() const override { return message; }

    void Reset() {
        stack.Reset();
        raised = XML_Error::XML_ERROR_NONE;
        message.clear();
    }

    XmlnsStack stack;
    XML_Error raised = XML_Error::XML_ERROR_NONE;
    std::string message;
};

struct XmlParser::Callbacks {
    static XmlParser& Self(void* user) { return *static_cast<XmlParser*>(user); }

    static void Start(void* user, const XML_Char* name, const XML_Char** atts) {
        XmlParser& self = Self(user);
        ParseContext& ctx = *self.context_;
        if (ctx.raised != XML_Error::XML_ERROR_NONE || self.resetPending_) {
            return;
        }
        self.FlushText();
        const std::int64_t at = XML_GetCurrentByteIndex(P(self.reader_));
        ++self.depth_;
        if (self.depth_ > self.limits_.maxDepth) {
            self.Fail(XML_Error::XML_ERROR_TOO_DEEP);
            return;
        }
        if (self.depth_ == 2) {
            self.boundary_ = at;  // a stanza begins
        }
        if (!self.CheckSize(at + XML_GetCurrentByteCount(P(self.reader_)))) {
            return;
        }
        if (self.depth_ < 2) {
            self.boundary_ = at + XML_GetCurrentByteCount(P(self.reader_));
        }
        // Counted before anything is resolved: a flood of attributes or
        // declarations costs no more than the reader's own pass over it.
        std::size_t count = 0;
        std::size_t declarations = 0;
        for (const XML_Char** a = atts; a[0] != nullptr; a += 2) {
            ++count;
            if (IsDeclaration(a[0])) {
                ++declarations;
            }
        }
        if (declarations > self.limits_.maxNamespaceDeclarations) {
            self.Fail(XML_Error::XML_ERROR_TOO_MANY_NAMESPACES);
            return;
        }
        if (count > self.limits_.maxAttributes) {
            self.Fail(XML_Error::XML_ERROR_TOO_MANY_ATTRIBUTES);
            return;
        }
        ctx.stack.PushFrame();
        self.atts_.clear();
        for (const XML_Char** a = atts; a[0] != nullptr; a += 2) {
            std::string_view n(a[0]);
            std::string_view v(a[1]);
            self.atts_.emplace_back(n, v);
            if (n == "xmlns") {
                ctx.stack.AddXmlns("", v);
            } else if (n.starts_with("xmlns:")) {
                if (v.empty()) {
                    self.Fail(XML_Error::XML_ERROR_SYNTAX);
                    return;
                }
                ctx.stack.AddXmlns(n.substr(6), v);
            }
        }
        self.pxph_->StartElement(ctx, name, self.atts_);
        if (ctx.raised != XML_Error::XML_ERROR_NONE) {
            XML_StopParser(P(self.reader_), XML_FALSE);
        }
    }

    static void End(void* user, const XML_Char* name) {
        XmlParser& self = Self(user);
        ParseContext& ctx = *self.context_;
        if (ctx.raised != XML_Error::XML_ERROR_NONE || self.resetPending_) {
            return;
        }
        self.FlushText();
        if (ctx.raised != XML_Error::XML_ERROR_NONE) {
            XML_StopParser(P(self.reader_), XML_FALSE);
            return;
        }
        ctx.stack.PopFrame();
        self.pxph_->EndElement(ctx, name);
        if (self.depth_ > 0) {
            --self.depth_;
        }
        if (self.depth_ < 2) {
            self.boundary_ =
                XML_GetCurrentByteIndex(P(self.reader_)) + XML_GetCurrentByteCount(P(self.reader_));
        }
        if (ctx.raised != XML_Error::XML_ERROR_NONE) {
            XML_StopParser(P(self.reader_), XML_FALSE);
        }
    }

    static void Text(void* user, const XML_Char* s, int len) {
        XmlParser& self = Self(user);
        if (self.context_->raised != XML_Error::XML_ERROR_NONE || self.resetPending_) {
            return;
        }
        self.pendingText_.append(s, static_cast<std::size_t>(len));
        if (self.pendingText_.size() > self.limits_.maxStanzaBytes) {
            self.Fail(XML_Error::XML_ERROR_TOO_LARGE);
        }
    }

    static void StartCdata(void* user) { Self(user).pendingCdata_ = true; }

    static void Doctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        Self(user).Fail(XML_Error::XML_ERROR_DTD_REFUSED);
    }

    static void EntityDecl(void* user, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                           const XML_Char*, const XML_Char*, const XML_Char*) {
        Self(user).Fail(XML_Error::XML_ERROR_DTD_REFUSED);
    }
};

XmlParser::XmlParser(XmlParseHandler* pxph, XmlParserLimits limits)
    : pxph_(pxph), limits_(limits), context_(std::make_unique<ParseContext>()) {
    CreateReader();
}

XmlParser::~XmlParser() {
    if (reader_ != nullptr) {
        XML_ParserFree(P(reader_));
    }
}

void XmlParser::CreateReader() {
    if (reader_ != nullptr) {
        XML_ParserFree(P(reader_));
    }
    // No namespace processing here: prefixes are resolved by our own scopes so
    // the handler sees names as written.
    XML_Parser p = XML_ParserCreate("UTF-8");
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    reader_ = p;
    XML_SetUserData(p, this);
    XML_SetElementHandler(p, &Callbacks::Start, &Callbacks::End);
    XML_SetCharacterDataHandler(p, &Callbacks::Text);
    XML_SetStartCdataSectionHandler(p, &Callbacks::StartCdata);
    XML_SetStartDoctypeDeclHandler(p, &Callbacks::Doctype);
    XML_SetEntityDeclHandler(p, &Callbacks::EntityDecl);
    XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
    depth_ = 0;
    fed_ = 0;
    boundary_ = 0;
    pendingText_.clear();
    pendingCdata_ = false;
}

void XmlParser::Fail(XML_Error error) {
    if (context_->raised == XML_Error::XML_ERROR_NONE) {
        context_->raised = error;
    }
    XML_StopParser(P(reader_), XML_FALSE);
}

bool XmlParser::CheckSize(std::int64_t position) {
    if (position - boundary_ > static_cast<std::int64_t>(limits_.maxStanzaBytes)) {
        Fail(XML_Error::XML_ERROR_TOO_LARGE);
        return false;
    }
    return true;
}

void XmlParser::FlushText() {
    if (pendingText_.empty()) {
        pendingCdata_ = false;
        return;
    }
    bool deliver = pendingCdata_;
    if (!deliver) {
        for (char c : pendingText_) {
            if (!IsXmlSpace(c)) {
                deliver = true;
                break;
            }
        }
    }
    if (deliver) {
        pxph_->CharacterData(*context_, pendingText_);
    }
    pendingText_.clear();
    pendingCdata_ = false;
}

bool XmlParser::Parse(const char* data, std::size_t len, bool isFinal) {
    if (sentError_) {
        return false;
    }
    inParse_ = true;
    bool ok = true;
    // Expat takes an int length; feed very large blocks in pieces.
    constexpr std::size_t kMaxPiece = 1 << 30;
    do {
        const std::size_t piece = std::min(len, kMaxPiece);
        const bool last = isFinal && piece == len;
        fed_ += static_cast<std::int64_t>(piece);
        if (XML_Parse(P(reader_), data, static_cast<int>(piece), last ? XML_TRUE : XML_FALSE) !=
            XML_STATUS_OK) {
            ok = false;
            break;
        }
        data += piece;
        len -= piece;
    } while (len > 0);
    inParse_ = false;
    if (resetPending_) {
        resetPending_ = false;
        Reset();
        return true;
    }
    if (ok && context_->raised == XML_Error::XML_ERROR_NONE) {
        CheckSize(fed_);
    }
    if (!ok || context_->raised != XML_Error::XML_ERROR_NONE) {
        if (context_->raised == XML_Error::XML_ERROR_NONE) {
            const int code = static_cast<int>(XML_GetErrorCode(P(reader_)));
            context_->raised =
                code > 0 && code <= 40 ? static_cast<XML_Error>(code) : XML_Error::XML_ERROR_SYNTAX;
        }
        context_->message = ErrorMessage();
        sentError_ = true;
        pxph_->Error(*context_, context_->raised);
        return false;
    }
    return true;
}

void XmlParser::Reset() {
    if (inParse_) {
        resetPending_ = true;
        XML_StopParser(P(reader_), XML_FALSE);
        return;
    }
    CreateReader();
    context_->Reset();
    sentError_ = false;
}

XML_Error XmlParser::GetError() const {
    return context_->raised;
}

std::string XmlParser::ErrorMessage() const {
    const XML_Error e = context_->raised;
    const auto line = XML_GetCurrentLineNumber(P(reader_));
    const auto column = XML_GetCurrentColumnNumber(P(reader_));
    std::string what;
    switch (e) {
        case XML_Error::XML_ERROR_NONE:
            return {};
        case XML_Error::XML_ERROR_DTD_REFUSED:
            what = "document type declarations are not allowed";
            break;
        case XML_Error::XML_ERROR_TOO_DEEP:
            what = fmt::format("elements nested deeper than {}", limits_.maxDepth);
            break;
        case XML_Error::XML_ERROR_TOO_LARGE:
            what = fmt::format("stanza larger than {} bytes", limits_.maxStanzaBytes);
            break;
        case XML_Error::XML_ERROR_TOO_MANY_ATTRIBUTES:
            what = fmt::format("more than {} attributes in one tag", limits_.maxAttributes);
            break;
        case XML_Error::XML_ERROR_TOO_MANY_NAMESPACES:
            what = fmt::format("more than {} namespace declarations in one tag",
                               limits_.maxNamespaceDeclarations);
            break;
        default:
            if (const XML_LChar* s = XML_ErrorString(static_cast<::XML_Error>(e))) {
                what = s;
            } else {
                what = "syntax error";
            }
            break;
    }
    return fmt::format("{} at line {}, column {}", what, line, column);
}

}  // namespace mavrel
