/*
 * Passes the cost text of each gift confirmation to OnBuyGiftSuccess. ParsePush raises it through
 * the virtual fireBuyGiftSuccessEvent, so a subclass can change what happens on success without
 * touching the parsing.
 */
#include "protocol/meta/BuyGiftItemResponseListenerTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = BuyGiftItemResponseListenerTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_COST{true, kNs, "cost"};
}  // namespace

BuyGiftItemResponseListenerTask::BuyGiftItemResponseListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::SetOnly, Ack::OnStep, ParseWhen::OnClaim) {}

void BuyGiftItemResponseListenerTask::ParsePush(const XmlElement& push) {
    // The query must be present, as it is dereferenced unchecked; only the cost inside it may be
    // missing.
    fireBuyGiftSuccessEvent(
        std::string(ProtocolText::ChildText(*push.FirstNamed(QN_QUERY), QN_COST)));
}

void BuyGiftItemResponseListenerTask::fireBuyGiftSuccessEvent(const std::string& cost) {
    OnBuyGiftSuccess.Raise(this, GenericEventArgs1<std::string>(cost));
}

void BuyGiftItemResponseListenerTask::fireBuyGiftErrorEvent() {
    OnBuyGiftError.Raise(this, EventArgs());
}

}  // namespace mavrel
