#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/SeatInfoStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <string_view>

namespace mavrel {

// Takes the seat push: a player left, or one seat's new state, possibly with
// the notice that the table is closed.
class TableUpdateListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:updateseat";

    explicit TableUpdateListenerTask(Task* parent);

    // (table, leaving player)
    TaskEvent<GenericEventArgs2<std::string, std::string>> OnTableLeaveReceived;
    // (table, seat, table killed)
    TaskEvent<GenericEventArgs3<std::string, SeatInfoStruct, bool>> OnTableSeatUpdateReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireTableLeaveReceived(const std::string& table, const std::string& player);
    virtual void FireTableUpdateReceived(const std::string& table, const SeatInfoStruct& seat,
                                         bool killed);
};

}  // namespace mavrel
