/*
 * Turns an offer push into one OfferReceivedData and raises it through offerReceived. Cards from
 * the chest and from the query itself go into the same list, chest cards first, while the kind,
 * gems and coins of a chest go into chestData, which is set only if the push has a chest element.
 */
#include "protocol/meta/OfferReceiveListener.h"

#include "core/utils/Util.h"
#include "protocol/meta/MetaText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = OfferReceiveListener::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_GEMS{true, kNs, "gems"};
const QName QN_CONSUMED{true, kNs, "consumed"};
const QName QN_PRODUCTID{true, kNs, "productid"};
const QName QN_CHEST{true, kNs, "chest"};
const QName QN_CHESTID{true, kNs, "chestid"};
const QName QN_MONEY{true, kNs, "money"};
const QName QN_CHARACTER{true, kNs, "character"};
const QName QN_CARDID{true, kNs, "cardid"};
const QName QN_COUNT{true, kNs, "count"};

void AddCards(const XmlElement& parent, std::vector<CardCharacter>& cards) {
    for (const XmlElement* c = parent.FirstNamed(QN_CHARACTER); c; c = c->NextNamed(QN_CHARACTER)) {
        // The entry is added before its fields are read, so a character with no cardid or count
        // still yields a card with that field's default.
        CardCharacter& card = cards.emplace_back();
        CopyIfPresent(*c, QN_CARDID, card.cardId);
        CopyIfPresent(*c, QN_COUNT, card.cardCount);
    }
}
}  // namespace

OfferReceiveListener::OfferReceiveListener(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void OfferReceiveListener::ParsePush(const XmlElement& push) {
    const XmlElement* query = push.FirstNamed(QN_QUERY);
    OfferReceivedData offer;
    CopyIfPresent(*query, QN_GEMS, offer.gems);
    offer.isConsumed = ProtocolText::HasChild(*query, QN_CONSUMED);
    CopyIfPresent(*query, QN_PRODUCTID, offer.productId);
    if (const XmlElement* chest = query->FirstNamed(QN_CHEST)) {
        OpenChestTaskData& data = offer.chestData.emplace();
        // A missing or empty chestid leaves chestBoxType at eChestTypeNone.
        if (const std::string_view kind = ProtocolText::ChildText(*chest, QN_CHESTID);
            !kind.empty())
            data.chestBoxType = static_cast<EChestType>(Util::GetChestType(kind));
        CopyIfPresent(*chest, QN_GEMS, data.gemsGained);
        AddCards(*chest, offer.charList);
        // Coins are read from the query, not from the chest element, and only when there is a
        // chest to hold them.
        CopyIfPresent(*query, QN_MONEY, data.coingained);
    }
    AddCards(*query, offer.charList);
    offerReceived.Raise(this, GenericEventArgs1<OfferReceivedData>(std::move(offer)));
}

}  // namespace mavrel
