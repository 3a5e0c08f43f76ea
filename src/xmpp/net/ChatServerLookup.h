#pragma once

#include "xmpp/net/TalkSocketAddress.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>

namespace mavrel {

// Start-up's address of the chat server: made through the address factory on
// a thread of its own, which looks the host name up and fills the address
// cache before the first login picks from it. Name lookups are refused on
// the main thread, so start-up does it here instead of blocking there.
// Make it on the main thread; the lookup never outlives the object.
class ChatServerLookup {
public:
    ChatServerLookup(std::string host, std::uint32_t port);
    // Waits for the lookup.
    ~ChatServerLookup();
    ChatServerLookup(const ChatServerLookup&) = delete;
    ChatServerLookup& operator=(const ChatServerLookup&) = delete;

    // Waits for the lookup; the address has no IP when the name did not resolve.
    std::shared_ptr<TalkSocketAddress> Get();

private:
    std::future<std::shared_ptr<TalkSocketAddress>> pending_;
    std::shared_ptr<TalkSocketAddress> address_;
};

}  // namespace mavrel
