#include "xmpp/transports/Network.h"

#include "xmpp/net/TalkSocketAddress.h"

#include <stdexcept>

namespace mavrel {

std::string Network::ToString() const {
    return "Net[" + description_.substr(0, description_.find(' ')) + ":" +
           TalkSocketAddress::IPToString(ip_) + "]";
}

std::string Host::GetHostName() {
    throw std::logic_error("not implemented");
}

}  // namespace mavrel
