#pragma once

#include "xmpp/net/IPAddress.h"

#include <string>

namespace mavrel {

// One entry of the address cache: an address resolved for a host name.
class DNSCache {
public:
    DNSCache(std::string h, IPAddressPtr a) : host(std::move(h)), ip(std::move(a)) {}

    bool Equals(const DNSCache& other) const {
        return host == other.host && SameAddressValue(ip, other.ip);
    }

    std::string host;
    IPAddressPtr ip;
};

}  // namespace mavrel
