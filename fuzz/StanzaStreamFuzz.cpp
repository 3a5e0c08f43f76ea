// What a server sends, from the first byte, through the stream engine and
// its login task, as the client would have it arrive: in pieces of any size.
// The pieces must not change the outcome (the bytes written back, the
// stanzas handed on, the error, the last state reported); state reports only
// move forward; no stanza reaches a handler before the stream is open; and
// the connection's end always leaves the engine closed. (How many state
// reports there are may differ: the engine reports once per call, so input
// that opens and ends the stream in one piece reports only the end.)
#include "xmpp/engine/PlainSasHandler.h"
#include "xmpp/engine/XmppEngineImpl.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mavrel;

struct Outcome {
    std::string written;
    std::vector<XmppState> states;
    std::vector<std::string> stanzas;
    XmppError error = ERROR_NONE;
    int subcode = 0;
    int closes = 0;
    int tls = 0;

    bool SameAs(const Outcome& o) const {
        const bool same = stanzas == o.stanzas && closes == o.closes && tls == o.tls &&
                          states.empty() == o.states.empty() &&
                          (states.empty() || states.back() == o.states.back());
        if (error == o.error)
            return same && subcode == o.subcode && written == o.written;
        // The reader may hold a malformed tail back until more input comes,
        // and the engine never ends the document: the same bytes then close
        // as a malformed stream or as a closed connection, by how they came.
        return same && HeldBackError(o);
    }
    bool HeldBackError(const Outcome& o) const {
        return (error == ERROR_XML && o.error == ERROR_CONNECTION_CLOSED) ||
               (error == ERROR_CONNECTION_CLOSED && o.error == ERROR_XML);
    }
};

class Side : public XmppOutputHandler, public XmppSessionHandler, public XmppStanzaHandler {
public:
    Side(Outcome& out, const XmppEngine& engine) : out_(out), engine_(engine) {}
    void WriteOutput(const char* bytes, std::size_t length) override {
        out_.written.append(bytes, length);
    }
    void StartTls(const std::string&) override { ++out_.tls; }
    void CloseConnection() override { ++out_.closes; }
    void OnStateChange(XmppState state) override {
        if (!out_.states.empty() && state <= out_.states.back())
            std::abort();  // a state reported twice or going back
        out_.states.push_back(state);
    }
    bool HandleStanza(const XmlElement& stanza) override {
        if (engine_.GetState() != STATE_OPEN)
            std::abort();  // a login element or a stanza before the login
        out_.stanzas.push_back(stanza.Str());
        return false;
    }

private:
    Outcome& out_;
    const XmppEngine& engine_;
};

Outcome Run(const char* text, std::size_t len, std::size_t chunk, bool tls) {
    Outcome out;
    XmppEngineImpl engine;
    Side side(out, engine);
    engine.SetOutputHandler(&side);
    engine.SetSessionHandler(&side);
    engine.AddStanzaHandler(&side, HL_PEEK);
    engine.SetUser(Jid("player", "chat.example", ""));
    engine.SetUseTls(tls);
    engine.SetSaslHandler(std::make_unique<PlainSasHandler>(Jid("player", "chat.example", ""),
                                                            "secret", gameCenterAuth(), true,
                                                            "Mavrel", "android", "1.0", "guest"));
    engine.Connect();
    for (std::size_t at = 0; at < len && engine.GetState() != STATE_CLOSED; at += chunk)
        engine.HandleInput(text + at, std::min(chunk, len - at));
    engine.ConnectionClosed(0);
    if (engine.GetState() != STATE_CLOSED)
        std::abort();
    out.error = engine.GetError(&out.subcode);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    // The first byte picks the piece size and whether the login asks for TLS.
    const std::size_t chunk = 1 + (data[0] & 15);
    const bool tls = (data[0] & 16) != 0;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const std::size_t len = size - 1;
    if (!Run(text, len, len == 0 ? 1 : len, tls).SameAs(Run(text, len, chunk, tls)))
        std::abort();  // the pieces changed the outcome
    return 0;
}
