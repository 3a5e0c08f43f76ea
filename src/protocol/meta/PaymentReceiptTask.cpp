#include "protocol/meta/PaymentReceiptTask.h"

#include "protocol/ProtocolText.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {
const QName QN_QUERY{true, PaymentReceiptTask::kNamespace, "query"};
const QName QN_DEVICEID{true, PaymentReceiptTask::kNamespace, "deviceid"};
const QName QN_PLATFORM{true, PaymentReceiptTask::kNamespace, "platform"};
const QName QN_TOKEN{true, PaymentReceiptTask::kNamespace, "token"};
const QName QN_INAPPVERSION{true, PaymentReceiptTask::kNamespace, "inappversion"};
const QName QN_SIGNATURE{true, PaymentReceiptTask::kNamespace, "signature"};
}  // namespace

XmppReturnStatus PaymentReceiptTask::SendPaymentReceipt(
    const Jid& server, const std::string& deviceId, const std::string& platform,
    const std::string& productId, const std::string& purchaseToken, const std::string& version,
    const std::string& signature) {
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    productId_ = productId;
    auto query = ProtocolText::MakeQuery(QN_QUERY);
    ProtocolText::AddTextChild(*query, QN_DEVICEID, deviceId);
    ProtocolText::AddTextChild(*query, QN_PLATFORM, platform);
    ProtocolText::AddTextChild(*query, QN_TOKEN, purchaseToken);
    ProtocolText::AddTextChild(*query, QN_INAPPVERSION, version);
    ProtocolText::AddTextChild(*query, QN_SIGNATURE, signature);
    return Build("set", server, NextId("PaymentRecieptTask", next_id), std::move(query));
}

void PaymentReceiptTask::ParseReply(const XmlElement& reply) {
    if (ProtocolText::IsResult(reply)) {
        if (reply.FirstNamed(QN_QUERY) != nullptr)
            FirePaymentReceiptSuccess();
        return;
    }
    // The refusal is the stanza's standard error: its code says why (the
    // controller treats "409", already handled, as accepted).
    std::string text;
    std::string code;
    if (const XmlElement* error = reply.FirstNamed(XmppConstants::QN_ERROR)) {
        code = error->Attr(XmppConstants::QN_CODE);
        text = error->BodyText();
    }
    FirePaymentReceiptError(text.empty() ? std::string(kDefaultError) : text, code);
}

void PaymentReceiptTask::OnParseFailure() {
    FirePaymentReceiptError(std::string(kDefaultError), "");
}

void PaymentReceiptTask::OnTimedOut() {
    FirePaymentReceiptError(std::string(kTimeoutError), "");
}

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
