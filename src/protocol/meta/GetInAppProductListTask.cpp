/*
 * Requests the store's product list for a platform and sorts the products by their group into
 * separate lists. ParseResult reads the offer fields first, then lets Common fill the shared
 * fields of coins, gems, chests and characters, while promos are filled separately. Success and
 * failure use the same event, told apart by whether its optional holds a value.
 */
#include "protocol/meta/GetInAppProductListTask.h"

#include "protocol/meta/MetaText.h"

namespace mavrel {

namespace {
// A compile-time constant, so it is ready before the QName objects below are constructed from it.
constexpr std::string_view kNs = GetInAppProductListTask::kWire.ns;
const QName QN_VIDEOGEMS{true, kNs, "videogems"};
const QName QN_VIDEOAD{true, kNs, "videoad"};
const QName QN_TAPJOY{true, kNs, "tapjoy"};
const QName QN_OFFERNAME{true, kNs, "offername"};
const QName QN_OFFERTIME{true, kNs, "offertime"};
const QName QN_OFFERTEXT{true, kNs, "offertext"};
const QName QN_GEMSTEXT{true, kNs, "gemstext"};
const QName QN_GEMSTIME{true, kNs, "gemstime"};
const QName QN_PRODUCT{true, kNs, "product"};
const QName QN_PRODUCTID{true, kNs, "productid"};
const QName QN_NAME{true, kNs, "name"};
const QName QN_URL{true, kNs, "url"};
const QName QN_ACTIONURL{true, kNs, "actionurl"};
const QName QN_VALUE{true, kNs, "value"};
const QName QN_GROUP{true, kNs, "group"};
const QName QN_COST{true, kNs, "cost"};
const QName QN_CARD_COUNT{true, kNs, "card_count"};
const QName QN_MINGOLD{true, kNs, "mingold"};
const QName QN_MAXGOLD{true, kNs, "maxgold"};
const QName QN_XP_PRICE_LIST{true, kNs, "xp_price_list"};
const QName QN_STATE{true, kNs, "state"};

std::string Text(const XmlElement& e, const QName& name) {
    return std::string(ProtocolText::ChildText(e, name));
}
std::int32_t Number(const XmlElement& e, const QName& name) {
    return ProtocolText::LenientInt32(ProtocolText::ChildText(e, name));
}

// Info must offer these six setters; fields that belong to one kind of product are added by the
// caller afterwards.
template <class Info>
Info Common(const XmlElement& p) {
    Info info;
    info.setProductCost(Text(p, QN_COST));
    info.setProductId(Text(p, QN_PRODUCTID));
    info.setProductImgUrl(Text(p, QN_URL));
    info.setProductName(Text(p, QN_NAME));
    info.setProductValue(Text(p, QN_VALUE));
    info.setProductGroup(Text(p, QN_GROUP));
    return info;
}

// The count is taken from the list itself: "100,250,400" adds three prices and sets the count to
// 3. An empty list returns early and leaves the record's defaults.
void AddPrices(InAppCharacterInfo& info, std::string_view list) {
    if (list.empty())
        return;
    const auto prices = SplitAt(list, ',');
    for (std::string_view price : prices)
        info.addXpAvailableProgression(ProtocolText::LenientInt32(price));
    info.setCardAvailableToBuyCount(static_cast<std::int32_t>(prices.size()));
}
}  // namespace

XmppReturnStatus GetInAppProductListTask::getProductList(const Jid& server,
                                                         const std::string& platform) {
    // Refused before a query is built; a task that has already started is left to BuildQuery to
    // refuse.
    if (server.IsEmpty())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    // Has to be added here, because the query is moved away in the next statement.
    ProtocolText::AddTextChild(*query, Name("platform"), platform);
    return BuildQuery("get", server, "GetInAppProductListTask", std::move(query));
}

void GetInAppProductListTask::ParseResult(const XmlElement&, const XmlElement& query) {
    InAppProductStruct list;
    CopyIfPresent(query, QN_VIDEOGEMS, list.videoGems);
    // Only the presence of videoad and tapjoy counts; their text is not read.
    list.videioAd = ProtocolText::HasChild(query, QN_VIDEOAD);
    list.tapJoy = ProtocolText::HasChild(query, QN_TAPJOY);
    CopyIfPresent(query, QN_OFFERNAME, list.offerName);
    CopyIfPresent(query, QN_OFFERTIME, list.offerTime);
    CopyIfPresent(query, QN_OFFERTEXT, list.offerText);
    CopyIfPresent(query, QN_GEMSTEXT, list.gemsText);
    CopyIfPresent(query, QN_GEMSTIME, list.gemsTime);
    for (const XmlElement* p = query.FirstNamed(QN_PRODUCT); p; p = p->NextNamed(QN_PRODUCT)) {
        const std::string group = Text(*p, QN_GROUP);
        const std::string id = Text(*p, QN_PRODUCTID);
        // The group text must match exactly, and a product of another group is left out of the
        // catalogue.
        if (group == "coins") {
            list.inappCoinsProductInfo.push_back(Common<InAppProductInfo>(*p));
        } else if (group == "gems") {
            list.inappGemsProductInfo.push_back(Common<InAppProductInfo>(*p));
            // Each id is followed by a comma, the last one too: gems "a" and "b" give "a,b,". The
            // chest and character strings are built the same way.
            list.gemsStr += id + ",";
        } else if (group == "chest") {
            auto chest = Common<InAppChestInfo>(*p);
            chest.setCardCount(Number(*p, QN_CARD_COUNT));
            chest.setminGoldRange(Number(*p, QN_MINGOLD));
            chest.setmaxGoldRange(Number(*p, QN_MAXGOLD));
            list.inAppChestInfo.push_back(std::move(chest));
            list.chestStr += id + ",";
        } else if (group == "character") {
            auto character = Common<InAppCharacterInfo>(*p);
            // The temporary string lives until AddPrices returns, which is long enough because the
            // views into it are used only inside that call.
            AddPrices(character, Text(*p, QN_XP_PRICE_LIST));
            list.inAppCharacterInfo.push_back(std::move(character));
            list.charStr += id + ",";
        } else if (group == "promo") {
            InAppPromoInfoStruct promo;
            promo.setImgUrl(Text(*p, QN_URL));
            promo.setActionUrl(Text(*p, QN_ACTIONURL));
            promo.setSkuId(id);
            // True when the product has a state element, whatever the element says.
            promo.setPurchaseState(ProtocolText::HasChild(*p, QN_STATE));
            list.promoInfo.push_back(std::move(promo));
            list.promo = true;
            // Assigned, not appended: after promos "p1" and "p2" this holds "p2", while promoInfo
            // holds both.
            list.promoStr = id;
        }
    }
    // A reply without products still raises a catalogue with empty lists, which is not the same as
    // no catalogue.
    OnGetInAppProductList.Raise(
        this, GenericEventArgs1<std::optional<InAppProductStruct>>(std::move(list)));
}

// The error text is dropped. Handlers have to test the optional before they read the catalogue.
void GetInAppProductListTask::FireError(const std::string&) {
    OnGetInAppProductList.Raise(this,
                                GenericEventArgs1<std::optional<InAppProductStruct>>(std::nullopt));
}

}  // namespace mavrel
