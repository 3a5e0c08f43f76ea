#include "xmpp/net/ChatServerLookup.h"

#include "xmpp/threads/ThreadManager.h"

namespace mavrel {

ChatServerLookup::ChatServerLookup(std::string host, std::uint32_t port) {
    // The registry names its first user the main thread; that must be the
    // caller, not the lookup.
    ThreadManager::Instance();
    pending_ = std::async(std::launch::async, [host = std::move(host), port] {
        auto address = TalkSocketAddress::CreateTalkSocketAddress(host, port);
        // Made unresolved earlier (on the main thread): the factory hands it
        // back as it is, so resolve it here.
        if (!address->ip())
            address->Resolve();
        return address;
    });
}

ChatServerLookup::~ChatServerLookup() {
    if (pending_.valid())
        pending_.wait();
}

std::shared_ptr<TalkSocketAddress> ChatServerLookup::Get() {
    if (pending_.valid())
        address_ = pending_.get();
    return address_;
}

}  // namespace mavrel
