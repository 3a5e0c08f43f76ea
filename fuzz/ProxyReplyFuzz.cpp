// Any bytes as an HTTPS or SOCKS proxy's answers, in pieces, with closes
// between them: the tunnel either opens (and reports itself connected) or
// ends in a close; it never crashes, never reads past what it was given and
// never writes to a socket it gave up.
//
// Input: one byte of set-up (bit 0: SOCKS, else HTTPS; bit 1: with
// credentials; bit 2: a destination by name), then pieces, each a length
// byte and that many bytes; a length of 0 is the proxy closing.
#include "MemorySocket.h"
#include "device/Log.h"
#include "xmpp/transports/AsyncHttpsProxySocket.h"
#include "xmpp/transports/AsyncSocksProxySocket.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using mavrel::AsyncSocket;
using mavrel::EventArgs;
using mavrel::TalkSocket;
using mavrel::TalkSocketAddress;
using mavrel::TypedEventArgs;
using mavrel::fuzzing::MemorySocket;

template <class Proxy>
void Drive(std::unique_ptr<Proxy> proxy, MemorySocket* inner, bool byName, const std::uint8_t* data,
           std::size_t size) {
    int connected = 0;
    int closed = 0;
    proxy->ConnectEvent.Add([&](AsyncSocket*, const EventArgs&) { ++connected; });
    proxy->CloseEvent.Add([&](AsyncSocket*, const TypedEventArgs<int>&) { ++closed; });
    const TalkSocketAddress dest =
        byName ? TalkSocketAddress("chat.example", 5222) : TalkSocketAddress(0x7F000001u, 5222);
    proxy->Connect(dest);
    inner->Opened();
    std::size_t at = 0;
    while (at < size && closed == 0) {
        const std::size_t len = data[at++];
        if (len == 0) {
            inner->PeerClosed(0);
            if (inner->GetState() == TalkSocket::CS_CONNECTING)
                inner->Opened();  // the proxy is asked again
            continue;
        }
        const std::size_t n = len < size - at ? len : size - at;
        inner->Arrive(std::string(reinterpret_cast<const char*>(data + at), n));
        at += n;
        if (connected > 0) {
            // Past the negotiation every byte is the caller's.
            std::uint8_t buf[512];
            while (proxy->Recv(buf, sizeof buf) > 0) {
            }
        }
    }
    if (connected > 1)
        std::abort();  // one tunnel, one connect event
    if (connected == 1 && closed == 0 && proxy->GetState() != TalkSocket::CS_CONNECTED)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Refusals are logged; a line per input would slow the run down.
    mavrel::Log::SetLevel(mavrel::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::uint8_t setup = data[0];
    auto owned = std::make_unique<MemorySocket>();
    MemorySocket* inner = owned.get();
    const bool credentials = (setup & 2) != 0;
    const std::string user = credentials ? "user" : "";
    const std::string pass = credentials ? "secret" : "";
    const TalkSocketAddress proxy(0x7F000001u, 3128);
    if (setup & 1) {
        Drive(std::make_unique<mavrel::AsyncSocksProxySocket>(std::move(owned), proxy, user, pass),
              inner, (setup & 4) != 0, data + 1, size - 1);
    } else {
        Drive(std::make_unique<mavrel::AsyncHttpsProxySocket>(std::move(owned), "fuzz", proxy, user,
                                                              pass),
              inner, (setup & 4) != 0, data + 1, size - 1);
    }
    return 0;
}
