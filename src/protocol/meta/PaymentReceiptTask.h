#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Hands an app store purchase to the server. The reply is read on the task's
// next step. The purchase token is a secret: it goes on the wire only.
class PaymentReceiptTask : public MetaRequest<PaymentReceiptTask> {
public:
    static constexpr MetaWire kWire{"zolvi:iq:payment", "Payment receipt error", "Task timeout!!"};

    explicit PaymentReceiptTask(Task* parent) : MetaRequest(parent, kWire, ParseWhen::OnStep) {}

    // The engine addresses it to the empty address (no "to": the server the
    // client is connected to). BADSTATE once started.
    XmppReturnStatus SendPaymentReceipt(const Jid& server, const std::string& deviceId,
                                        const std::string& platform, const std::string& productId,
                                        const std::string& purchaseToken,
                                        const std::string& version, const std::string& signature);

    // (product id)
    TaskEvent<GenericEventArgs1<std::string>> OnPaymentReceiptSuccess;
    // (product id, error text, error code: "" when the server gave none)
    TaskEvent<GenericEventArgs3<std::string, std::string, std::string>> OnPaymentReceiptError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void OnErrorReply(const XmlElement& reply) override;
    void FireError(const std::string& text) override { FirePaymentReceiptError(text, ""); }
    void Destructor() override;

    virtual void FirePaymentReceiptSuccess();
    virtual void FirePaymentReceiptError(const std::string& text, const std::string& code);

private:
    std::string productId_;
};

}  // namespace mavrel
