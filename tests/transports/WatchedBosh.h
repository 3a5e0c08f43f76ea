#pragma once

#include "xmpp/transports/BoshSocket.h"

#include <memory>
#include <string>

namespace mavrel::transports_test {

// A BOSH socket with what it gave to read and how often it raised Connected
// and Closed; made, used and destroyed on one network thread.
struct WatchedBosh {
    std::unique_ptr<BoshSocket> socket;
    std::string read;
    int connected = 0;
    int closed = 0;

    void Make(const std::string& url, const std::string& user, const std::string& host) {
        XmppClientSettings settings;
        settings.set_User(user);
        settings.set_Host(host);
        settings.set_BoshUrl(url);
        socket = std::make_unique<BoshSocket>(settings);
        socket->Connected.Add([this](XmppAsyncSocket*, const EventArgs&) { ++connected; });
        socket->Closed.Add([this](XmppAsyncSocket*, const EventArgs&) { ++closed; });
        socket->EventRead.Add([this](XmppAsyncSocket* s, const EventArgs&) {
            std::uint8_t buf[4096];
            int n = 0;
            while (s->Read(buf, sizeof(buf), n))
                read.append(reinterpret_cast<char*>(buf), static_cast<std::size_t>(n));
        });
        socket->Connect(TalkSocketAddress());
    }
};

}  // namespace mavrel::transports_test
