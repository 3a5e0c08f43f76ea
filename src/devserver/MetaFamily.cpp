#include "devserver/MetaFamily.h"

#include "devserver/StanzaKit.h"
#include "devserver/fixtures/meta/MetaFixtures.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlParser.h"

#include <algorithm>
#include <atomic>
#include <memory>

namespace mavrel {

namespace {
constexpr std::string_view kWallet = "prux:iq:updatemoney";
constexpr std::string_view kPayment = "zolvi:iq:payment";
constexpr std::string_view kUnlock = "prux:iq:unlockchest";
constexpr std::string_view kTournaments = "prux:iq:tournamentinfo";

// Requests after whose answer the player's wallet has changed.
bool ChangesWallet(std::string_view ns) {
    return ns == "prux:iq:purchasechest" || ns == "prux:iq:purchasecharacter" ||
           ns == "prux:iq:purchasecoin" || ns == "zolvi:iq:payment";
}

std::string From(const MetaFixture& f, const std::string& domain) {
    return f.fromNode.empty() ? domain : std::string(f.fromNode) + "@" + domain;
}

std::string QueryText(const MetaFixture& f) {
    return "<query xmlns=\"" + std::string(f.ns) + "\">" + std::string(f.query) + "</query>";
}

std::unique_ptr<XmlElement> Parsed(const std::string& text) {
    XmlBuilder builder;
    XmlParser parser(&builder);
    if (!parser.Parse(text, true))
        return nullptr;
    return builder.ReleaseBuiltElement();
}

// The refusal of a receipt whose token the fixtures list; nullptr otherwise.
const ReceiptRefusal* RefusalOf(const MetaFixture& f, const XmlElement& iq) {
    if (f.ns != kPayment)
        return nullptr;
    const XmlElement* query = iq.FirstWithNamespace(kPayment);
    const XmlElement* token =
        query != nullptr ? query->FirstNamed(QName(true, kPayment, "token")) : nullptr;
    if (token == nullptr)
        return nullptr;
    for (const ReceiptRefusal& r : ReceiptRefusalFixtures()) {
        if (token->BodyText() == r.token)
            return &r;
    }
    return nullptr;
}

constexpr std::string_view kUpgrade = "prux:iq:update:character";

// The card an upgrade request names; "" for other requests.
std::string UpgradedCard(const MetaFixture& f, const XmlElement& iq) {
    if (f.ns != kUpgrade)
        return "";
    const XmlElement* query = iq.FirstWithNamespace(kUpgrade);
    const XmlElement* id =
        query != nullptr ? query->FirstNamed(QName(true, kUpgrade, "id")) : nullptr;
    return std::string(id != nullptr ? id->BodyText() : "");
}

const UpgradeRefusal* UpgradeRefusalOf(const std::string& card) {
    for (const UpgradeRefusal& r : UpgradeRefusalFixtures()) {
        if (!card.empty() && card == r.cardId)
            return &r;
    }
    return nullptr;
}

// The sample upgrade answers for the card the request names.
void NameUpgradedCard(XmlElement& reply, const std::string& card) {
    XmlElement* query = reply.FirstNamed(QName(true, kUpgrade, "query"));
    XmlElement* character =
        query != nullptr ? query->FirstNamed(QName(true, kUpgrade, "character")) : nullptr;
    XmlElement* id =
        character != nullptr ? character->FirstNamed(QName(true, kUpgrade, "id")) : nullptr;
    if (id != nullptr && !card.empty())
        id->SetBodyText(card);
}

const MetaFixture* Find(std::span<const MetaFixture> list, std::string_view ns) {
    auto it = std::find_if(list.begin(), list.end(), [ns](const auto& f) { return f.ns == ns; });
    return it != list.end() ? &*it : nullptr;
}
}  // namespace

void MetaFamily::Install(DevServer& server, const std::string& gameDomain,
                         MetaFamilyOptions options) {
    for (const MetaFixture& f : MetaReplyFixtures()) {
        const bool walletAfter =
            ChangesWallet(f.ns) || (options.walletAfterLogin && f.ns == kTournaments);
        server.SetResponder(
            std::string(f.ns), [&server, &f, gameDomain, walletAfter](const XmlElement& iq) {
                auto reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
                reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
                reply->AddAttr(XmppConstants::QN_FROM, From(f, gameDomain));
                if (const ReceiptRefusal* refused = RefusalOf(f, iq)) {
                    reply->AddAttr(XmppConstants::QN_TYPE, "error");
                    auto error = std::make_unique<XmlElement>(XmppConstants::QN_ERROR);
                    error->AddAttr(XmppConstants::QN_CODE, std::string(refused->code));
                    error->SetBodyText(std::string(refused->text));
                    reply->AddElement(std::move(error));
                    return reply;
                }
                const std::string card = UpgradedCard(f, iq);
                if (const UpgradeRefusal* refused = UpgradeRefusalOf(card)) {
                    reply->AddAttr(XmppConstants::QN_TYPE, "error");
                    if (refused->buyGems) {
                        if (auto query = Parsed("<query xmlns=\"" + std::string(kUpgrade) +
                                                "\"><buygems/></query>"))
                            reply->AddElement(std::move(query));
                    }
                    // The game's own error element, as the meta-game requests read it.
                    auto error = std::make_unique<XmlElement>(QName(true, kUpgrade, "error"));
                    error->SetBodyText(std::string(refused->text));
                    reply->AddElement(std::move(error));
                    return reply;
                }
                reply->AddAttr(XmppConstants::QN_TYPE, "result");
                if (auto query = Parsed(QueryText(f)))
                    reply->AddElement(std::move(query));
                NameUpgradedCard(*reply, card);
                if (walletAfter) {
                    // Written after the reply: the push goes out through the
                    // server's queue, the reply at once.
                    static std::atomic<int> pushes{0};
                    server.Push(PushText(kWallet, gameDomain, "wallet" + std::to_string(++pushes)));
                }
                return reply;
            });
    }
    // An unlock is answered for the slot the request names, so that any of
    // the player's chests can be unlocked.
    server.SetResponder(std::string(kUnlock), [gameDomain](const XmlElement& iq) {
        const std::string ns(kUnlock);
        const std::string& slot = stanza_kit::ChildText(iq.FirstWithNamespace(kUnlock), ns, "id");
        auto reply = stanza_kit::Reply(iq, "result", gameDomain, ns, true);
        stanza_kit::AddText(*stanza_kit::QueryOf(*reply, ns), ns, "id", slot);
        return reply;
    });
}

std::string MetaFamily::PushText(std::string_view ns, const std::string& gameDomain,
                                 const std::string& id, std::string_view type) {
    const MetaFixture* f = Find(MetaPushFixtures(), ns);
    if (f == nullptr)
        return "";
    return "<iq type=\"" + std::string(type) + "\" id=\"" + id + "\" from=\"" +
           From(*f, gameDomain) + "\">" + QueryText(*f) + "</iq>";
}

}  // namespace mavrel
