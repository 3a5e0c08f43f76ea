#pragma once

#include "device/Clock.h"
#include "devserver/DevServer.h"
#include "session/Jabber.h"
#include "xmpp/threads/FunctionHandler.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel {

// The stanza of the text, or nullptr when it does not parse.
std::unique_ptr<XmlElement> ParseStanza(const std::string& text);

// What the engine's events reported, in order, for the test thread.
class EventLog {
public:
    void Add(std::string entry);
    std::vector<std::string> Entries() const;
    std::size_t Count(const std::string& prefix) const;
    // Waits (real time) until an entry starting with the prefix is there
    // `times` times.
    bool WaitFor(const std::string& prefix, std::size_t times = 1,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

private:
    mutable std::mutex lock_;
    mutable std::condition_variable changed_;
    std::vector<std::string> entries_;
};

// The engine with a way in for tests that drive tasks of their own.
class HarnessJabber : public Jabber {
public:
    using Jabber::Jabber;
    ~HarnessJabber() override { Shutdown(); }
    // Runs fn with the current client (nullptr when none) on the network
    // thread and waits; false when there is no network thread.
    bool WithClient(const std::function<void(XmppClient*)>& fn);
};

// One engine against the scripted server on loopback, on an injected clock.
class EngineHarness {
public:
    explicit EngineHarness(DevServerOptions options = {});
    ~EngineHarness();

    static XmppClientSettings Settings(std::uint16_t port);

    // Moves the injected clock on and wakes the network thread so whatever
    // fell due runs.
    void Advance(std::int64_t ms);
    // Returns once the network thread has handled everything ready.
    void Sync();
    void Login();
    // Runs fn with the engine's client on the network thread and waits; the
    // engine must be the harness's own.
    bool OnClient(const std::function<void(XmppClient*)>& fn);
    // Stanzas the server received whose first child has the namespace (or,
    // for an empty one, whose name is the given local name).
    std::vector<std::shared_ptr<const XmlElement>> Received(const std::string& ns) const;
    std::vector<std::shared_ptr<const XmlElement>> ReceivedNamed(const std::string& name) const;
    bool WaitForReceived(const std::string& ns, std::size_t count);
    // Returns once the client has handled everything the server pushed
    // before: the server sends a request nobody takes and waits for the
    // client's refusal.
    bool WaitUntilPushesHandled();

    ScopedManualClock clock;
    DevServer server;
    EventLog log;
    std::unique_ptr<Jabber> engine;
    std::vector<LoggedOutEventArgs> loggedOut;
    std::mutex lock;

private:
    int barriers_ = 0;
};

}  // namespace mavrel
