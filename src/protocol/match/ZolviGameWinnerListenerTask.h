#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/ChestSlot.h"
#include "records/ZolviGameResultStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <optional>
#include <string_view>

namespace mavrel {

// Takes the result of a battle: winner, chest won, both players' scores and
// hands, the tournament standing.
class ZolviGameWinnerListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:winner";

    explicit ZolviGameWinnerListenerTask(Task* parent);

    TaskEvent<GenericEventArgs1<ZolviGameResultStruct>> OnWinnerReceived;

    // The chest of a winnerchest element; texts it lacks keep their defaults.
    static ChestSlot GetWinChestDetails(const XmlElement& chest);

protected:
    void ParsePush(const XmlElement& push) override { ParseResponse(push); }
    virtual void ParseResponse(const XmlElement& push);
    virtual void FireWinnerReceived(const ZolviGameResultStruct& result);
};

}  // namespace mavrel
