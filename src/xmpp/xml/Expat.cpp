#include "xmpp/xml/Expat.h"

#include "device/Log.h"
#include "xmpp/threads/Message.h"

#include <expat.h>

#include <spdlog/fmt/fmt.h>

#include <functional>
#include <new>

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

bool AllSpace(std::string_view text) {
    for (char c : text) {
        if (!IsXmlSpace(c)) {
            return false;
        }
    }
    return true;
}

// Names are mostly a few bytes: measured in line, without the call and
// set-up of strlen. Values (addresses, ids) are longer, and strlen's wide
// steps pay off there.
std::string_view ShortName(const char* s) {
    const char* end = s;
    while (*end != '\0') {
        ++end;
    }
    return {s, static_cast<std::size_t>(end - s)};
}

std::vector<std::pair<std::string, std::string>> CopyAtts(XmlAttributes atts) {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(atts.size());
    for (const auto& [n, v] : atts) {
        out.emplace_back(n, v);
    }
    return out;
}

}  // namespace

struct Expat::Callbacks {
    static Expat& Self(void* user) { return *static_cast<Expat*>(user); }

    [[gnu::hot]] static void Start(void* user, const XML_Char* name, const XML_Char** atts) {
        Expat& self = Self(user);
        if (self.stopped_) {
            return;
        }
        self.FlushText();
        if (self.stopped_) {
            return;
        }
        ++self.depth_;
        if (self.depth_ > self.limits_.maxDepth) {
            self.Fail(XML_Error::XML_ERROR_TOO_DEEP);
            return;
        }
        // Positions are asked for only where a stanza begins: inside one its
        // size is checked when it ends and after every chunk, so it passes
        // the limit by at most one chunk before it is refused.
        if (self.depth_ <= 2) {
            XML_Parser p = P(self.reader_);
            const std::int64_t at = XML_GetCurrentByteIndex(p);
            const std::int64_t end = at + XML_GetCurrentByteCount(p);
            if (self.depth_ == 2) {
                self.boundary_ = at;  // a stanza begins
            }
            if (!self.CheckSize(end)) {
                return;
            }
            if (self.depth_ < 2) {
                self.boundary_ = end;
            }
        }
        // Counted before anything is resolved: a flood of attributes or
        // declarations costs no more than the reader's own pass over it.
        std::size_t declarations = 0;
        self.atts_.clear();
        for (const XML_Char** a = atts; a[0] != nullptr; a += 2) {
            if (IsDeclaration(a[0])) {
                ++declarations;
            }
            self.atts_.emplace_back(ShortName(a[0]), std::string_view(a[1]));
        }
        if (declarations > self.limits_.maxNamespaceDeclarations) {
            self.Fail(XML_Error::XML_ERROR_TOO_MANY_NAMESPACES);
            return;
        }
        if (self.atts_.size() > self.limits_.maxAttributes) {
            self.Fail(XML_Error::XML_ERROR_TOO_MANY_ATTRIBUTES);
            return;
        }
        const std::string_view tag = ShortName(name);
        // The end tag repeats the name: it is measured once, here.
        self.nameLengths_.push_back(tag.size());
        self.DeliverStart(tag, self.atts_, declarations);
    }

    [[gnu::hot]] static void End(void* user, const XML_Char* name) {
        Expat& self = Self(user);
        if (self.stopped_) {
            return;
        }
        self.FlushText();
        if (self.stopped_) {
            return;
        }
        std::string_view tag;
        if (self.nameLengths_.empty()) {
            tag = name;
        } else {
            tag = std::string_view(name, self.nameLengths_.back());
            self.nameLengths_.pop_back();
        }
        std::int64_t after = -1;
        if (self.depth_ <= 2) {
            XML_Parser p = P(self.reader_);
            after = XML_GetCurrentByteIndex(p) + XML_GetCurrentByteCount(p);
            // A whole stanza is measured before anyone sees its end.
            if (self.depth_ == 2 && !self.CheckSize(after)) {
                return;
            }
        }
        self.DeliverEnd(tag);
        if (self.depth_ > 0) {
            --self.depth_;
        }
        if (self.depth_ < 2 && after >= 0) {
            self.boundary_ = after;
        }
    }

    [[gnu::hot]] static void Text(void* user, const XML_Char* s, int len) {
        Expat& self = Self(user);
        if (self.stopped_) {
            return;
        }
        const std::string_view text(s, static_cast<std::size_t>(len));
        // Most runs arrive whole, in the reader's input buffer: they are kept
        // as a view and handed on from there when the next tag arrives. A
        // piece from anywhere else (the reader hands references and line
        // ends over in its own short-lived buffers) is copied.
        if (self.pendingText_.empty() && self.pendingView_.empty() && self.InInput(text)) {
            self.pendingView_ = text;
            return;
        }
        self.KeepPendingView();
        self.pendingText_.append(text);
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

Expat::Expat(Sink* parser, XmlParserLimits limits) : sink_(parser), limits_(limits) {
    CreateReader();
}

Expat::~Expat() {
    Dispose();
}

void Expat::CreateReader() {
    Dispose();
    // No namespace processing here: the parser resolves prefixes with its own
    // scopes, so names reach it as written.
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
    error_ = XML_Error::XML_ERROR_NONE;
    stopped_ = false;
    depth_ = 0;
    nameLengths_.clear();
    fed_ = 0;
    boundary_ = 0;
    pendingText_.clear();
    pendingView_ = {};
    input_ = nullptr;
    pendingCdata_ = false;
}

void Expat::Reset() {
    CreateReader();
}

void Expat::Dispose() {
    if (reader_ != nullptr) {
        XML_ParserFree(P(reader_));
        reader_ = nullptr;
    }
}

void Expat::Stop(XML_Error error) {
    if (error != XML_Error::XML_ERROR_NONE && error_ == XML_Error::XML_ERROR_NONE) {
        error_ = error;
    }
    stopped_ = true;
    if (reader_ != nullptr) {
        XML_StopParser(P(reader_), XML_FALSE);
    }
}

void Expat::Fail(XML_Error error) {
    Stop(error);
}

bool Expat::CheckSize(std::int64_t position) {
    if (position - boundary_ > static_cast<std::int64_t>(limits_.maxStanzaBytes)) {
        Fail(XML_Error::XML_ERROR_TOO_LARGE);
        return false;
    }
    return true;
}

[[gnu::hot]] bool Expat::InInput(std::string_view text) {
    // The input buffer stays where it is while one piece is read; it is
    // asked for once a piece.
    if (input_ == nullptr) {
        int offset = 0;
        int size = 0;
        input_ = XML_GetInputContext(P(reader_), &offset, &size);
        if (input_ == nullptr) {
            return false;
        }
        inputEnd_ = input_ + size;
    }
    return std::less_equal<>()(input_, text.data()) &&
           std::less_equal<>()(text.data() + text.size(), inputEnd_);
}

void Expat::KeepPendingView() {
    if (!pendingView_.empty()) {
        pendingText_.assign(pendingView_);
        pendingView_ = {};
    }
}

// The three deliveries run for every event: the parser's call is kept small
// enough to be compiled into the reader's callbacks, and the records for
// subscribers are built out of line.
[[gnu::hot]] void Expat::DeliverText(std::string_view text, bool keepSpace) {
    if (text.empty() || (!keepSpace && AllSpace(text))) {
        return;
    }
    sink_->ReadText(text);
    if (listenText_) [[unlikely]] {
        OnCharacterData(CharacterDataEventArgs(std::string(text), 0));
    }
}

[[gnu::hot]] void Expat::FlushText() {
    if (!pendingView_.empty()) {
        const std::string_view text = std::exchange(pendingView_, {});
        DeliverText(text, pendingCdata_);
    } else if (!pendingText_.empty()) {
        DeliverText(pendingText_, pendingCdata_);
        pendingText_.clear();
    }
    pendingCdata_ = false;
}

void Expat::DeliverStart(std::string_view name, XmlAttributes atts, std::size_t declarations) {
    sink_->ReadStart(name, atts, declarations);
    if (listenStart_) [[unlikely]] {
        RaiseStart(name, atts);
    }
}

void Expat::RaiseStart(std::string_view name, XmlAttributes atts) {
    OnStartElement(StartElementEventArgs(std::string(name), CopyAtts(atts)));
}

void Expat::DeliverEnd(std::string_view name) {
    sink_->ReadEnd(name);
    if (listenEnd_) [[unlikely]] {
        RaiseEnd(name);
    }
}

void Expat::RaiseEnd(std::string_view name) {
    OnEndElement(EndElementEventArgs(std::string(name)));
}

bool Expat::Parse(const char* bytes, std::size_t len, bool isFinal) {
    if (reader_ == nullptr || stopped_) {
        return false;
    }
    listenStart_ = StartElement.HandlerCount() > 0;
    listenEnd_ = EndElemnt.HandlerCount() > 0;
    listenText_ = CharacterData.HandlerCount() > 0;
    bool ok = true;
    // Expat takes an int length; feed very large blocks in pieces.
    constexpr std::size_t kMaxPiece = 1 << 30;
    do {
        const std::size_t piece = std::min(len, kMaxPiece);
        const bool last = isFinal && piece == len;
        fed_ += static_cast<std::int64_t>(piece);
        input_ = nullptr;  // asked for again within this piece
        const bool parsed = XML_Parse(P(reader_), bytes, static_cast<int>(piece),
                                      last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK;
        // The reader's buffer may move before the next piece.
        KeepPendingView();
        if (!parsed) {
            ok = false;
            break;
        }
        bytes += piece;
        len -= piece;
    } while (len > 0);
    if (ok && !stopped_) {
        CheckSize(fed_);
    }
    if (!ok && !stopped_) {
        const int code = static_cast<int>(XML_GetErrorCode(P(reader_)));
        error_ =
            code > 0 && code <= 40 ? static_cast<XML_Error>(code) : XML_Error::XML_ERROR_SYNTAX;
        stopped_ = true;
    }
    if (error_ != XML_Error::XML_ERROR_NONE) {
        Log::Error("error occured: " + ErrorMessage(error_));
    }
    return !stopped_;
}

void Expat::OnMessage(Message& pmsg) {
    switch (pmsg.messageID) {
        case MSG_STARTELEMENT:
            if (auto* d = pmsg.DataAs<TypedMessageData<StartElementEventArgs>>()) {
                const StartElementEventArgs& e = d->data();
                std::vector<std::pair<std::string_view, std::string_view>> views(e.atts.begin(),
                                                                                 e.atts.end());
                std::size_t declarations = 0;
                for (const auto& a : e.atts) {
                    declarations += IsDeclaration(a.first.c_str()) ? 1 : 0;
                }
                sink_->ReadStart(e.name, views, declarations);
                OnStartElement(e);
            }
            break;
        case MSG_ENDELEMENT:
            if (auto* d = pmsg.DataAs<TypedMessageData<EndElementEventArgs>>()) {
                sink_->ReadEnd(d->data().name);
                OnEndElement(d->data());
            }
            break;
        case MSG_CHARDATA:
            if (auto* d = pmsg.DataAs<TypedMessageData<CharacterDataEventArgs>>()) {
                sink_->ReadText(d->data().text);
                OnCharacterData(d->data());
            }
            break;
        case MSG_XMLDECL:
            if (auto* d = pmsg.DataAs<TypedMessageData<XmlDeclEventArgs>>()) {
                OnXmlDecl(d->data());
            }
            break;
        default:
            break;  // MSG_INIT included: reading runs inside Parse
    }
}

void Expat::OnStartElement(const StartElementEventArgs& e) {
    StartElement.Raise(this, e);  // nothing without subscribers
}

void Expat::OnEndElement(const EndElementEventArgs& e) {
    EndElemnt.Raise(this, e);  // nothing without subscribers
}

void Expat::OnCharacterData(const CharacterDataEventArgs& e) {
    CharacterData.Raise(this, e);  // nothing without subscribers
}

void Expat::OnXmlDecl(const XmlDeclEventArgs& e) {
    XmlDecl.Raise(this, e);  // nothing without subscribers
}

std::string Expat::ErrorMessage(XML_Error e) const {
    const auto line = reader_ != nullptr ? XML_GetCurrentLineNumber(P(reader_)) : 0;
    const auto column = reader_ != nullptr ? XML_GetCurrentColumnNumber(P(reader_)) : 0;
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
