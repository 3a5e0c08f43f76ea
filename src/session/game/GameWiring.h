#pragma once

#include "device/Log.h"
#include "protocol/ProtocolRequestTask.h"
#include "session/ZolviGameJabber.h"
#include "xmpp/client/XmppClient.h"
#include "xmpp/threads/Message.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace mavrel {

// A posted request that cannot be dispatched: its payload is missing or of
// another record type. No task is made for it.
class GameDispatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one row of the dispatch table gets: the posted message and the wiring
// every task shares (its parent, the forced logout on time-out, the relay of
// each event). Network thread only.
class GameWiring {
public:
    GameWiring(ZolviGameJabber& self, const Message& msg) : self_(self), msg_(msg) {}

    ZolviGameJabber& Self() const { return self_; }

    // The payload as the id's record type, exactly: a record of a higher
    // level carries other values and is refused like any other type.
    template <class Payload>
    const Payload& Data() const {
        const MessageData* data = msg_.pdata.get();
        if (data == nullptr)
            throw GameDispatchError("no payload");
        if (typeid(*data) != typeid(Payload))
            throw GameDispatchError("payload of another type");
        return static_cast<const Payload&>(*data);
    }

    // The game component, through the virtual slot.
    Jid Game() const { return self_.getGameServer(); }
    // The chat server's own host.
    Jid Base() const { return self_.Jabber::getGameServer(); }

    // A task under the current client. A request task gets the forced
    // logout on its time-out unless told otherwise; listeners get none.
    template <class T>
    std::shared_ptr<T> Make(bool logoutOnTimeout = true) const {
        XmppClient* client = self_.Client();
        if (client == nullptr)
            throw GameDispatchError("no connection");
        auto task = std::make_shared<T>(client);
        if (logoutOnTimeout) {
            ZolviGameJabber* self = &self_;
            task->Timeout.Add([self](Task*, const EventArgs&) { self->onTimeout(); });
        }
        return task;
    }

    // Re-raises every raise of the task's event as the client's own event,
    // with the client as sender and the record unchanged.
    template <class Record>
    void Relay(TaskEvent<Record>& from, GameEvent<Record>& to) const {
        ZolviGameJabber* self = &self_;
        from.Add([self, &to](Task*, const Record& e) {
            if (to.HandlerCount() > 0)
                to.Raise(self, e);
        });
    }
    // The same, writing the relay's line to the log first.
    template <class Record>
    void Relay(TaskEvent<Record>& from, GameEvent<Record>& to, LogLevel level,
               std::string line) const {
        ZolviGameJabber* self = &self_;
        from.Add([self, &to, level, line = std::move(line)](Task*, const Record& e) {
            Log::Write(level, line);
            if (to.HandlerCount() > 0)
                to.Raise(self, e);
        });
    }

private:
    ZolviGameJabber& self_;
    const Message& msg_;
};

}  // namespace mavrel
