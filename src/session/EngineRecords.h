#pragma once

#include "xmpp/Jid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// Value records the engine's request methods copy into their payloads.

struct BasicContactInfo {
    std::string item;
    std::string name;
};

struct GenericStrt {
    GenericStrt() = default;
    GenericStrt(Jid jid, std::string str1, std::string str2)
        : m_jid(std::move(jid)), m_str1(std::move(str1)), m_str2(std::move(str2)) {}

    Jid m_jid;
    std::string m_str1, m_str2, m_str3, m_str4, m_str5, m_str6, m_str7;
    bool m_bool = false;
    double timestamp = 0;
    std::int32_t m_int = 0;
    std::vector<BasicContactInfo> m_vec1;
    std::vector<BasicContactInfo> m_vec2;
    std::vector<std::string> m_vecMsgIds;
};

struct MessageSend {
    Jid jid;
    std::string str;
    std::string nick;
};

struct MessageSyncronize {
    Jid jid;
    bool sync = false;
};

}  // namespace mavrel
