#pragma once

#include "xmpp/engine/XmppEngineTypes.h"

#include <cstddef>
#include <memory>
#include <string>

namespace mavrel {

class XmlElement;

// Receives the engine's output in whole blocks.
class XmppOutputHandler {
public:
    virtual ~XmppOutputHandler() = default;
    virtual void WriteOutput(const char* bytes, std::size_t length) = 0;
    virtual void StartTls(const std::string& domain) = 0;
    virtual void CloseConnection() = 0;
};

// Hears each state change once, after the outermost engine operation.
class XmppSessionHandler {
public:
    virtual ~XmppSessionHandler() = default;
    virtual void OnStateChange(XmppState state) = 0;
};

class XmppStanzaHandler {
public:
    virtual ~XmppStanzaHandler() = default;
    // True when it took the stanza.
    virtual bool HandleStanza(const XmlElement& stanza) = 0;
    // How the engine offers a stanza it owns: a handler that keeps it may
    // share the object instead of copying it.
    virtual bool OfferStanza(const std::shared_ptr<const XmlElement>& stanza) {
        return HandleStanza(*stanza);
    }
};

struct XmppIqEntry;

class XmppIqHandler {
public:
    virtual ~XmppIqHandler() = default;
    virtual void IqResponse(XmppIqEntry* cookie, const XmlElement& stanza) = 0;
};

class XmppEngine;

// One pending IQ of SendIq.
struct XmppIqEntry {
    std::string id_;
    std::string to_;
    bool hasTo_ = false;
    XmppEngine* engine_ = nullptr;
    XmppIqHandler* iq_handler_ = nullptr;
};

}  // namespace mavrel
