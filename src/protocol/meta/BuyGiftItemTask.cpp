/*
 * Builds the gift purchase request from a SendGiftInfo, with one friend_id element for each
 * recipient.
 */
#include "protocol/meta/BuyGiftItemTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus BuyGiftItemTask::BuyGiftItem(const Jid& server, SendGiftInfo* sendGiftInfo) {
    // Checked before the record is touched, so a call refused here keeps its recipients.
    if (sendGiftInfo == nullptr || server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, Name("table_id"), sendGiftInfo->getTableId());
    auto& recipients = sendGiftInfo->getToIds();
    for (const std::string& id : recipients)
        ProtocolText::AddTextChild(*query, Name("friend_id"), id);
    // The reference reaches into the caller's record. It is emptied before BuildQuery runs,
    // whatever status that returns, so a repeat needs the recipients filled in again.
    recipients.clear();
    ProtocolText::AddTextChild(*query, Name("index"), sendGiftInfo->getGiftIndex());
    ProtocolText::AddTextChild(*query, Name("cost"), sendGiftInfo->getGiftCost());
    return BuildQuery("set", server, "BuyGiftItemTask", std::move(query));
}

}  // namespace mavrel
