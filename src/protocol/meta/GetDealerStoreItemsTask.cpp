/*
 * Requests the dealer catalogue and builds one GameDealerStoreStruct from the reply. The caller's
 * hash waits in dealerHash_ between the request and ParseResult, which copies it into the record.
 */
#include "protocol/meta/GetDealerStoreItemsTask.h"

#include "protocol/meta/MetaText.h"

namespace mavrel {

XmppReturnStatus GetDealerStoreItemsTask::getDealerStoreItems(const std::string& server,
                                                              const std::string& dealerHash) {
    // Tested before dealerHash_ is written, so a refused call cannot replace the hash that belongs
    // to a request already made.
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    dealerHash_ = dealerHash;
    return BuildQuery("get", Jid(server), "GetDealerStoreItemsTask", NewQuery());
}

void GetDealerStoreItemsTask::ParseResult(const XmlElement&, const XmlElement& query) {
    GameDealerStoreStruct store;
    store.m_hash = dealerHash_;
    // An absent rowcount leaves the record's own default in place; only a present one is parsed.
    if (const XmlElement* rows = query.FirstNamed(Name("rowcount")))
        store.m_iconsPerRow = ProtocolText::StrictInt32(rows->BodyText());
    CopyIfPresent(query, Name("url2"), store.m_imageUrl);
    const QName item = Name("dealeritem");
    for (const XmlElement* d = query.FirstNamed(item); d; d = d->NextNamed(item)) {
        // The entry is filled in place, and the reference is used only within this pass, before
        // the next emplace_back.
        DealerStruct& dealer = store.dealersList.emplace_back();
        CopyIfPresent(*d, Name("name"), dealer.m_dealerName);
        CopyIfPresent(*d, Name("cost"), dealer.m_buyVal);
        if (const XmlElement* index = d->FirstNamed(Name("index")))
            dealer.m_index = ProtocolText::StrictInt32(index->BodyText());
        if (const XmlElement* tips = d->FirstNamed(Name("tips")))
            dealer.m_totalTips = ProtocolText::StrictInt64(tips->BodyText());
    }
    OnDealerStoreItemsRetrieveSuccess.Raise(
        this, GenericEventArgs1<GameDealerStoreStruct>(std::move(store)));
}

void GetDealerStoreItemsTask::FireError(const std::string& text) {
    OnDealerStoreItemsRetrieveError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
