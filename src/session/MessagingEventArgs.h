#pragma once

#include "session/EngineRecords.h"
#include "session/MessagingRecords.h"
#include "xmpp/Jid.h"
#include "xmpp/events/EventArgs.h"

#include <string>
#include <vector>

namespace mavrel {

// Event records of the fuller messaging model. Times are the model's
// millisecond stamps.

struct MessagingUserUpdateEventArgs : EventArgs {
    MessagingUserUpdateEventArgs(std::vector<MessagingContactInfo> added,
                                 std::vector<MessagingContactInfo> removed)
        : addVect(std::move(added)), removeVect(std::move(removed)) {}

    std::vector<MessagingContactInfo> addVect;
    std::vector<MessagingContactInfo> removeVect;
};

struct ZolviMessageDeliveryReportEventArgs : EventArgs {
    ZolviMessageDeliveryReportEventArgs(std::string serverId, double delivered,
                                        MESSAGE_DELIVERY_STATUS status)
        : serverMsgId(std::move(serverId)), deliveryTS(delivered), messageStatus(status) {}

    std::string serverMsgId;
    double deliveryTS;
    MESSAGE_DELIVERY_STATUS messageStatus;
};

struct ZolviMessageReceivedEventArgs : EventArgs {
    ZolviMessageReceivedEventArgs(std::string text, std::string serverId, double server,
                                  double client, double delivered,
                                  std::vector<BasicContactInfo> contacts)
        : message(std::move(text)),
          serverMsgId(std::move(serverId)),
          serverTS(server),
          clientTS(client),
          deliverTS(delivered),
          strtList(std::move(contacts)) {}

    std::string message;
    std::string serverMsgId;
    double serverTS;
    double clientTS;
    double deliverTS;
    std::vector<BasicContactInfo> strtList;
};

struct ZolviMessageRemoveEventArgs : EventArgs {
    ZolviMessageRemoveEventArgs(std::string peerId, std::string serverId)
        : tofromid_(std::move(peerId)), servermessageid_(std::move(serverId)) {}

    std::string tofromid_;
    std::string servermessageid_;
};

struct ZolviMessageSuccessEventArgs : EventArgs {
    ZolviMessageSuccessEventArgs(double client, double server, std::string clientId,
                                 std::string serverId)
        : cTimeStamp(client),
          sTimeStamp(server),
          cMsgId(std::move(clientId)),
          sMsgId(std::move(serverId)) {}

    double cTimeStamp;
    double sTimeStamp;
    std::string cMsgId;
    std::string sMsgId;
};

struct ZolviSendMessageReceivedEventArgs : EventArgs {
    ZolviSendMessageReceivedEventArgs(std::string text, std::string clientId, Jid peer,
                                      std::string peerType, double client)
        : message(std::move(text)),
          clientMID(std::move(clientId)),
          to(std::move(peer)),
          toType(std::move(peerType)),
          clientTS(client) {}

    std::string message;
    std::string clientMID;
    Jid to;
    std::string toType;
    double clientTS;
};

}  // namespace mavrel
