#pragma once

#include "protocol/meta/GetPdmDataStruct.h"
#include "records/GameMessageStruct.h"
#include "xmpp/Jid.h"

#include <optional>
#include <string>
#include <vector>

namespace mavrel {

// What the chat panel asks of the controller: sending a chat message and the
// stored conversations. ControllerChat is the controller's own; tests may
// register another (Seam<ChatController>).
class ChatController {
public:
    virtual ~ChatController() = default;

    // Sends a non-empty text to the address as a chat message.
    virtual void SendChatMessage(const Jid& to, const std::string& text) = 0;
    virtual void addChatToDataBase(const std::string& sender, const std::string& receiver,
                                   const std::string& playerName, GameMessageType type,
                                   const std::string& message, bool read) = 0;
    virtual std::vector<GameMessageStruct> getAllChatMessages(const std::string& bareAddress) = 0;
    virtual void updateChatInDataBase(const std::string& /*address*/) {}
    // The logged-in player's address and name.
    virtual std::optional<Jid> OwnAddress() = 0;
    virtual std::string OwnName() = 0;
    // The server's predefined messages for the battle's quick chat, with
    // this device's use counts; none without a controller.
    virtual const std::vector<GetPdmDataStruct>* PdmList() { return nullptr; }
};

// The registered chat controller, else the controller's own.
ChatController& Chat();

// A player seated at the table, as the chat panel talks to him.
class ChatPlayer {
public:
    virtual ~ChatPlayer() = default;

    virtual Jid Address() const = 0;
    virtual std::string Name() const = 0;
    virtual std::vector<GameMessageStruct>& PrivateChat() = 0;
};

// The current match's table chat; registered while a match exists
// (Seam<TableChat>).
class TableChat {
public:
    virtual ~TableChat() = default;

    virtual std::vector<GameMessageStruct>* getTableChatVector() = 0;
};

}  // namespace mavrel
