/*
 * Sends one chest purchase and turns its answer into events. A readable success raises two in
 * order: OnPurchaseChestSuccess with the ids and gem balance, then OnOpenChestSuccess with the
 * contents that OpenChestTask's reader takes from the same reply. A refusal and any text given to
 * FireError both end in OnPurchaseChestError.
 */
#include "protocol/meta/PurchaseChestNotifierTask.h"

#include "device/Log.h"
#include "protocol/meta/MetaText.h"
#include "protocol/meta/OpenChestTask.h"

namespace mavrel {

XmppReturnStatus PurchaseChestNotifierTask::sendPruchaseChest(
    const Jid& server, const ConsumeChestProductStruct& chest) {
    auto query = NewQuery();
    // Only chestId is sent; slotId and gemsLong of the argument are ignored here and get their
    // values from the reply.
    ProtocolText::AddTextChild(*query, Name("id"), chest.chestId);
    return BuildQuery("set", server, "PurchaseChestNotifierTask", std::move(query));
}

void PurchaseChestNotifierTask::ParseResult(const XmlElement& reply, const XmlElement& query) {
    ConsumeChestProductStruct bought;
    bought.chestId = ProtocolText::ChildText(query, Name("id"));
    bought.slotId = ProtocolText::ChildText(query, Name("slot"));
    bought.gemsLong = BalanceIfPresent(query, Name("gems"));
    // Raised before the contents are read, so the new gem balance reaches subscribers even when
    // the catch below ends the method.
    OnPurchaseChestSuccess.Raise(this,
                                 GenericEventArgs1<ConsumeChestProductStruct>(std::move(bought)));
    OpenChestTaskData contents;
    try {
        contents = OpenChestTask::ReadContents(reply, query, kWire.ns);
    } catch (const ProtocolParseError& e) {
        // The purchase itself stands; only its contents cannot be shown.
        Log::Errorf("PurchaseChestNotifierTask: contents of {} unreadable: {}", RequestId(),
                    e.what());
        return;
    }
    // Set after ReadContents, whose result replaces the whole record; set earlier, it would be
    // lost.
    contents.slotType = ESlotType::eSlotTypeInapp;
    OnOpenChestSuccess.Raise(this, GenericEventArgs1<OpenChestTaskData>(std::move(contents)));
}

void PurchaseChestNotifierTask::OnErrorReply(const XmlElement& reply) {
    OnPurchaseChestError.Raise(
        this, GenericEventArgs2<std::string, bool>(ErrorText(reply), QueryHas(reply, "buygems")));
}

void PurchaseChestNotifierTask::FireError(const std::string& text) {
    OnPurchaseChestError.Raise(this, GenericEventArgs2<std::string, bool>(text, false));
}

}  // namespace mavrel
