/*
 * Keeps one XmppPump on a private network thread and records what its events report. The pump is
 * created, used and destroyed through OnNet, which blocks the caller until the function has run
 * there. Event handlers append to the records under lock_ and signal changed_; the test thread
 * reads copies under the same lock.
 */
#include "xmppnet/LoopbackClient.h"

#include "devserver/GuestSettings.h"

#include "xmpp/net/TalkSocketAddress.h"
#include "xmpp/net/XmppSocket.h"

namespace mavrel {

LoopbackClient::LoopbackClient() {
    net.Start();
}

LoopbackClient::~LoopbackClient() {
    // The pump must go first, because destroying it needs a network thread that is still running.
    Shutdown();
    net.Stop();
}

XmppClientSettings LoopbackClient::Settings(std::uint16_t port) {
    return DevServerGuestSettings(port);
}

void LoopbackClient::OnNet(const std::function<void()>& fn) {
    // The handler can live on the stack, and callers can capture locals by reference, because Send
    // returns only after the call.
    FunctionHandler call(fn);
    net.Send(&call);
}

void LoopbackClient::Login(const XmppClientSettings& settings,
                           const std::function<void(XmppClient*)>& afterDoLogin,
                           PreXmppAuth* preAuth) {
    OnNet([&] {
        pump_ = std::make_unique<XmppPump>();
        XmppClient* c = pump_->client();
        // Both handlers are attached before DoLogin, so the first state change is recorded too.
        c->StateChange.Add([this](XmppClient*, const TypedEventArgs<XmppState>& e) {
            std::lock_guard guard(lock_);
            states_.push_back(e.data);
            changed_.notify_all();
        });
        c->LogOutput.Add([this](XmppClient*, const LogEventArgs& e) {
            std::lock_guard guard(lock_);
            output_.push_back(e.bytes);
            changed_.notify_all();
        });
        pump_->DoLogin(settings, std::make_unique<XmppSocket>(settings), preAuth);
        if (afterDoLogin)
            afterDoLogin(c);
    });
}

void LoopbackClient::Shutdown() {
    OnNet([this] { pump_.reset(); });
}

std::vector<XmppState> LoopbackClient::States() const {
    std::lock_guard guard(lock_);
    return states_;
}

std::vector<std::string> LoopbackClient::Output() const {
    std::lock_guard guard(lock_);
    return output_;
}

bool LoopbackClient::WaitForState(XmppState state, std::chrono::milliseconds limit) {
    return WaitUntil(
        [&] {
            for (XmppState s : States()) {
                if (s == state)
                    return true;
            }
            return false;
        },
        limit);
}

bool LoopbackClient::WaitUntil(const std::function<bool()>& condition,
                               std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock guard(lock_);
    while (true) {
        // Conditions usually call States(), which takes lock_ itself; holding the non-recursive
        // mutex here would deadlock.
        guard.unlock();
        if (condition())
            return true;
        guard.lock();
        // The 20 ms cap rechecks conditions that nothing signals through changed_, and covers a
        // signal that came while the lock was free.
        if (changed_.wait_until(guard, std::min(deadline, std::chrono::steady_clock::now() +
                                                              std::chrono::milliseconds(20))) ==
                std::cv_status::timeout &&
            std::chrono::steady_clock::now() >= deadline) {
            guard.unlock();
            return condition();
        }
    }
}

XmppError LoopbackClient::Error(int* subcode) {
    XmppError e = ERROR_NONE;
    // Without a pump the result is ERROR_NONE and subcode stays untouched.
    OnNet([&] { e = client() ? client()->GetError(subcode) : ERROR_NONE; });
    return e;
}

}  // namespace mavrel
