/*
 * Runs an engine against the scripted server and gives the test thread ways to wait for it. The
 * engine's events arrive as text entries in the log, on which tests wait by prefix, while the
 * server's record of received stanzas shows what the client sent. Sync and Advance order the test
 * thread against the network thread, so that moving the injected clock has taken effect before the
 * test looks.
 */
#include "session/EngineHarness.h"

#include "devserver/GuestSettings.h"

#include "xmpp/XmppConstants.h"
#include "xmpp/net/TalkSocketAddress.h"
#include "xmpp/threads/TalkThread.h"
#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlParser.h"

namespace mavrel {

std::unique_ptr<XmlElement> ParseStanza(const std::string& text) {
    XmlBuilder builder;
    XmlParser parser(&builder);
    if (!parser.Parse(text, true))
        return nullptr;
    return builder.ReleaseBuiltElement();
}

void EventLog::Add(std::string entry) {
    std::lock_guard guard(lock_);
    entries_.push_back(std::move(entry));
    changed_.notify_all();
}

std::vector<std::string> EventLog::Entries() const {
    std::lock_guard guard(lock_);
    return entries_;
}

std::size_t EventLog::Count(const std::string& prefix) const {
    std::lock_guard guard(lock_);
    std::size_t n = 0;
    for (const auto& e : entries_) {
        if (e.rfind(prefix, 0) == 0)
            ++n;
    }
    return n;
}

// The count is checked before sleeping, so entries added earlier are included, and a timeout gives
// false. With prefix "LoggedIn" and times 2, two such entries must be there in all, not two new
// ones.
bool EventLog::WaitFor(const std::string& prefix, std::size_t times,
                       std::chrono::milliseconds limit) const {
    std::unique_lock guard(lock_);
    return changed_.wait_for(guard, limit, [&] {
        std::size_t n = 0;
        for (const auto& e : entries_) {
            if (e.rfind(prefix, 0) == 0)
                ++n;
        }
        return n >= times;
    });
}

XmppClientSettings EngineHarness::Settings(std::uint16_t port) {
    return DevServerGuestSettings(port);
}

EngineHarness::EngineHarness(DevServerOptions options) : server(std::move(options)) {
    TalkSocketAddress::ResetForTesting();
    const std::uint16_t port = server.Start();
    engine = std::make_unique<HarnessJabber>(Settings(port));
    engine->StateChange.Add([this](Jabber* j, const EventArgs&) {
        log.Add("StateChange " + std::to_string(j->GetJabberState()));
    });
    engine->LoggedIn.Add(
        [this](Jabber*, const GenericEventArgs1<Jid>& e) { log.Add("LoggedIn " + e.data_.Str()); });
    engine->LoggedOut.Add([this](Jabber*, const LoggedOutEventArgs& e) {
        {
            // The arguments are stored before the log entry is added, so a test woken by
            // "LoggedOut" finds them in place. The inner block frees this lock before the log
            // takes its own.
            std::lock_guard guard(lock);
            loggedOut.push_back(e);
        }
        log.Add("LoggedOut " + std::to_string(e.error) + " " + std::to_string(e.subcode) + " " +
                (e.checkMaintainance ? "maintenance" : "-"));
    });
}

EngineHarness::~EngineHarness() {
    // The engine goes first because loggedOut and lock are declared after it and would otherwise
    // be destroyed before it, while its handlers still refer to them.
    engine.reset();
    TalkSocketAddress::ResetForTesting();
}

void EngineHarness::Sync() {
    // A marker posted with no delay falls due after every message that fell
    // due before it, so once it ran, so did they; the second round covers
    // what those posted in turn.
    for (int round = 0; round < 2; ++round) {
        std::mutex m;
        std::condition_variable cv;
        bool ran = false;
        FunctionHandler marker([&] {
            std::lock_guard guard(m);
            ran = true;
            // Notifying under the lock keeps the waiter from returning and destroying cv, a local,
            // while notify_all is still running.
            cv.notify_all();
        });
        // Current() has to be read on the network thread, so the posting itself is sent there.
        FunctionHandler post([&] { TalkThread::Current()->PostDelayed(0, &marker); });
        if (!engine->SendToNetworkThread(&post))
            return;
        std::unique_lock guard(m);
        cv.wait_for(guard, std::chrono::seconds(10), [&] { return ran; });
    }
}

void EngineHarness::Advance(std::int64_t ms) {
    // What the network thread is doing (a task step that just sent something)
    // finishes on the old time first, so its deadlines count from there.
    Sync();
    clock.clock.Advance(ms);
    Sync();
}

void EngineHarness::Login() {
    engine->DoLogin();
}

bool HarnessJabber::WithClient(const std::function<void(XmppClient*)>& fn) {
    FunctionHandler run([&] { fn(Client()); });
    return SendToNetworkThread(&run);
}

// When the engine is not a HarnessJabber, fn is not run and the result is false.
bool EngineHarness::OnClient(const std::function<void(XmppClient*)>& fn) {
    auto* own = dynamic_cast<HarnessJabber*>(engine.get());
    return own != nullptr && own->WithClient(fn);
}

// A stanza without a child element never matches, whatever the namespace asked for.
std::vector<std::shared_ptr<const XmlElement>> EngineHarness::Received(
    const std::string& ns) const {
    std::vector<std::shared_ptr<const XmlElement>> out;
    for (const auto& s : server.Stanzas()) {
        const XmlElement* first = s->FirstElement();
        if (first != nullptr && first->Name().Namespace() == ns)
            out.push_back(s);
    }
    return out;
}

std::vector<std::shared_ptr<const XmlElement>> EngineHarness::ReceivedNamed(
    const std::string& name) const {
    std::vector<std::shared_ptr<const XmlElement>> out;
    for (const auto& s : server.Stanzas()) {
        if (s->Name().LocalPart() == name)
            out.push_back(s);
    }
    return out;
}

bool EngineHarness::WaitUntilPushesHandled() {
    // A new id for each call ("barrier1", then "barrier2") keeps an earlier reply in the server's
    // record from ending this wait.
    const std::string id = "barrier" + std::to_string(++barriers_);
    server.Push("<iq type=\"get\" id=\"" + id + "\"><query xmlns=\"test:barrier\"/></iq>");
    return server.WaitUntil([&] {
        for (const auto& s : server.Stanzas()) {
            if (s->Attr(XmppConstants::QN_ID) == id)
                return true;
        }
        return false;
    });
}

bool EngineHarness::WaitForReceived(const std::string& ns, std::size_t count) {
    return server.WaitUntil([&] { return Received(ns).size() >= count; });
}

}  // namespace mavrel
