#include "xmpp/transports/Network.h"

#include "xmpp/net/TalkSocketAddress.h"

namespace mavrel {

std::string Network::ToString() const {
    return "Net[" + description_.substr(0, description_.find(' ')) + ":" +
           TalkSocketAddress::IPToString(ip_) + "]";
}

}  // namespace mavrel
