#include "xmpp/transports/SSLAdapter.h"

#include <stdexcept>

namespace mavrel {

void SChannelAdapter::OnMessage(Message&) {
    throw std::logic_error("not implemented");
}

int SChannelAdapter::StartSSL(const std::string&, bool) {
    throw std::logic_error("not implemented");
}

}  // namespace mavrel
