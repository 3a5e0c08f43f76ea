/*
 * Requests the gift catalogue and rebuilds it as a store of categories, each holding its gifts.
 * The hash given by the caller is kept in giftsHash_ and is raised beside the finished store.
 */
#include "protocol/meta/GetGiftStoreItemsTask.h"

#include "protocol/meta/MetaText.h"

namespace mavrel {

XmppReturnStatus GetGiftStoreItemsTask::getGiftsStoreItems(const Jid& server,
                                                           const std::string& giftsHash) {
    // Refuses before giftsHash_ is overwritten, so the hash still matches the request that is
    // under way.
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    giftsHash_ = giftsHash;
    return BuildQuery("get", server, "GetGiftStoreItemsTask", NewQuery());
}

void GetGiftStoreItemsTask::ParseResult(const XmlElement&, const XmlElement& query) {
    static const QName QN_CTYPE{true, "", "ctype"};
    VirtualGiftsStore store;
    std::string imageUrl;
    CopyIfPresent(query, Name("live_url"), imageUrl);
    // Stays 0 when the reply has no count element.
    std::int32_t perRow = 0;
    if (const XmlElement* count = query.FirstNamed(Name("count")))
        perRow = ProtocolText::StrictInt32(count->BodyText());
    for (const XmlElement* c = query.FirstNamed(Name("category")); c;
         c = c->NextNamed(Name("category"))) {
        auto category = std::make_shared<VirtualGiftCategory>(std::string(c->Attr(QN_CTYPE)));
        for (const XmlElement* g = c->FirstNamed(Name("giftitem")); g;
             g = g->NextNamed(Name("giftitem"))) {
            // A gift without an index element gets -1, which keeps it apart from a gift at index
            // 0.
            std::int32_t index = -1;
            if (const XmlElement* i = g->FirstNamed(Name("index")))
                index = ProtocolText::StrictInt32(i->BodyText());
            category->addVirtualItem(std::make_shared<VirtualGift>(
                std::string(ProtocolText::ChildText(*g, Name("name"))),
                std::string(ProtocolText::ChildText(*g, Name("cost"))), index));
        }
        // Added after its gifts are read, and also when it has none, so an empty category still
        // appears in the store.
        store.addVirtualItemCategory(std::move(category));
    }
    store.setIconsPerRow(perRow);
    store.setImageUrl(std::move(imageUrl));
    fireGetGiftsItemsSuccessEvent(std::move(store));
}

void GetGiftStoreItemsTask::fireGetGiftsItemsSuccessEvent(VirtualGiftsStore store) {
    OnGetGiftsItemsSuccess.Raise(
        this, GenericEventArgs2<VirtualGiftsStore, std::string>(std::move(store), giftsHash_));
}

// Carries no text: error replies and the other failures both end here, so handlers learn only that
// the fetch failed.
void GetGiftStoreItemsTask::fireGetGiftsHashErrorEvent() {
    OnGetGiftsItemsError.Raise(this, EventArgs());
}

}  // namespace mavrel
