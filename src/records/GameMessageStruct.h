#pragma once

#include "xmpp/Jid.h"

#include <cstdint>
#include <string>

namespace mavrel {

// The kind of a chat message.
enum class GameMessageType : std::int32_t {
    TABLE_INFO_MSG = 0,
    RECEIVED_MSG = 1,
    SENT_MSG = 2,
};

// One chat message. Texts start empty (empty stands for "not given").
struct GameMessageStruct {
    Jid m_tableId;             // nothing sets it
    std::string m_sender;      // sender's address text
    std::string m_receiver;    // receiver's address text
    std::string m_playerName;  // the other player's name
    std::string m_message;
    GameMessageType m_type = GameMessageType::TABLE_INFO_MSG;
    bool m_read = false;
    std::string m_key;    // the chat store's id text
    std::string m_time;   // nothing sets it
    bool m_self = false;  // nothing sets it
    bool m_isPrivate = false;

    const std::string& Message() const { return m_message; }
    const std::string& PlayerName() const { return m_playerName; }
    const std::string& Sender() const { return m_sender; }
};

}  // namespace mavrel
