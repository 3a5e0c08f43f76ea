#include "xmpp/engine/XmppEngineImpl.h"

#include "xmpp/SecureWipe.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/engine/XmppLoginTask.h"
#include "xmpp/threads/CrashRecord.h"
#include "xmpp/xml/XmlPrinter.h"

#include <algorithm>

namespace mavrel {

namespace {

struct StanzaErrorInfo {
    const char* condition;
    const char* type;
    const char* code;
};

constexpr StanzaErrorInfo kStanzaErrors[] = {
    {"bad-request", "modify", "400"},
    {"conflict", "cancel", "409"},
    {"feature-not-implemented", "cancel", "501"},
    {"forbidden", "auth", "403"},
    {"gone", "modify", "302"},
    {"internal-server-error", "wait", "500"},
    {"item-not-found", "cancel", "404"},
    {"jid-malformed", "modify", "400"},
    {"not-acceptable", "cancel", "406"},
    {"not-allowed", "cancel", "405"},
    {"payment-required", "auth", "402"},
    {"recipient-unavailable", "wait", "404"},
    {"redirect", "modify", "302"},
    {"registration-required", "auth", "407"},
    {"remote-server-not-found", "cancel", "404"},
    {"remote-server-timeout", "wait", "502"},
    {"resource-constraint", "wait", "500"},
    {"service-unavailable", "cancel", "503"},
    {"subscription-required", "auth", "407"},
    {"undefined-condition", "wait", "500"},
    {"unexpected-request", "wait", "400"},
};

// Room for the header and the login element, so the credential is printed
// into one allocation that the flush then wipes.
constexpr std::size_t kLoginBlockReserve = 4096;

}  // namespace

const std::array<std::string, 4> XmppEngineImpl::XMPP_CLIENT_NAMESPACES = {
    "stream", std::string(XmppConstants::ns_stream_), "", std::string(XmppConstants::ns_client_)};

// One engine operation. Exit steps run also when a handler threw.
class XmppEngineImpl::EnterExit {
public:
    explicit EnterExit(XmppEngineImpl* engine) : EnterExit(engine, engine->state_) {}
    // A bracket that takes `recorded` as the state at entry: its exit reports
    // the current state whenever it differs from that one.
    EnterExit(XmppEngineImpl* engine, XmppState recorded) : engine_(engine), state_(recorded) {
        ++engine_->engine_entered_;
    }
    ~EnterExit() {
        try {
            engine_->ExitBracket(state_);
        } catch (...) {
            CrashRecord::Report("stream engine", std::current_exception());
        }
    }
    EnterExit(const EnterExit&) = delete;
    EnterExit& operator=(const EnterExit&) = delete;

private:
    XmppEngineImpl* engine_;
    XmppState state_;
};

std::unique_ptr<XmppEngineImpl> XmppEngineImpl::Create(bool inReg) {
    return std::make_unique<XmppEngineImpl>(inReg);
}

XmppEngineImpl::XmppEngineImpl(bool inReg)
    : login_task_(std::make_unique<XmppLoginTask>(this, inReg)) {
    output_.reserve(kLoginBlockReserve);
    loginSubscriptions_.emplace_back(
        login_task_->RegistrationSuccessful,
        [this](XmppLoginTask*, const EventArgs& e) { RegistrationSuccessful.Raise(this, e); });
    loginSubscriptions_.emplace_back(login_task_->RegistrationUnsuccessful,
                                     [this](XmppLoginTask*, const TypedEventArgs<std::string>& e) {
                                         RegistrationUnsuccessful.Raise(this, e);
                                     });
    loginSubscriptions_.emplace_back(
        login_task_->CaptchaRegisterListResult,
        [this](XmppLoginTask*, const EventArgs& e) { CaptchaRegisterListResult.Raise(this, e); });
}

void XmppEngineImpl::DropLoginTask() {
    // The subscriptions refer to the task's events: they go first.
    loginSubscriptions_.clear();
    login_task_.reset();
}

XmppEngineImpl::~XmppEngineImpl() {
    loginSubscriptions_.clear();
    SecureWipe(output_);
    SecureWipe(flushing_);
}

void XmppEngineImpl::ExitBracket(XmppState entryState) {
    --engine_entered_;
    const bool closing = state_ != entryState && state_ == STATE_CLOSED;
    if (closing || engine_entered_ == 0) {
        FlushOutput(closing);
    }
    if (engine_entered_ > 0) {
        return;
    }
    if (raised_reset_) {
        raised_reset_ = false;
        stanzaParser_.Reset();
    }
    if (session_handler_ != nullptr && state_ != entryState) {
        session_handler_->OnStateChange(state_);
    }
}

void XmppEngineImpl::FlushOutput(bool closing) {
    if (output_handler_ == nullptr) {
        return;
    }
    // The block goes out of the spare buffer, so output made meanwhile
    // collects apart; both keep their room, so printing does not allocate.
    std::swap(output_, flushing_);
    if (!flushing_.empty()) {
        output_handler_->WriteOutput(flushing_.data(), flushing_.size());
    }
    // The block that carried the login element is wiped like every other.
    SecureWipe(flushing_);
    // Nested brackets all see the close; the connection is closed once.
    if (closing && !connection_closed_) {
        connection_closed_ = true;
        output_handler_->CloseConnection();
    }
}

XmppReturnStatus XmppEngineImpl::SetOutputHandler(XmppOutputHandler* handler) {
    if (state_ != STATE_START)
        return XMPP_RETURN_BADSTATE;
    output_handler_ = handler;
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::HandleInput(const char* bytes, std::size_t length) {
    if (state_ != STATE_OPENING && state_ != STATE_OPEN)
        return XMPP_RETURN_BADSTATE;
    EnterExit ee(this);
    stanzaParser_.Parse(bytes, length, false);
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::ConnectionClosed(int subcode) {
    if (state_ == STATE_CLOSED)
        return XMPP_RETURN_OK;
    EnterExit ee(this);
    if (subcode != 0) {
        EnterStateClosed(ERROR_SOCKET, subcode);
    } else {
        EnterStateClosed(ERROR_CONNECTION_CLOSED, 0);
    }
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::SetUser(const Jid& jid) {
    if (state_ != STATE_START)
        return XMPP_RETURN_BADSTATE;
    user_jid_ = jid;
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::SetSaslHandler(std::unique_ptr<SaslHandler> handler) {
    if (state_ != STATE_START)
        return XMPP_RETURN_BADSTATE;
    sasl_handler_ = std::move(handler);
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::SetUseTls(bool useTls) {
    if (state_ != STATE_START)
        return XMPP_RETURN_BADSTATE;
    tls_needed_ = useTls;
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::SetTlsServer(const std::string& host, const std::string& domain) {
    if (state_ != STATE_START)
        return XMPP_RETURN_BADSTATE;
    tls_server_hostname_ = host;
    tls_server_domain_ = domain;
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::SetRequestedResource(const std::string& resource) {
    if (state_ != STATE_START)
        return XMPP_RETURN_BADSTATE;
    requested_resource_ = resource;
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::SetSessionHandler(XmppSessionHandler* handler) {
    if (state_ != STATE_START)
        return XMPP_RETURN_BADSTATE;
    session_handler_ = handler;
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::Connect() {
    if (state_ != STATE_START)
        return XMPP_RETURN_BADSTATE;
    EnterExit ee(this);
    state_ = STATE_OPENING;
    if (login_task_) {
        login_task_->IncomingStanza(nullptr, false);
        if (login_task_->IsDone()) {
            DropLoginTask();
        }
    }
    return XMPP_RETURN_OK;
}

XmppError XmppEngineImpl::GetError(int* subcode) const {
    if (subcode != nullptr)
        *subcode = subcode_;
    return error_code_;
}

XmppReturnStatus XmppEngineImpl::Disconnect() {
    if (state_ == STATE_CLOSED)
        return XMPP_RETURN_OK;
    EnterExit ee(this);
    if (state_ == STATE_OPEN) {
        output_ += "</stream:stream>";
    }
    state_ = STATE_CLOSED;
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::AddStanzaHandler(XmppStanzaHandler* handler, HandlerLevel level) {
    if (state_ == STATE_CLOSED)
        return XMPP_RETURN_BADSTATE;
    if (handler == nullptr || level < HL_NONE || level >= HL_COUNT)
        return XMPP_RETURN_BADARGUMENT;
    stanza_handlers[level].push_back(handler);
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::RemoveStanzaHandler(XmppStanzaHandler* handler) {
    for (auto& list : stanza_handlers) {
        auto it = std::find(list.begin(), list.end(), handler);
        if (it != list.end()) {
            list.erase(it);
            return XMPP_RETURN_OK;
        }
    }
    return XMPP_RETURN_BADARGUMENT;
}

XmppReturnStatus XmppEngineImpl::SendStanza(const XmlElement& stanza) {
    if (state_ == STATE_CLOSED)
        return XMPP_RETURN_BADSTATE;
    EnterExit ee(this);
    if (login_task_) {
        login_task_->OutgoingStanza(stanza);
    } else {
        InternalSendStanza(stanza);
    }
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::SendRaw(const std::string& text) {
    if (state_ == STATE_CLOSED || login_task_)
        return XMPP_RETURN_BADSTATE;
    EnterExit ee(this);
    output_ += text;
    return XMPP_RETURN_OK;
}

XmppReturnStatus XmppEngineImpl::SendIq(const XmlElement* stanza, XmppIqHandler* handler,
                                        XmppIqEntry** cookie) {
    if (state_ == STATE_CLOSED)
        return XMPP_RETURN_BADSTATE;
    if (stanza == nullptr || handler == nullptr || stanza->Name() != XmppConstants::QN_IQ) {
        return XMPP_RETURN_BADARGUMENT;
    }
    const std::string_view type = stanza->Attr(XmppConstants::QN_TYPE);
    if ((type != XmppConstants::STR_GET && type != XmppConstants::STR_SET) ||
        !stanza->HasAttr(XmppConstants::QN_ID)) {
        return XMPP_RETURN_BADARGUMENT;
    }
    auto entry = std::make_unique<XmppIqEntry>();
    entry->id_ = stanza->Attr(XmppConstants::QN_ID);
    entry->hasTo_ = stanza->HasAttr(XmppConstants::QN_TO);
    entry->to_ = stanza->Attr(XmppConstants::QN_TO);
    entry->engine_ = this;
    entry->iq_handler_ = handler;
    if (cookie != nullptr)
        *cookie = entry.get();
    iq_entries.push_back(std::move(entry));
    return SendStanza(*stanza);
}

XmppReturnStatus XmppEngineImpl::RemoveIqHandler(XmppIqEntry* entry, XmppIqHandler** handler) {
    auto it = std::find_if(iq_entries.begin(), iq_entries.end(),
                           [&](const auto& e) { return e.get() == entry; });
    if (it == iq_entries.end())
        return XMPP_RETURN_BADARGUMENT;
    if (handler != nullptr)
        *handler = (*it)->iq_handler_;
    iq_entries.erase(it);
    return XMPP_RETURN_OK;
}

std::unique_ptr<XmlElement> XmppEngineImpl::MakeStanzaError(const XmlElement& request,
                                                            XmppStanzaError code,
                                                            const std::string& text) {
    auto reply = std::make_unique<XmlElement>(request.Name());
    reply->AddAttr(XmppConstants::QN_TYPE, std::string(XmppConstants::STR_ERROR));
    for (const XmlAttr* a = request.FirstAttr(); a != nullptr; a = a->NextAttr()) {
        if (a->Name() == XmppConstants::QN_TO || a->Name() == XmppConstants::QN_TYPE) {
            continue;
        }
        if (a->Name() == XmppConstants::QN_FROM) {
            reply->AddAttr(XmppConstants::QN_TO, a->Value());
        } else {
            reply->AddAttr(a->Name(), a->Value());
        }
    }
    for (const XmlChild* c = request.FirstChild(); c != nullptr; c = c->NextChild()) {
        if (c->IsText()) {
            reply->AddText(c->AsText()->Text());
        } else {
            reply->AddElement(std::make_unique<XmlElement>(*c->AsElement()));
        }
    }
    if (code >= XSE_BAD_REQUEST && code <= XSE_UNEXPECTED_REQUEST) {
        const StanzaErrorInfo& info = kStanzaErrors[code];
        auto error = std::make_unique<XmlElement>(XmppConstants::QN_ERROR);
        error->AddAttr(XmppConstants::QN_CODE, info.code);
        error->AddAttr(XmppConstants::QN_TYPE, info.type);
        error->AddElement(
            std::make_unique<XmlElement>(QName(XmppConstants::ns_stanza_, info.condition), true));
        reply->AddElement(std::move(error));
    }
    if (!text.empty()) {
        auto t = std::make_unique<XmlElement>(QName(XmppConstants::ns_stanza_, "text"), true);
        t->AddText(text);
        reply->AddElement(std::move(t));
    }
    return reply;
}

XmppReturnStatus XmppEngineImpl::SendStanzaError(const XmlElement& request, XmppStanzaError code,
                                                 const std::string& text) {
    if (state_ == STATE_CLOSED)
        return XMPP_RETURN_BADSTATE;
    return SendStanza(*MakeStanzaError(request, code, text));
}

// Flushes what is pending and reports the current state again, except while
// the stream is still opening.
void XmppEngineImpl::poll() {
    EnterExit ee(this, STATE_OPENING);
}

void XmppEngineImpl::SignalRegisterError(std::string code, std::string type, std::string name,
                                         std::string text) {
    register_error_code_ = std::move(code);
    register_error_type_ = std::move(type);
    register_error_name_ = std::move(name);
    register_error_text_ = std::move(text);
}

void XmppEngineImpl::EnterStateClosed(XmppError error, int subcode) {
    if (state_ == STATE_CLOSED) {
        return;  // only the first error counts
    }
    state_ = STATE_CLOSED;
    if (error_code_ == ERROR_NONE) {
        error_code_ = error;
        subcode_ = subcode;
    }
}

void XmppEngineImpl::SignalError(XmppError error, int subcode) {
    EnterStateClosed(error, subcode);
}

void XmppEngineImpl::SignalBound(const Jid& fullJid) {
    if (state_ == STATE_OPENING) {
        bound_jid_ = fullJid;
        state_ = STATE_OPEN;
    }
}

void XmppEngineImpl::InternalSendStart(const std::string& to) {
    output_ += "<stream:stream to=\"";
    XmlPrinter::PrintQuotedValue(output_, tls_server_hostname_.empty() ? to : tls_server_hostname_);
    output_ += "\" xml:lang=\"";
    XmlPrinter::PrintQuotedValue(output_, lang_.empty() ? std::string("*") : lang_);
    output_ += "\" version=\"1.0\" oversion=\"2.0\" xmlns:stream=\"";
    output_ += XmppConstants::ns_stream_;
    output_ += "\" xmlns=\"";
    output_ += XmppConstants::ns_client_;
    output_ += "\">\r\n";
}

void XmppEngineImpl::InternalSendStanza(const XmlElement& stanza) {
    XmlPrinter::PrintXml(output_, stanza, std::span<const std::string>(XMPP_CLIENT_NAMESPACES));
}

std::unique_ptr<SaslMechanism> XmppEngineImpl::GetSaslMechanism(const std::string& name) {
    return sasl_handler_ ? sasl_handler_->CreateSaslMechanism(name) : nullptr;
}

std::string XmppEngineImpl::ChooseBestSaslMechanism(const std::vector<std::string>& list,
                                                    bool encrypted) {
    return sasl_handler_ ? sasl_handler_->ChooseBestSaslMecjanism(list, encrypted) : std::string();
}

void XmppEngineImpl::StartTls(const std::string& domain) {
    if (output_handler_ != nullptr) {
        output_handler_->StartTls(domain);
    }
}

void XmppEngineImpl::IncomingStart(const XmlElement& header) {
    if (error_code_ != ERROR_NONE || raised_reset_)
        return;
    if (login_task_) {
        login_task_->IncomingStanza(&header, true);
        if (login_task_->IsDone())
            DropLoginTask();
        return;
    }
    EnterStateClosed(ERROR_XML, 0);
}

void XmppEngineImpl::IncomingEnd(bool isError) {
    if (error_code_ != ERROR_NONE || raised_reset_ || state_ == STATE_CLOSED)
        return;
    EnterStateClosed(isError ? ERROR_XML : ERROR_DOCUMENT_CLOSED, 0);
}

bool XmppEngineImpl::HandleIqResponse(const XmlElement& stanza) {
    if (iq_entries.empty() || stanza.Name() != XmppConstants::QN_IQ ||
        !stanza.HasAttr(XmppConstants::QN_ID)) {
        return false;
    }
    const std::string_view type = stanza.Attr(XmppConstants::QN_TYPE);
    if (type != XmppConstants::STR_RESULT && type != XmppConstants::STR_ERROR)
        return false;
    const std::string_view id = stanza.Attr(XmppConstants::QN_ID);
    const bool hasFrom = stanza.HasAttr(XmppConstants::QN_FROM);
    const std::string_view from = stanza.Attr(XmppConstants::QN_FROM);
    for (auto it = iq_entries.begin(); it != iq_entries.end(); ++it) {
        XmppIqEntry& e = **it;
        if (e.id_ == id && e.hasTo_ == hasFrom && e.to_ == from) {
            std::unique_ptr<XmppIqEntry> taken = std::move(*it);
            iq_entries.erase(it);
            taken->iq_handler_->IqResponse(taken.get(), stanza);
            return true;
        }
    }
    return false;
}

bool XmppEngineImpl::Offer(XmppStanzaHandler* handler,
                           const std::shared_ptr<const XmlElement>& stanza) {
    try {
        return handler->OfferStanza(stanza);
    } catch (...) {
        // The handler failed on it, so nobody else gets it either.
        CrashRecord::Report("stanza handler", std::current_exception());
        return true;
    }
}

void XmppEngineImpl::IncomingStanza(const std::shared_ptr<const XmlElement>& shared) {
    if (error_code_ != ERROR_NONE || raised_reset_)
        return;
    const XmlElement& stanza = *shared;
    if (stanza.Name() == XmppConstants::QN_STREAM_ERROR) {
        if (state_ != STATE_CLOSED) {
            stream_error_ = std::make_unique<XmlElement>(stanza);
            EnterStateClosed(ERROR_STREAM, 0);
        }
    } else if (login_task_) {
        login_task_->IncomingStanza(&stanza, false);
        if (login_task_->IsDone())
            DropLoginTask();
        // Login elements belong to the login alone; the stream is not open yet.
        return;
    } else if (HandleIqResponse(stanza)) {
        // The reply was its request's; nobody else should act on it again.
        return;
    } else {
        auto& peek = stanza_handlers[HL_PEEK];
        for (std::size_t i = 0; i < peek.size(); ++i) {
            Offer(peek[i], shared);
        }
    }
    for (int level = HL_SINGLE; level <= HL_TYPE; ++level) {
        auto& list = stanza_handlers[level];
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (Offer(list[i], shared)) {
                return;
            }
        }
    }
    if (stanza.Name() == XmppConstants::QN_IQ) {
        const std::string_view type = stanza.Attr(XmppConstants::QN_TYPE);
        if (type != XmppConstants::STR_ERROR && type != XmppConstants::STR_RESULT) {
            SendStanzaError(stanza, XSE_FEATURE_NOT_IMPLEMENTED, "");
        }
    }
}

void XmppEngineImpl::StanzaParseHandler::StartStream(const XmlElement& header) {
    EnterExit ee(engine_);
    engine_->IncomingStart(header);
}

void XmppEngineImpl::StanzaParseHandler::Stanza(const XmlElement& stanza) {
    TakeStanza(std::make_unique<XmlElement>(stanza));
}

void XmppEngineImpl::StanzaParseHandler::TakeStanza(std::unique_ptr<XmlElement> stanza) {
    EnterExit ee(engine_);
    engine_->IncomingStanza(std::shared_ptr<const XmlElement>(std::move(stanza)));
}

void XmppEngineImpl::StanzaParseHandler::EndStream() {
    EnterExit ee(engine_);
    engine_->IncomingEnd(false);
}

void XmppEngineImpl::StanzaParseHandler::XmlError() {
    EnterExit ee(engine_);
    engine_->IncomingEnd(true);
}

}  // namespace mavrel
