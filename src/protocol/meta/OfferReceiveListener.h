#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "protocol/meta/OpenChestTaskData.h"
#include "records/CardCharacter.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// The contents of a bought offer, delivered by the server.
struct OfferReceivedData {
    Jid tableId;
    std::string gems = "0";
    bool isConsumed = false;
    // Every card given, the chest's included.
    std::vector<CardCharacter> charList;
    // Only when the offer holds a chest: its kind, gems and coins.
    std::optional<OpenChestTaskData> chestData;
    std::string productId;
};

// Takes the server's offer deliveries; answers each push.
class OfferReceiveListener : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "prux:iq:offerreceive";

    explicit OfferReceiveListener(Task* parent);

    TaskEvent<GenericEventArgs1<OfferReceivedData>> offerReceived;

protected:
    void ParsePush(const XmlElement& push) override;
};

}  // namespace mavrel
