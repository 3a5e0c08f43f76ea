#pragma once

#include "engine/Component.h"
#include "protocol/ProtocolListenerTask.h"
#include "records/ZolviGameResultStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the older result push naming only the winner. The client does not
// start it.
class ResultListnerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:broadcast:result";

    explicit ResultListnerTask(Task* parent);

    TaskEvent<GenericEventArgs1<ResultInfo>> OnResultReceived;

protected:
    void ParsePush(const XmlElement& push) override;
    virtual void FireDealerMessageReceived(const ResultInfo& result);
};

// The battle scene's result component: it does nothing.
class ResultListner : public engine::Component {};

}  // namespace mavrel
