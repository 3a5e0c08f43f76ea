#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "records/AdminMessageStruct.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string_view>

namespace mavrel {

// Takes the admins' notices (pushes of type set) and answers each.
class ServerNotificationListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "zolvi:game:adminmessage";

    explicit ServerNotificationListenerTask(Task* parent);

    TaskEvent<GenericEventArgs1<AdminMessageStruct>> IncomingServerNotification;

protected:
    void ParsePush(const XmlElement& push) override;

    virtual void FireIncomingServerNotificationEvent(AdminMessageStruct message);
};

}  // namespace mavrel
