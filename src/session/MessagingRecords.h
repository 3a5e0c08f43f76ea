#pragma once

#include "session/EngineRecords.h"

#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Records of the fuller messaging model: a contact by number and one message
// with its delivery state.

enum MESSAGE_DIRECTION {
    RECEIVED_MESSAGE = 0,
    SENT_MESSAGE = 1,
};

enum MESSAGE_DELIVERY_STATUS {
    MESSAGE_PENDING = 0,
    MESSAGE_SENDING = 1,
    MESSAGE_DELIVERED = 2,
    MESSAGE_READ = 3,
};

class MessagingContactInfo {
public:
    MessagingContactInfo(std::string no, std::string origNo)
        : mNumber_(std::move(no)), origNumber_(std::move(origNo)) {}

    const std::string& MNumber() const { return mNumber_; }
    void SetMNumber(std::string v) { mNumber_ = std::move(v); }
    const std::string& OrigNumber() const { return origNumber_; }
    void SetOrigNumber(std::string v) { origNumber_ = std::move(v); }

    bool Equals(const MessagingContactInfo& other) const {
        return mNumber_ == other.mNumber_ && origNumber_ == other.origNumber_;
    }
    bool operator==(const MessagingContactInfo& other) const { return Equals(other); }

private:
    std::string mNumber_;
    std::string origNumber_;
};

struct MessagingMessageStruct {
    // A message to or from one peer; the contact list starts empty.
    MessagingMessageStruct(std::string clientId, std::string serverId,
                           MESSAGE_DELIVERY_STATUS status, std::string content,
                           MESSAGE_DIRECTION direction, double pendingTime, double sendingTime,
                           double deliveryTime, std::string peerId)
        : iId(std::move(peerId)),
          iMessageContent(std::move(content)),
          iMessageType(direction),
          iMessageStatus(status),
          iClientMessageId(std::move(clientId)),
          iServerMessageId(std::move(serverId)),
          iMessagePendingTime(pendingTime),
          iMessageSendingTime(sendingTime),
          iMessageDeliveryTime(deliveryTime) {}
    // A message to a list of contacts; no single peer.
    MessagingMessageStruct(std::string clientId, std::string serverId,
                           MESSAGE_DELIVERY_STATUS status, std::string content,
                           MESSAGE_DIRECTION direction, double pendingTime, double sendingTime,
                           double deliveryTime, std::vector<BasicContactInfo> contacts)
        : MessagingMessageStruct(std::move(clientId), std::move(serverId), status,
                                 std::move(content), direction, pendingTime, sendingTime,
                                 deliveryTime, std::string()) {
        iStrtList = std::move(contacts);
    }

    // "to" is a received message; every other text a sent one.
    static MESSAGE_DIRECTION GetMessageType(std::string_view type) {
        return type == "to" ? RECEIVED_MESSAGE : SENT_MESSAGE;
    }

    std::string iId;
    std::string iMessageContent;
    MESSAGE_DIRECTION iMessageType;
    MESSAGE_DELIVERY_STATUS iMessageStatus;
    std::string iClientMessageId;
    std::string iServerMessageId;
    double iMessagePendingTime;
    double iMessageSendingTime;
    double iMessageDeliveryTime;
    std::vector<BasicContactInfo> iStrtList;
};

}  // namespace mavrel
