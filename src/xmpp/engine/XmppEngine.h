#pragma once

#include "xmpp/Jid.h"
#include "xmpp/XmppError.h"
#include "xmpp/engine/SaslMechanism.h"
#include "xmpp/engine/XmppEngineTypes.h"
#include "xmpp/engine/XmppHandlers.h"

#include <cstddef>
#include <string>

namespace mavrel {

// The client end of one XMPP stream.
class XmppEngine {
public:
    virtual ~XmppEngine() = default;

    virtual XmppReturnStatus SetOutputHandler(XmppOutputHandler* handler) = 0;
    virtual XmppReturnStatus HandleInput(const char* bytes, std::size_t length) = 0;
    virtual XmppReturnStatus ConnectionClosed(int subcode) = 0;
    virtual XmppReturnStatus SetUser(const Jid& jid) = 0;
    virtual const Jid& GetUser() const = 0;
    virtual XmppReturnStatus SetSaslHandler(std::unique_ptr<SaslHandler> handler) = 0;
    virtual XmppReturnStatus SetUseTls(bool useTls) = 0;
    virtual XmppReturnStatus SetTlsServer(const std::string& host, const std::string& domain) = 0;
    virtual bool GetUseTls() const = 0;
    virtual XmppReturnStatus SetRequestedResource(const std::string& resource) = 0;
    virtual const std::string& GetRequestedResource() const = 0;
    virtual void SetLanguage(const std::string& lang) = 0;
    virtual XmppReturnStatus SetSessionHandler(XmppSessionHandler* handler) = 0;
    virtual XmppReturnStatus Connect() = 0;
    virtual XmppState GetState() const = 0;
    virtual bool IsEncrypted() const = 0;
    virtual XmppError GetError(int* subcode) const = 0;
    virtual const XmlElement* GetStreamError() const = 0;
    virtual XmppReturnStatus Disconnect() = 0;
    virtual XmppReturnStatus AddStanzaHandler(XmppStanzaHandler* handler, HandlerLevel level) = 0;
    virtual XmppReturnStatus RemoveStanzaHandler(XmppStanzaHandler* handler) = 0;
    virtual XmppReturnStatus SendStanza(const XmlElement& stanza) = 0;
    virtual XmppReturnStatus SendRaw(const std::string& text) = 0;
    virtual XmppReturnStatus SendIq(const XmlElement* stanza, XmppIqHandler* handler,
                                    XmppIqEntry** cookie) = 0;
    virtual XmppReturnStatus RemoveIqHandler(XmppIqEntry* entry, XmppIqHandler** handler) = 0;
    virtual XmppReturnStatus SendStanzaError(const XmlElement& request, XmppStanzaError code,
                                             const std::string& text) = 0;
    virtual const Jid& FullJid() const = 0;
    virtual std::string NextId() = 0;
    virtual void poll() = 0;
};

}  // namespace mavrel
