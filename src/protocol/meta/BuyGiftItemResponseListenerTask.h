#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <string_view>

namespace mavrel {

// Takes the server's confirmation of a gift purchase (pushes of type set)
// and acknowledges each.
class BuyGiftItemResponseListenerTask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "game:iq:buygiftRes";

    explicit BuyGiftItemResponseListenerTask(Task* parent);

    // (the cost text; empty when the push names none)
    TaskEvent<GenericEventArgs1<std::string>> OnBuyGiftSuccess;
    // Never raised: only sets are taken.
    TaskEvent<EventArgs> OnBuyGiftError;

protected:
    void ParsePush(const XmlElement& push) override;

    virtual void fireBuyGiftSuccessEvent(const std::string& cost);
    virtual void fireBuyGiftErrorEvent();
};

}  // namespace mavrel
