#pragma once

#include "xmpp/Jid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// The player's own vCard as the client stores it on the server.
struct VCardInfoStrt {
    std::string m_hash;
    std::string m_imagePath;
    Jid m_jid;
    std::string m_phone;
    std::string m_nick;
    std::string m_id;
    bool m_mine = false;
    std::vector<std::uint8_t> image;
};

}  // namespace mavrel
