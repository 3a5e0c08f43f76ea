#pragma once

#include "device/Event.h"
#include "xmpp/engine/XmppEngine.h"
#include "xmpp/engine/XmppStanzaParser.h"
#include "xmpp/events/EventArgs.h"
#include "xmpp/events/TypedEventArgs.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace mavrel {

class XmppLoginTask;

// The stream engine. Output is collected and handed on once per outermost
// operation (a bracket); each state change is reported once, after it. Runs
// on the network thread only.
class XmppEngineImpl : public XmppEngine {
public:
    static const std::array<std::string, 4> XMPP_CLIENT_NAMESPACES;
    static constexpr int XMPP_CLIENT_NAMESPACES_LEN = 4;

    static std::unique_ptr<XmppEngineImpl> Create(bool inReg = false);
    explicit XmppEngineImpl(bool inReg = false);
    ~XmppEngineImpl() override;

    XmppReturnStatus SetOutputHandler(XmppOutputHandler* handler) override;
    XmppReturnStatus HandleInput(const char* bytes, std::size_t length) override;
    XmppReturnStatus ConnectionClosed(int subcode) override;
    XmppReturnStatus SetUser(const Jid& jid) override;
    const Jid& GetUser() const override { return user_jid_; }
    XmppReturnStatus SetSaslHandler(std::unique_ptr<SaslHandler> handler) override;
    XmppReturnStatus SetUseTls(bool useTls) override;
    XmppReturnStatus SetTlsServer(const std::string& host, const std::string& domain) override;
    bool GetUseTls() const override { return tls_needed_; }
    XmppReturnStatus SetRequestedResource(const std::string& resource) override;
    const std::string& GetRequestedResource() const override { return requested_resource_; }
    void SetLanguage(const std::string& lang) override { lang_ = lang; }
    XmppReturnStatus SetSessionHandler(XmppSessionHandler* handler) override;
    XmppReturnStatus Connect() override;
    XmppState GetState() const override { return state_; }
    bool IsEncrypted() const override { return encrypted_; }
    XmppError GetError(int* subcode) const override;
    const XmlElement* GetStreamError() const override { return stream_error_.get(); }
    XmppReturnStatus Disconnect() override;
    XmppReturnStatus AddStanzaHandler(XmppStanzaHandler* handler, HandlerLevel level) override;
    XmppReturnStatus RemoveStanzaHandler(XmppStanzaHandler* handler) override;
    XmppReturnStatus SendStanza(const XmlElement& stanza) override;
    XmppReturnStatus SendRaw(const std::string& text) override;
    XmppReturnStatus SendIq(const XmlElement* stanza, XmppIqHandler* handler,
                            XmppIqEntry** cookie) override;
    XmppReturnStatus RemoveIqHandler(XmppIqEntry* entry, XmppIqHandler** handler) override;
    XmppReturnStatus SendStanzaError(const XmlElement& request, XmppStanzaError code,
                                     const std::string& text) override;
    const Jid& FullJid() const override { return bound_jid_; }
    std::string NextId() override { return std::to_string(next_id_++); }
    void poll() override;
    void Destructor() { iq_entries.clear(); }
    void GetRegisterErrorStrings(std::string&, std::string&, std::string&, std::string&) {}
    void SignalRegisterError(std::string code, std::string type, std::string name,
                             std::string text);

    // The error reply to a request, as sent by SendStanzaError.
    static std::unique_ptr<XmlElement> MakeStanzaError(const XmlElement& request,
                                                       XmppStanzaError code,
                                                       const std::string& text);

    // Never raised here; forwarded from the login task.
    Event<XmppEngineImpl*, const EventArgs&> RegistrationSuccessful;
    Event<XmppEngineImpl*, const TypedEventArgs<std::string>&> RegistrationUnsuccessful;
    Event<XmppEngineImpl*, const EventArgs&> CaptchaRegisterListResult;

private:
    friend class XmppLoginTask;
    class EnterExit;
    class StanzaParseHandler : public XmppStanzaParseHandler {
    public:
        explicit StanzaParseHandler(XmppEngineImpl* engine) : engine_(engine) {}
        void StartStream(const XmlElement& header) override;
        void Stanza(const XmlElement& stanza) override;
        void TakeStanza(std::unique_ptr<XmlElement> stanza) override;
        void EndStream() override;
        void XmlError() override;

    private:
        XmppEngineImpl* engine_;
    };

    // Called by the login task.
    void SignalError(XmppError error, int subcode);
    void SignalBound(const Jid& fullJid);
    void RaiseReset() { raised_reset_ = true; }
    void InternalSendStart(const std::string& to);
    void InternalSendStanza(const XmlElement& stanza);
    std::unique_ptr<SaslMechanism> GetSaslMechanism(const std::string& name);
    std::string ChooseBestSaslMechanism(const std::vector<std::string>& list, bool encrypted);
    void StartTls(const std::string& domain);

    void IncomingStart(const XmlElement& header);
    // The stanza is shared with the handlers that keep it, never copied.
    void IncomingStanza(const std::shared_ptr<const XmlElement>& stanza);
    void IncomingEnd(bool isError);
    bool HandleIqResponse(const XmlElement& stanza);
    static bool Offer(XmppStanzaHandler* handler, const std::shared_ptr<const XmlElement>& stanza);
    void EnterStateClosed(XmppError error, int subcode);
    void DropLoginTask();
    void ExitBracket(XmppState entryState);
    void FlushOutput(bool closing);

    StanzaParseHandler stanzaParseHandler_{this};
    XmppStanzaParser stanzaParser_{&stanzaParseHandler_};
    std::string register_error_code_, register_error_type_, register_error_name_,
        register_error_text_;
    int engine_entered_ = 0;
    Jid user_jid_;
    std::string requested_resource_;
    bool tls_needed_ = true;
    std::string tls_server_hostname_;
    std::string tls_server_domain_;
    std::unique_ptr<XmppLoginTask> login_task_;
    std::string lang_;
    int next_id_ = 0;
    Jid bound_jid_;
    XmppState state_ = STATE_START;
    bool encrypted_ = false;
    XmppError error_code_ = ERROR_NONE;
    int subcode_ = 0;
    std::unique_ptr<XmlElement> stream_error_;
    bool raised_reset_ = false;
    XmppOutputHandler* output_handler_ = nullptr;
    XmppSessionHandler* session_handler_ = nullptr;
    std::array<std::vector<XmppStanzaHandler*>, HL_COUNT> stanza_handlers;
    std::vector<std::unique_ptr<XmppIqEntry>> iq_entries;
    std::unique_ptr<SaslHandler> sasl_handler_;
    std::string output_;
    std::string flushing_;
    bool connection_closed_ = false;
    std::vector<EventSubscription> loginSubscriptions_;
};

}  // namespace mavrel
