#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <cstdint>
#include <string_view>

namespace mavrel {

// Takes the table's clock: the tick the server has simulated.
class TimeSyncListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:time:sync";

    explicit TimeSyncListenerTask(Task* parent);

    // Raised only for a readable tick other than 0, with the bare address of
    // the table that sent the push.
    TaskEvent<GenericEventArgs2<std::int32_t, Jid>> OnTimeSyncReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireTimeSyncReceived(std::int32_t tick, const Jid& table);
};

}  // namespace mavrel
