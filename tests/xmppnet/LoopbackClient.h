#pragma once

#include "devserver/DevServer.h"
#include "xmpp/client/XmppClient.h"
#include "xmpp/client/XmppClientSettings.h"
#include "xmpp/client/XmppPump.h"
#include "xmpp/threads/FunctionHandler.h"
#include "xmpp/threads/TalkThread.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel {

// One client login on its own network thread against a server on loopback,
// with what its events reported recorded for the test thread.
class LoopbackClient {
public:
    LoopbackClient();
    ~LoopbackClient();

    // Guest settings for the server's port.
    static XmppClientSettings Settings(std::uint16_t port);

    void OnNet(const std::function<void()>& fn);
    // Makes the pump and logs in (on the network thread); afterDoLogin runs
    // right after, before the connection can have been made.
    // `preAuth`, when given, is the pre-authentication the login goes through.
    void Login(const XmppClientSettings& settings,
               const std::function<void(XmppClient*)>& afterDoLogin = {},
               PreXmppAuth* preAuth = nullptr);
    // Disconnects and destroys the pump (on the network thread).
    void Shutdown();

    XmppClient* client() const { return pump_ ? pump_->client() : nullptr; }
    XmppPump* pump() const { return pump_.get(); }

    std::vector<XmppState> States() const;
    std::vector<std::string> Output() const;
    bool WaitForState(XmppState state, std::chrono::milliseconds limit = std::chrono::seconds(10));
    bool WaitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));
    // The error of the closed connection, read on the network thread.
    XmppError Error(int* subcode = nullptr);

    TalkThread net{"network"};

private:
    void Notify();

    std::unique_ptr<XmppPump> pump_;
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::vector<XmppState> states_;
    std::vector<std::string> output_;
};

}  // namespace mavrel
