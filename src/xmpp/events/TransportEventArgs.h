#pragma once

#include "xmpp/events/EventArgs.h"
#include "xmpp/net/TalkSocketAddress.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// The relay and STUN servers a call would use.
struct JingleInfoEventArgs : EventArgs {
    JingleInfoEventArgs(std::string token, std::vector<std::string> relays,
                        std::vector<TalkSocketAddress> stuns)
        : relay_token(std::move(token)),
          relay_hosts(std::move(relays)),
          stun_hosts(std::move(stuns)) {}

    std::string relay_token;
    std::vector<std::string> relay_hosts;
    std::vector<TalkSocketAddress> stun_hosts;
};

// One received packet: its bytes, their count and the sender.
struct ReadPacketEventArgs : EventArgs {
    ReadPacketEventArgs(std::vector<std::uint8_t> bytes, std::uint32_t length,
                        TalkSocketAddress from)
        : data(std::move(bytes)), len(length), address(std::move(from)) {}

    std::vector<std::uint8_t> data;
    std::uint32_t len;
    TalkSocketAddress address;
};

}  // namespace mavrel
