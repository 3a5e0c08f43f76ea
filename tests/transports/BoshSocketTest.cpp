#include "testkit/LoopbackHttpServer.h"
#include "transports/NetThread.h"
#include "transports/Prosody.h"
#include "transports/WatchedBosh.h"
#include "xmpp/Base64.h"
#include "xmpp/transports/BoshSocket.h"
#include "xmpp/transports/SocketErrors.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using namespace transports_test;

// A BOSH socket on the network thread with what it gave to read and the
// events it raised.
struct BoshClient : WatchedBosh {
    NetThread t;

    explicit BoshClient(const std::string& url) {
        t.Run([&] { Make(url, Prosody::kUser, Prosody::kDomain); });
    }
    ~BoshClient() {
        t.Run([&] { socket.reset(); });
    }
    void Write(const std::string& text) {
        t.Run([&] {
            socket->Write(reinterpret_cast<const std::uint8_t*>(text.data()),
                          static_cast<std::uint32_t>(text.size()));
        });
    }
    // Waits until what was read holds `what`, and takes it all.
    bool ReadHas(const std::string& what, std::string* all = nullptr) {
        const bool ok = t.WaitUntil([&] { return read.find(what) != std::string::npos; });
        t.Run([&] {
            if (all)
                *all = read;
            read.clear();
        });
        return ok;
    }
};

TEST(BoshSocketTest, LogsInToProsodyWithSaslPlainAndTerminates) {
    Prosody prosody;
    ASSERT_EQ(prosody.Error(), "");
    BoshClient c(prosody.BoshUrl());
    std::string text;
    ASSERT_TRUE(c.ReadHas("</stream:features>", &text));
    EXPECT_EQ(c.connected, 1);
    EXPECT_EQ(text.rfind("<stream:stream ", 0), 0u) << text;
    EXPECT_NE(text.find("<mechanism>PLAIN</mechanism>"), std::string::npos);
    c.t.Run([&] {
        EXPECT_EQ(c.socket->state(), XmppAsyncSocket::STATE_OPEN);
        EXPECT_FALSE(c.socket->Settings().sid.empty());
        EXPECT_EQ(c.socket->Settings().inactivity, 60);
    });

    // The engine's own header comes first and is carried by the creation.
    c.Write(
        "<stream:stream to='localhost' version='1.0' xmlns='jabber:client' "
        "xmlns:stream='http://etherx.jabber.org/streams'>\r\n");
    std::string plain(1, '\0');
    plain.append(Prosody::kUser).append(1, '\0').append(Prosody::kPassword);
    c.Write("<auth xmlns='urn:ietf:params:xml:ns:xmpp-sasl' mechanism='PLAIN'>" +
            Base64::encodeToString(plain, false) + "</auth>");
    ASSERT_TRUE(c.ReadHas("<success"));

    // A later header restarts the stream; the new features come after a new
    // synthetic header.
    c.Write(
        "<stream:stream to='localhost' version='1.0' xmlns='jabber:client' "
        "xmlns:stream='http://etherx.jabber.org/streams'>");
    ASSERT_TRUE(c.ReadHas("</stream:features>", &text));
    EXPECT_EQ(text.rfind("<stream:stream ", 0), 0u) << text;
    EXPECT_NE(text.find("urn:ietf:params:xml:ns:xmpp-bind"), std::string::npos);

    c.Write(
        "<iq type='set' id='b1' xmlns='jabber:client'><bind "
        "xmlns='urn:ietf:params:xml:ns:xmpp-bind'><resource>r</resource></bind></iq>");
    ASSERT_TRUE(c.ReadHas("tester@localhost/r", &text));

    c.Write("</stream:stream>");
    ASSERT_TRUE(c.t.WaitUntil([&] { return c.closed == 1; }));
    c.t.Run([&] {
        EXPECT_EQ(c.socket->state(), XmppAsyncSocket::STATE_CLOSED);
        EXPECT_EQ(c.socket->GetError(), 0);
        EXPECT_EQ(c.socket->GetState(), NONE_STATE);
    });
}

}  // namespace
}  // namespace mavrel
