#pragma once

// The datagram record lives with the socket that fills it.
#include "xmpp/net/UdpSocketReadEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// One call-log line.
struct SipLogStruct {
    SipLogStruct(std::string start, std::string duration, std::string number, bool incoming)
        : m_stTimeStr(std::move(start)),
          m_numberStr(std::move(number)),
          m_durationStr(std::move(duration)),
          m_in(incoming) {}

    std::string m_stTimeStr;
    std::string m_numberStr;
    std::string m_durationStr;
    bool m_in;
};

}  // namespace mavrel
