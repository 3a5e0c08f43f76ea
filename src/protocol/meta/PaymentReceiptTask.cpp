/*
 * Sends a store receipt and reports the outcome under the product id it was sent for. That id is
 * not part of the query; SendPaymentReceipt stores it and both events read it back, so a caller
 * can match the answer to its purchase. The content of a result's query is not read: its arrival
 * is the success.
 */
#include "protocol/meta/PaymentReceiptTask.h"

#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

XmppReturnStatus PaymentReceiptTask::SendPaymentReceipt(
    const Jid& server, const std::string& deviceId, const std::string& platform,
    const std::string& productId, const std::string& purchaseToken, const std::string& version,
    const std::string& signature) {
    // Must come before productId_ changes, or a refused call would make the running request report
    // the wrong product.
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    productId_ = productId;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, Name("deviceid"), deviceId);
    ProtocolText::AddTextChild(*query, Name("platform"), platform);
    ProtocolText::AddTextChild(*query, Name("token"), purchaseToken);
    ProtocolText::AddTextChild(*query, Name("inappversion"), version);
    ProtocolText::AddTextChild(*query, Name("signature"), signature);
    return BuildQuery("set", server, "PaymentRecieptTask", std::move(query));
}

void PaymentReceiptTask::ParseResult(const XmlElement&, const XmlElement&) {
    FirePaymentReceiptSuccess();
}

void PaymentReceiptTask::OnErrorReply(const XmlElement& reply) {
    // The refusal is the stanza's standard error: its code says why (the
    // controller treats "409", already handled, as accepted).
    std::string text;
    std::string code;
    if (const XmlElement* error = reply.FirstNamed(XmppConstants::QN_ERROR)) {
        code = error->Attr(XmppConstants::QN_CODE);
        text = error->BodyText();
    }
    // Only the text falls back to the default: an error with code "409" and no body gives "Payment
    // receipt error" and "409".
    FirePaymentReceiptError(text.empty() ? std::string(kWire.defaultError) : text, code);
}

// The base runs first, then the handlers are dropped; with none left, the Fire methods raise
// nothing.
void PaymentReceiptTask::Destructor() {
    MetaRequestTask::Destructor();
    OnPaymentReceiptSuccess.Clear();
    OnPaymentReceiptError.Clear();
}

void PaymentReceiptTask::FirePaymentReceiptSuccess() {
    if (OnPaymentReceiptSuccess.HandlerCount() > 0)
        OnPaymentReceiptSuccess.Raise(this, GenericEventArgs1<std::string>(productId_));
}

void PaymentReceiptTask::FirePaymentReceiptError(const std::string& text, const std::string& code) {
    if (OnPaymentReceiptError.HandlerCount() > 0)
        OnPaymentReceiptError.Raise(
            this, GenericEventArgs3<std::string, std::string, std::string>(productId_, text, code));
}

}  // namespace mavrel
