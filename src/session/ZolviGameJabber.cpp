/*
 * Routes posted messages by id to the base engine or to a row of the dispatch table, and runs the
 * table's listener rows whenever the listeners are set up. A row gets this object and the message
 * through a GameWiring. Ids without a row and rows that throw a standard exception are logged, and
 * the work goes on.
 */
#include "session/ZolviGameJabber.h"

#include "device/Config.h"
#include "device/Log.h"
#include "session/game/GameDispatchTable.h"

#include <exception>

namespace mavrel {

ZolviGameJabber::ZolviGameJabber(XmppClientSettings settings) : Jabber(std::move(settings)) {}

ZolviGameJabber::~ZolviGameJabber() {
    // The network thread calls this object's handlers: it ends before any
    // part of the object goes.
    Shutdown();
}

const Jid& ZolviGameJabber::GAME_SERVER() {
    // The configuration has to be loaded before the first call; a later change of gameDomain does
    // not reach this address.
    static const Jid server(Config::Current().gameDomain);
    return server;
}

Jid ZolviGameJabber::getGameServer() {
    return GAME_SERVER();
}

void ZolviGameJabber::OnMessage(Message& msg) {
    if (GameDispatchTable::ForEngine(msg.messageID)) {
        Jabber::OnMessage(msg);
        return;
    }
    GameRow row = GameDispatchTable::Instance().Row(msg.messageID);
    if (row == nullptr) {
        Log::Errorf("gameJabber: request {} is not handled yet", msg.messageID);
        return;
    }
    try {
        row(GameWiring(*this, msg));
    } catch (const std::exception& e) {
        // Bad input from a caller never stops the network thread.
        Log::Errorf("gameJabber: request {} not dispatched: {}", msg.messageID, e.what());
    }
}

void ZolviGameJabber::InitListeners() {
    Jabber::InitListeners();
    const GameDispatchTable& table = GameDispatchTable::Instance();
    // Listeners answer no request, so their rows get id 0 and a null payload.
    const Message none(this, 0, nullptr);
    for (int slot = 1; slot <= GameDispatchTable::kListenerSlots; ++slot) {
        GameRow row = table.Listener(slot);
        if (row == nullptr) {
            Log::Debugf("gameJabber: listener {} is not started yet", slot);
            continue;
        }
        // Caught per slot, so one listener that throws does not keep the later ones from starting.
        try {
            row(GameWiring(*this, none));
        } catch (const std::exception& e) {
            Log::Errorf("gameJabber: listener {} not started: {}", slot, e.what());
        }
    }
}

void ZolviGameJabber::PostGame(std::int32_t id, std::shared_ptr<MessageData> payload) {
    Post(id, std::move(payload));
}

void ZolviGameJabber::PostGame(std::int32_t id, std::shared_ptr<MessageData> payload,
                               const std::string& line) {
    if (Post(id, std::move(payload)))
        Log::Info(line);
}

}  // namespace mavrel
