/*
 * Answers the meta-game requests from sample fixtures and, when the options bring player records,
 * from each player's own gems, coins, chests, offers and achievements. Install first registers a
 * responder for each reply fixture, then special ones that take over single namespaces. A
 * responder finds its player by the bare address bound to the connection, checks the request,
 * changes the records and builds the reply from a freshly parsed sample. Where the balance has
 * changed, a wallet push is usually queued beside the reply.
 */
#include "devserver/MetaFamily.h"

#include "devserver/DevServerFixture.h"

#include "device/Clock.h"
#include "device/DesktopStoreSignature.h"
#include "devserver/StanzaKit.h"
#include "devserver/fixtures/meta/MetaFixtures.h"
#include "xmpp/Base64.h"
#include "xmpp/Jid.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/xml/XmlBuilder.h"
#include "xmpp/xml/XmlParser.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <map>
#include <memory>
#include <optional>

namespace mavrel {

namespace {
// These strings serve both as the keys responders are registered under and as the namespace of the
// child names looked up in a query, so each has to equal the namespace its fixture uses.
constexpr std::string_view kWallet = "prux:iq:updatemoney";
constexpr std::string_view kPayment = "zolvi:iq:payment";
constexpr std::string_view kUnlock = "prux:iq:unlockchest";
constexpr std::string_view kTournaments = "prux:iq:tournamentinfo";
constexpr std::string_view kChestInfo = "prux:iq:chest:info";
constexpr std::string_view kOpenChest = "prux:iq:openchest";
constexpr std::string_view kCatalogue = "prux:iq:productlist";
constexpr std::string_view kAchievements = "prux:iq:achievementdetail";
constexpr std::string_view kClaim = "prux:iq:claimachieve";
constexpr std::string_view kAchieved = "prux:iq:compachieve";
constexpr std::string_view kJoinTournament = "prux:iq:jointournament";

// Requests after whose answer the player's wallet has changed.
bool ChangesWallet(std::string_view ns) {
    // Read by the general loop in Install. A responder registered later for one of these
    // namespaces does not pass through that loop and has to push the wallet itself, as the payment
    // one does.
    return ns == "prux:iq:purchasechest" || ns == "prux:iq:purchasecharacter" ||
           ns == "prux:iq:purchasecoin" || ns == "zolvi:iq:payment";
}

std::string From(const MetaFixture& f, const std::string& domain) {
    return f.fromNode.empty() ? domain : std::string(f.fromNode) + "@" + domain;
}

std::string QueryText(const MetaFixture& f) {
    // The fixture's inner text is inserted as it stands, so it must be XML already, with its
    // special characters escaped.
    return "<query xmlns=\"" + std::string(f.ns) + "\">" + std::string(f.query) + "</query>";
}

std::unique_ptr<XmlElement> Parsed(const std::string& text) {
    XmlBuilder builder;
    XmlParser parser(&builder);
    // Text that does not parse gives nullptr, which callers have to test for before they use the
    // tree.
    if (!parser.Parse(text, true))
        return nullptr;
    return builder.ReleaseBuiltElement();
}

// The refusal of a receipt whose token the fixtures list; nullptr otherwise.
const ReceiptRefusal* RefusalOf(const MetaFixture& f, const XmlElement& iq) {
    // The list of refusals concerns payments alone. A payment without a query or a token gives
    // nullptr here too, and is then judged by CheckReceipt.
    if (f.ns != kPayment)
        return nullptr;
    const XmlElement* query = iq.FirstWithNamespace(kPayment);
    const XmlElement* token =
        query != nullptr ? query->FirstNamed(QName(true, kPayment, "token")) : nullptr;
    if (token == nullptr)
        return nullptr;
    for (const ReceiptRefusal& r : ReceiptRefusalFixtures()) {
        // The token is compared as it was sent, before any Base64 decoding, so a fixture can list
        // a text that is no real receipt.
        if (token->BodyText() == r.token)
            return &r;
    }
    return nullptr;
}

constexpr std::string_view kUpgrade = "prux:iq:update:character";

// The card an upgrade request names; "" for other requests.
std::string UpgradedCard(const MetaFixture& f, const XmlElement& iq) {
    // An empty string means there is no card to act on. UpgradeRefusalOf and NameUpgradedCard both
    // pass over it, which lets the general responder call them for any fixture.
    if (f.ns != kUpgrade)
        return "";
    const XmlElement* query = iq.FirstWithNamespace(kUpgrade);
    const XmlElement* id =
        query != nullptr ? query->FirstNamed(QName(true, kUpgrade, "id")) : nullptr;
    return std::string(id != nullptr ? id->BodyText() : "");
}

const UpgradeRefusal* UpgradeRefusalOf(const std::string& card) {
    for (const UpgradeRefusal& r : UpgradeRefusalFixtures()) {
        // The test for an empty card keeps requests other than upgrades from matching a fixture
        // whose card id is empty.
        if (!card.empty() && card == r.cardId)
            return &r;
    }
    return nullptr;
}

// The sample upgrade answers for the card the request names.
void NameUpgradedCard(XmlElement& reply, const std::string& card) {
    // Goes from the query to the character to its id. If one of them is missing, the sample reply
    // stays as it was, and no element is added.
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
    // The pointer leads into the fixture list itself, so it is valid only as long as that list.
    // With two fixtures of one namespace the first is taken.
    return it != list.end() ? &*it : nullptr;
}

// Players are named by their bare addresses.
std::string Bare(const std::string& jid) {
    return Jid(jid).BareJid().Str();
}

std::optional<std::int64_t> Number(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "120" gives 120 and "-3" gives -3, while "", "12x", "
    // 12", "+5" and a value beyond 64 bits give nullopt. Callers choose the fallback, mostly 0.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The query of a reply fixture, parsed.
std::unique_ptr<XmlElement> SampleQuery(std::string_view ns) {
    const MetaFixture* f = Find(MetaReplyFixtures(), ns);
    // Each call parses the fixture anew, so the caller owns the tree and may edit it or move it
    // into a reply without touching the sample. It is nullptr when the namespace has no fixture or
    // its text does not parse.
    return f != nullptr ? Parsed(QueryText(*f)) : nullptr;
}

std::string Child(const XmlElement& parent, std::string_view ns, std::string_view name) {
    return std::string(parent.TextNamed(QName(true, ns, name)));
}

// The wallet push; with the player's records, its gems, coins, trophies and
// play counts in place of the sample's.
std::string WalletPush(const std::string& gameDomain, const std::string& id, PlayerRecords* players,
                       const std::string& player) {
    // The sample push is the starting point, so fields the records do not cover keep their sample
    // values. Without records, or when the sample has no wallet query, it is sent unchanged.
    std::string text = MetaFamily::PushText(kWallet, gameDomain, id);
    if (players == nullptr)
        return text;
    auto iq = Parsed(text);
    XmlElement* query = iq != nullptr ? iq->FirstNamed(QName(true, kWallet, "query")) : nullptr;
    if (query == nullptr)
        return text;
    const auto set = [](XmlElement& parent, const char* name, std::int64_t value) {
        // Overwrites the sample's element or adds the missing one, so a sample need not list each
        // counter. A balance of 250 is written as the text "250".
        parent.FindOrAddNamedChild(QName(true, kWallet, name))->SetBodyText(std::to_string(value));
    };
    // The counters below come from this one copy of the statistics, while the gems are read by a
    // call of their own.
    const PlayStats stats = players->Stats(player);
    set(*query, "diamonds", players->Gems(player));
    set(*query, "money", stats.money);
    set(*query, "trophies", stats.trophies);
    XmlElement& play = *query->FindOrAddNamedChild(QName(true, kWallet, "playstats"));
    set(play, "cardunlock", static_cast<std::int64_t>(stats.cards.size()));
    set(play, "totalgame", stats.games);
    set(play, "wingame", stats.wins);
    set(play, "winstreak", stats.streak);
    set(play, "totalwinnings", stats.winnings);
    set(play, "trailcount", stats.trails);
    XmlElement& challenges = *query->FindOrAddNamedChild(QName(true, kWallet, "challengestats"));
    set(challenges, "challengewin", stats.challengeWins);
    set(challenges, "challengeloss", stats.challengeLosses);
    return iq->Str();
}

void PushWallet(DevServer& server, std::size_t connection, const std::string& gameDomain,
                PlayerRecords* players, const std::string& player) {
    // One counter serves the pushes of all connections, giving ids "wallet1", "wallet2" and so on;
    // being atomic, it gives no id twice even if two threads push at once.
    static std::atomic<int> pushes{0};
    server.PushTo(connection,
                  WalletPush(gameDomain, "wallet" + std::to_string(++pushes), players, player));
}

// A product the store sells, from the catalogue: the gems a pack grants (0 for
// an offer, whose contents the offer itself brings).
std::map<std::string, std::int64_t> StoreProducts() {
    // Only the groups "gems" and "promo" are entered, so a receipt for a product of another group
    // is refused as unknown. If an id is listed twice, emplace keeps the first entry.
    std::map<std::string, std::int64_t> products;
    auto query = SampleQuery(kCatalogue);
    if (query == nullptr)
        return products;
    const QName product(true, kCatalogue, "product");
    for (const XmlElement* p = query->FirstNamed(product); p != nullptr;
         p = p->NextNamed(product)) {
        const std::string group = Child(*p, kCatalogue, "group");
        const std::string id = Child(*p, kCatalogue, "productid");
        if (id.empty())
            continue;
        if (group == "gems")
            products.emplace(id, Number(Child(*p, kCatalogue, "value")).value_or(0));
        else if (group == "promo")
            products.emplace(id, 0);
    }
    return products;
}

// The outcome of a receipt check. With a code set, the code and text become the error reply and
// nothing may be granted; with an empty code, the product and gems say what to grant.
struct ReceiptCheck {
    // Empty when the receipt is good.
    std::string code;
    std::string text;
    std::string product;
    // 0 marks an offer: the payment responder then records the product among the player's offers
    // where it would otherwise add gems.
    std::int64_t gems = 0;
};

ReceiptCheck Refused(std::string code, std::string text) {
    return ReceiptCheck{std::move(code), std::move(text), "", 0};
}

// A receipt checked before anything is granted: its signature, its purchase
// data, its product and its token, which is spent only by a good receipt.
ReceiptCheck CheckReceipt(const XmlElement& iq, const std::string& storeKey,
                          PlayerRecords& receipts) {
    const XmlElement* query = iq.FirstWithNamespace(kPayment);
    if (query == nullptr)
        return Refused("400", "Receipt missing");
    // Without a key no signature can be checked, so the receipt is refused before it is even
    // decoded.
    if (storeKey.empty())
        return Refused("503", "The server has no store key to check receipts with");
    // The token carries the purchase data in Base64. The signature is checked over the decoded
    // bytes, so decoding has to come first.
    const auto bytes = Base64::decode(Child(*query, kPayment, "token"));
    if (!bytes)
        return Refused("400", "Receipt is not Base64");
    const std::string data(bytes->begin(), bytes->end());
    if (!DesktopStoreSignature::Matches(storeKey, data, Child(*query, kPayment, "signature")))
        return Refused("403", "Receipt signature does not match");
    // With exceptions turned off, bad JSON gives a discarded value that is not an object. That
    // test must stay first, as value() throws on anything but an object; a missing field falls
    // back to null and fails the string test.
    const auto purchase = nlohmann::json::parse(data, nullptr, false);
    if (!purchase.is_object() || !purchase.value("productId", nlohmann::json()).is_string() ||
        !purchase.value("purchaseToken", nlohmann::json()).is_string())
        return Refused("400", "Receipt data unreadable");
    // A receipt that leaves the state out counts as 0, a completed purchase.
    if (purchase.value("purchaseState", 0) != 0)
        return Refused("402", "Purchase not completed");
    const std::string product = purchase["productId"];
    const std::string token = purchase["purchaseToken"];
    // Built when the first receipt gets this far and kept for the life of the process, so the
    // catalogue is not parsed for each payment.
    static const auto products = StoreProducts();
    const auto known = products.find(product);
    if (known == products.end())
        return Refused("404", "Unknown product");
    // Has to precede the test for first use: an empty token would be recorded as spent once and
    // say nothing about which purchase it was.
    if (token.empty())
        return Refused("400", "Receipt has no purchase token");
    // Comes last because it records the token. Were it done before the product test, a receipt for
    // an unknown product would get 404 once and 409 when sent again.
    if (!receipts.FirstUseOfReceipt(token))
        return Refused("409", "Receipt already used");
    return ReceiptCheck{"", "", product, known->second};
}

std::unique_ptr<XmlElement> ErrorWithCode(const XmlElement& iq, const std::string& from,
                                          const std::string& code, const std::string& text) {
    // This form puts the code in an attribute of the general error element. Refused upgrades,
    // chests and claims use an error in the game's own namespace instead.
    auto reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
    reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
    reply->AddAttr(XmppConstants::QN_FROM, from);
    reply->AddAttr(XmppConstants::QN_TYPE, "error");
    auto error = std::make_unique<XmlElement>(XmppConstants::QN_ERROR);
    error->AddAttr(XmppConstants::QN_CODE, code);
    error->SetBodyText(text);
    reply->AddElement(std::move(error));
    return reply;
}

std::unique_ptr<XmlElement> ResultWith(const XmlElement& iq, const std::string& from,
                                       std::unique_ptr<XmlElement> query) {
    auto reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
    reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
    reply->AddAttr(XmppConstants::QN_FROM, from);
    reply->AddAttr(XmppConstants::QN_TYPE, "result");
    // Takes over the query, which must not be null; callers test their sample before they come
    // here.
    reply->AddElement(std::move(query));
    return reply;
}

std::optional<int> SlotOf(const XmlElement& iq, std::string_view ns, std::string_view child) {
    const XmlElement* query = iq.FirstWithNamespace(ns);
    const auto n = query != nullptr ? Number(Child(*query, ns, child)) : std::nullopt;
    // The range is checked on the 64-bit value, before it is narrowed to int: "3" gives 3, while
    // "-1", "1001" and "x" give nullopt. Whether a chest is in that slot is for the records to
    // say.
    if (!n || *n < 0 || *n > 1000)
        return std::nullopt;
    return static_cast<int>(*n);
}

// The sample chest list with the player's own winner slots.
std::unique_ptr<XmlElement> ChestList(const std::vector<WinnerChest>& chests) {
    auto query = SampleQuery(kChestInfo);
    if (query == nullptr)
        return nullptr;
    const std::string ns(kChestInfo);
    // The sample's own winner chests go first, or the client would see them next to the player's.
    // The rest of the sample list stays.
    query->ClearNamedChildren(QName(true, kChestInfo, "winner_chest"));
    // Read once, so that the remaining times in one list are all counted from the same moment.
    const std::int64_t now = Clock::NowMs();
    for (const WinnerChest& c : chests) {
        auto* w = query->AddElement(
            std::make_unique<XmlElement>(QName(true, kChestInfo, "winner_chest")));
        stanza_kit::AddText(*w, ns, "slot", std::to_string(c.slot));
        stanza_kit::AddText(*w, ns, "chestid", c.chestId);
        stanza_kit::AddText(*w, ns, "unlock_gems", c.unlockGems);
        stanza_kit::AddText(*w, ns, "cardscount", c.cardsCount);
        stanza_kit::AddText(*w, ns, "money", c.money);
        stanza_kit::AddText(*w, ns, "arena", c.arena);
        stanza_kit::AddText(*w, ns, "duration", std::to_string(c.durationS));
        stanza_kit::AddText(*w, ns, "time_remaining", std::to_string(c.RemainingS(now)));
        stanza_kit::AddText(*w, ns, "lock_state", c.lockState);
    }
    return query;
}

std::unique_ptr<XmlElement> OpenChestRefusal(const XmlElement& iq, const std::string& from,
                                             const std::string& text, bool buyGems) {
    // The query is there only to hold the buygems mark, so it is asked for only with that flag.
    // The error text is attached to the iq itself, outside the query.
    auto reply = stanza_kit::Reply(iq, "error", from, std::string(kOpenChest), buyGems);
    if (buyGems)
        stanza_kit::QueryOf(*reply, std::string(kOpenChest))
            ->AddElement(std::make_unique<XmlElement>(QName(true, kOpenChest, "buygems")));
    stanza_kit::AddText(*reply, std::string(kOpenChest), "error", text);
    return reply;
}

// An opening on the player's records: a winner chest leaves its slot, paid
// for with its gems (falling with the unlock's time left) when its unlock has
// not run out; every opening adds the
// gems the chest holds and the reply carries the player's balance.
std::unique_ptr<XmlElement> OpenOnRecords(const XmlElement& iq, const std::string& from,
                                          PlayerRecords& players, const std::string& player) {
    const auto slot = SlotOf(iq, kOpenChest, "chestid");
    if (!slot)
        return OpenChestRefusal(iq, from, "No such chest", false);
    // Stays empty for a chest that is not in a winner slot, and that later decides where the coins
    // come from.
    std::optional<WinnerChest> won;
    // Slot numbers from 1 to kWinnerSlots are the player's own chests. Another number SlotOf lets
    // through, such as 0, skips the slot and the payment and opens the sample chest.
    if (*slot >= 1 && *slot <= PlayerRecords::kWinnerSlots) {
        // The chest leaves its slot before the payment, so a repeated request finds the slot
        // empty. A payment that fails must therefore put it back, or the player would lose it.
        auto chest = players.Take(player, *slot);
        if (!chest)
            return OpenChestRefusal(iq, from, "No chest in that slot", false);
        if (const std::int64_t left = chest->RemainingS(Clock::NowMs()); left > 0) {
            // The price falls with the unlock's time left, as the chest's
            // label shows it.
            const std::int64_t full = Number(chest->unlockGems).value_or(0);
            // Rounded up, so that a chest with time left is not free unless its full price is 0:
            // 12 gems over 10800 s with 3601 s left is (43212 + 10799) / 10800 = 5, and with 1 s
            // left it is 1. A duration of 0 takes the full price and avoids dividing by zero.
            const std::int64_t price = chest->durationS > 0
                                           ? (full * left + chest->durationS - 1) / chest->durationS
                                           : full;
            if (!players.SpendGems(player, price)) {
                players.PutBack(player, *chest);
                return OpenChestRefusal(iq, from, "Not enough gems", true);
            }
        }
        won = chest;
    }
    auto query = SampleQuery(kOpenChest);
    if (query == nullptr)
        return nullptr;
    const std::int64_t gained = Number(Child(*query, kOpenChest, "gemsgained")).value_or(0);
    // Called for a gain of 0 as well, because its return value is the balance the reply has to
    // show.
    const std::int64_t gems = players.AddGems(player, gained);
    query->FindOrAddNamedChild(QName(true, kOpenChest, "gems"))->SetBodyText(std::to_string(gems));
    // The coins and cards it holds are the player's: the wallet pushed
    // after shows them.
    const std::int64_t coins = won ? Number(won->money).value_or(0)
                                   : Number(Child(*query, kOpenChest, "money")).value_or(0);
    query->FindOrAddNamedChild(QName(true, kOpenChest, "money"))
        ->SetBodyText(std::to_string(coins));
    const QName character(true, kOpenChest, "character");
    std::vector<std::string> cards;
    for (XmlElement* c = query->FirstNamed(character); c != nullptr; c = c->NextNamed(character))
        cards.push_back(Child(*c, kOpenChest, "cardid"));
    // Coins, the count of opened chests and the new cards are changed in one call. The count is
    // what the achievement for ten chests looks at, so the caller announces achievements only
    // after this.
    players.Change(player, [&](PlayStats& s) {
        s.money += coins;
        ++s.chestsOpened;
        s.cards.insert(cards.begin(), cards.end());
    });
    return ResultWith(iq, from, std::move(query));
}

// What completes each of the samples' achievements.
bool Completed(const std::string& id, const PlayStats& stats) {
    // The ids are those of the sample achievements. One without a rule here never completes, so it
    // stays locked and cannot be claimed; with id "7", nine opened chests are not enough and ten
    // are.
    if (id == "1")  // First win
        return stats.wins >= 1;
    if (id == "7")  // Open ten chests
        return stats.chestsOpened >= 10;
    return false;
}

// What the code needs of one sample achievement: the id and hash go into the push that announces
// it, the gems are what a claim pays.
struct Achievement {
    std::string id;
    std::string hash;
    std::int64_t gems = 0;
};

std::vector<Achievement> SampleAchievements() {
    std::vector<Achievement> list;
    auto query = SampleQuery(kAchievements);
    const QName achievement(true, kAchievements, "achievement");
    // A sample that is missing or does not parse gives an empty list, so a claim then finds no
    // achievement and nothing is announced.
    for (const XmlElement* a = query ? query->FirstNamed(achievement) : nullptr; a != nullptr;
         a = a->NextNamed(achievement)) {
        list.push_back({Child(*a, kAchievements, "id"), Child(*a, kAchievements, "googlehash"),
                        Number(Child(*a, kAchievements, "gems")).value_or(0)});
    }
    return list;
}

// The achievements with the player's own state: claimed, complete
// ("unlocked") or not yet ("locked").
std::unique_ptr<XmlElement> AchievementsOf(const PlayStats& stats) {
    auto query = SampleQuery(kAchievements);
    if (query == nullptr)
        return nullptr;
    const QName achievement(true, kAchievements, "achievement");
    for (XmlElement* a = query->FirstNamed(achievement); a != nullptr;
         a = a->NextNamed(achievement)) {
        const std::string id = Child(*a, kAchievements, "id");
        a->FindOrAddNamedChild(QName(true, kAchievements, "status"))
            ->SetBodyText(stats.claimed.contains(id) ? "claimed"
                          : Completed(id, stats)     ? "unlocked"
                                                     : "locked");
    }
    return query;
}

// A claim pays the achievement's gems once, once it is complete.
std::unique_ptr<XmlElement> ClaimOnRecords(const XmlElement& iq, const std::string& from,
                                           PlayerRecords& players, const std::string& player) {
    const std::string ns(kClaim);
    const XmlElement* query = iq.FirstWithNamespace(kClaim);
    const std::string id = query != nullptr ? Child(*query, kClaim, "id") : "";
    // Kept optional to tell an achievement that pays 0 gems from an id the samples do not list;
    // only the second is refused.
    std::optional<std::int64_t> reward;
    for (const Achievement& a : SampleAchievements())
        if (a.id == id)
            reward = a.gems;
    if (!reward)
        return stanza_kit::ErrorReply(iq, from, ns, "No such achievement");
    bool paid = false;
    bool complete = false;
    // The tests and the claimed mark are made in one Change, on the same statistics. The gems
    // follow outside it, and only if this call set the mark, so a repeated claim is not paid
    // again.
    players.Change(player, [&](PlayStats& s) {
        complete = Completed(id, s);
        if (complete && !s.claimed.contains(id)) {
            s.claimed.insert(id);
            paid = true;
        }
    });
    // Tested before the payment, since paid is false in this case too and the player would be told
    // he had already claimed it.
    if (!complete)
        return stanza_kit::ErrorReply(iq, from, ns, "Achievement is not complete");
    if (!paid)
        return stanza_kit::ErrorReply(iq, from, ns, "Achievement already claimed");
    // The reply gives the new balance and not the reward: a player with 40 gems who claims 10
    // reads 50.
    const std::int64_t gems = players.AddGems(player, *reward);
    auto reply = stanza_kit::Reply(iq, "result", from, ns, true);
    XmlElement& r = *stanza_kit::QueryOf(*reply, ns);
    stanza_kit::AddText(r, ns, "id", id);
    stanza_kit::AddText(r, ns, "gems", std::to_string(gems));
    return reply;
}

// The tournament's entry fee, from the samples; nullopt for one not listed.
std::optional<std::int64_t> TournamentFee(const std::string& id) {
    auto query = SampleQuery(kTournaments);
    const QName tournament(true, kTournaments, "tournament");
    for (const XmlElement* t = query ? query->FirstNamed(tournament) : nullptr; t != nullptr;
         t = t->NextNamed(tournament)) {
        if (Child(*t, kTournaments, "id") == id)
            return Number(Child(*t, kTournaments, "join_fee")).value_or(0);
    }
    return std::nullopt;
}

// A join takes the tournament's entry fee from the player's coins and starts
// his count of its battles.
std::unique_ptr<XmlElement> JoinTournamentOnRecords(const XmlElement& iq, const std::string& from,
                                                    PlayerRecords& players,
                                                    const std::string& player) {
    const std::string ns(kJoinTournament);
    const XmlElement* query = iq.FirstWithNamespace(kJoinTournament);
    const std::string id = query != nullptr ? Child(*query, kJoinTournament, "id") : "";
    const auto fee = TournamentFee(id);
    if (!fee)
        return stanza_kit::ErrorReply(iq, from, ns, "No such tournament");
    bool joined = false;
    // The balance is tested and reduced within one Change, so the test and the payment see the
    // same coins. The fee was looked up before, which keeps the parsing of the sample out of it.
    players.Change(player, [&](PlayStats& s) {
        // A player who joins again succeeds without paying, and his counts of wins and losses are
        // left alone.
        if (s.tournament == id) {
            joined = true;  // already in it: nothing more to pay
        } else if (s.money >= *fee) {
            s.money -= *fee;
            s.tournament = id;
            s.tournamentWins = s.tournamentLosses = 0;
            joined = true;
        }
    });
    if (!joined)
        return stanza_kit::ErrorReply(iq, from, ns, "Not enough coins");
    auto reply = stanza_kit::Reply(iq, "result", from, ns, true);
    stanza_kit::AddText(*stanza_kit::QueryOf(*reply, ns), ns, "id", id);
    return reply;
}

std::unique_ptr<XmlElement> UnlockOnRecords(const XmlElement& iq, const std::string& from,
                                            PlayerRecords& players, const std::string& player) {
    const std::string ns(kUnlock);
    const auto slot = SlotOf(iq, kUnlock, "id");
    // A slot that is missing or out of range gets the same outcome as an empty one, without asking
    // the records.
    const auto outcome =
        slot ? players.StartUnlock(player, *slot, Clock::NowMs()) : PlayerRecords::Unlock::NoChest;
    // Only Started gets past the switch. That outcome requires a slot, which is why the slot can
    // be read without a test in the reply below.
    switch (outcome) {
        case PlayerRecords::Unlock::Started:
            break;
        case PlayerRecords::Unlock::NoChest:
            return stanza_kit::ErrorReply(iq, from, ns, "No chest in that slot");
        case PlayerRecords::Unlock::NotLocked:
            return stanza_kit::ErrorReply(iq, from, ns, "That chest is not locked");
        case PlayerRecords::Unlock::AnotherUnlocking:
            return stanza_kit::ErrorReply(iq, from, ns, "Another chest is unlocking");
    }
    auto reply = stanza_kit::Reply(iq, "result", from, ns, true);
    stanza_kit::AddText(*stanza_kit::QueryOf(*reply, ns), ns, "id", std::to_string(*slot));
    return reply;
}

// The samples' short picture addresses ("u/...") as addresses of the
// server's own picture service; unchanged without one.
std::string WithPictures(std::string text, const std::string& pictures) {
    if (pictures.empty())
        return text;
    // The leading bracket ties the match to the start of an element's text, so "u/" further inside
    // a text or an attribute is left alone.
    const std::string shortForm = ">u/";
    for (std::size_t at = text.find(shortForm); at != std::string::npos;
         at = text.find(shortForm, at + 1))
        text.replace(at + 1, 1, pictures);
    return text;
}

}  // namespace

void MetaFamily::Install(DevServer& server, const std::string& gameDomain,
                         MetaFamilyOptions options) {
    // May be null, which means that no player is kept. The responders hold copies of this pointer,
    // so the records live as long as one of them does.
    std::shared_ptr<PlayerRecords> players = options.players;
    for (const MetaFixture& f : MetaReplyFixtures()) {
        // Settled once at installation. With walletAfterLogin set, the request for the tournament
        // list also brings a wallet push, though it changes no balance.
        const bool walletAfter =
            ChangesWallet(f.ns) || (options.walletAfterLogin && f.ns == kTournaments);
        // The server and the fixture are captured by reference and so must outlive the responder;
        // the domain and the picture address are copied, as the arguments of Install will be gone
        // when it runs.
        server.SetConnectionResponder(
            std::string(f.ns),
            [&server, &f, gameDomain, walletAfter, players, pictures = options.picturesUrl](
                const XmlElement& iq, std::size_t connection) {
                auto reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
                reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
                reply->AddAttr(XmppConstants::QN_FROM, From(f, gameDomain));
                const std::string card = UpgradedCard(f, iq);
                // A refused upgrade returns from here, before the type is set to "result" and
                // before a wallet could be pushed.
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
                // If the sample does not parse, the client still gets a result for its id, only
                // without a query.
                if (auto query = Parsed(WithPictures(QueryText(f), pictures)))
                    reply->AddElement(std::move(query));
                NameUpgradedCard(*reply, card);
                if (walletAfter) {
                    // Written after the reply: the push goes out through the
                    // server's queue, the reply at once.
                    PushWallet(server, connection, gameDomain, players.get(),
                               Bare(server.BoundJidOf(connection)));
                }
                return reply;
            });
    }
    // A receipt is checked before anything is granted; the receipts the
    // fixtures list are refused with their error. The records keep the spent
    // purchase tokens even when they keep no player.
    std::shared_ptr<PlayerRecords> receipts =
        players ? players : std::make_shared<PlayerRecords>(SampleGems(), SampleWinnerChests());
    // Two record pointers are captured for different jobs: receipts is never null and remembers
    // spent tokens, while players may be null, and then nothing is granted.
    server.SetConnectionResponder(
        std::string(kPayment),
        [&server, gameDomain, players, receipts, key = options.storeKey](
            const XmlElement& iq, std::size_t connection) -> std::unique_ptr<XmlElement> {
            const MetaFixture* f = Find(MetaReplyFixtures(), kPayment);
            // Listed refusals are answered ahead of the real check, so a test can provoke a
            // certain error with a plain token and without a store key.
            if (const ReceiptRefusal* refused = f != nullptr ? RefusalOf(*f, iq) : nullptr)
                return ErrorWithCode(iq, gameDomain, std::string(refused->code),
                                     std::string(refused->text));
            const ReceiptCheck check = CheckReceipt(iq, key, *receipts);
            if (!check.code.empty())
                return ErrorWithCode(iq, gameDomain, check.code, check.text);
            const std::string player = Bare(server.BoundJidOf(connection));
            // A gem pack raises the balance; a product worth 0 gems is an offer and is remembered
            // by its id, which the catalogue responder reads later.
            if (players && check.gems > 0)
                players->AddGems(player, check.gems);
            if (players && check.gems == 0)
                players->Change(player, [&](PlayStats& s) { s.offers.insert(check.product); });
            auto reply = stanza_kit::Reply(iq, "result", gameDomain, std::string(kPayment), true);
            // Sent without records too, in which case the client gets the sample wallet. It
            // follows the grant so that the push shows the new balance.
            PushWallet(server, connection, gameDomain, players.get(), player);
            return reply;
        });
    // From here on the answers come from the records. These responders take over namespaces for
    // which the loop above may already have set a sample answer.
    if (players) {
        server.SetConnectionResponder(
            std::string(kChestInfo),
            [&server, gameDomain, players](const XmlElement& iq,
                                           std::size_t connection) -> std::unique_ptr<XmlElement> {
                auto query = ChestList(players->Chests(Bare(server.BoundJidOf(connection))));
                return query ? ResultWith(iq, gameDomain, std::move(query)) : nullptr;
            });
        server.SetConnectionResponder(
            std::string(kOpenChest),
            [&server, gameDomain, players](const XmlElement& iq, std::size_t connection) {
                const std::string player = Bare(server.BoundJidOf(connection));
                auto reply = OpenOnRecords(iq, gameDomain, *players, player);
                // Openings can be refused or give no reply at all, and then no wallet is pushed.
                // After a result the achievements are checked as well, since this may have been
                // the tenth chest.
                if (reply != nullptr && reply->Attr(XmppConstants::QN_TYPE) == "result") {
                    PushWallet(server, connection, gameDomain, players.get(), player);
                    MetaFamily::TellAchievements(server, connection, gameDomain, *players, player);
                }
                return reply;
            });
        // An offer shows as consumed only once the player bought it.
        server.SetConnectionResponder(
            std::string(kCatalogue),
            [&server, gameDomain, players, pictures = options.picturesUrl](
                const XmlElement& iq, std::size_t connection) -> std::unique_ptr<XmlElement> {
                const MetaFixture* f = Find(MetaReplyFixtures(), kCatalogue);
                // Picture addresses are rewritten in the text, before parsing, just as in the
                // general responder this one stands in for.
                auto query = f != nullptr ? Parsed(WithPictures(QueryText(*f), pictures)) : nullptr;
                if (query == nullptr)
                    return nullptr;
                const PlayStats s = players->Stats(Bare(server.BoundJidOf(connection)));
                const QName product(true, kCatalogue, "product");
                for (XmlElement* p = query->FirstNamed(product); p != nullptr;
                     p = p->NextNamed(product)) {
                    // The sample's state elements are kept only for products the payment responder
                    // has recorded for this player; for the others they are removed from this
                    // reply's own tree.
                    if (!s.offers.contains(Child(*p, kCatalogue, "productid")))
                        p->ClearNamedChildren(QName(true, kCatalogue, "state"));
                }
                return ResultWith(iq, gameDomain, std::move(query));
            });
        server.SetConnectionResponder(
            std::string(kAchievements),
            [&server, gameDomain, players](const XmlElement& iq,
                                           std::size_t connection) -> std::unique_ptr<XmlElement> {
                auto query = AchievementsOf(players->Stats(Bare(server.BoundJidOf(connection))));
                return query ? ResultWith(iq, gameDomain, std::move(query)) : nullptr;
            });
        server.SetConnectionResponder(std::string(kClaim), [&server, gameDomain, players](
                                                               const XmlElement& iq,
                                                               std::size_t connection) {
            // No wallet push is needed to tell the client its gems, as the reply to a claim
            // carries the new balance.
            return ClaimOnRecords(iq, gameDomain, *players, Bare(server.BoundJidOf(connection)));
        });
        server.SetConnectionResponder(
            std::string(kJoinTournament),
            [&server, gameDomain, players](const XmlElement& iq, std::size_t connection) {
                const std::string player = Bare(server.BoundJidOf(connection));
                const MetaFixture* f = Find(MetaReplyFixtures(), kJoinTournament);
                // The reply comes from the sender the join fixture names, or from the game domain
                // if there is no such fixture.
                auto reply = JoinTournamentOnRecords(
                    iq, f != nullptr ? From(*f, gameDomain) : gameDomain, *players, player);
                // Joining again costs nothing but is a result as well, so it pushes the unchanged
                // wallet.
                if (reply->Attr(XmppConstants::QN_TYPE) == "result")
                    PushWallet(server, connection, gameDomain, players.get(), player);
                return reply;
            });
        server.SetConnectionResponder(std::string(kUnlock), [&server, gameDomain, players](
                                                                const XmlElement& iq,
                                                                std::size_t connection) {
            return UnlockOnRecords(iq, gameDomain, *players, Bare(server.BoundJidOf(connection)));
        });
        // Leaves before the plain unlock answer below, which would confirm any slot without
        // looking at the records.
        return;
    }
    // An unlock is answered for the slot the request names, so that any of
    // the player's chests can be unlocked.
    server.SetResponder(std::string(kUnlock), [gameDomain](const XmlElement& iq) {
        const std::string ns(kUnlock);
        const std::string& slot = stanza_kit::ChildText(iq.FirstWithNamespace(kUnlock), ns, "id");
        auto reply = stanza_kit::Reply(iq, "result", gameDomain, ns, true);
        // The slot is sent back as the text that came in, without being read as a number or
        // checked.
        stanza_kit::AddText(*stanza_kit::QueryOf(*reply, ns), ns, "id", slot);
        return reply;
    });
}

std::int64_t MetaFamily::SampleGems() {
    // Read from the push fixtures, where the sample wallet is, and not from the replies. A missing
    // or unreadable amount gives 0 gems to start with.
    const MetaFixture* f = Find(MetaPushFixtures(), kWallet);
    auto query = f != nullptr ? Parsed(QueryText(*f)) : nullptr;
    return query != nullptr ? Number(Child(*query, kWallet, "diamonds")).value_or(0) : 0;
}

PlayStats MetaFamily::SampleStartingStats() {
    PlayStats stats;
    const MetaFixture* f = Find(MetaPushFixtures(), kWallet);
    // When the wallet sample cannot be read, the coins and trophies keep the defaults of
    // PlayStats, and the cards are still filled in below.
    if (auto query = f != nullptr ? Parsed(QueryText(*f)) : nullptr) {
        stats.money = Number(Child(*query, kWallet, "money")).value_or(0);
        stats.trophies = Number(Child(*query, kWallet, "trophies")).value_or(0);
    }
    // The catalogue's unlocked characters are a new player's cards.
    if (auto catalogue = Parsed("<c>" + DevServerFixture("battle/catalogue.xml") + "</c>")) {
        // The surrounding element added above gives the parser the single root it needs. Its
        // children carry no namespace, hence the empty one in the names here. The text comes
        // through DevServerFixture, so a test's override changes the starting cards, and a missing
        // fixture throws.
        const QName character("", "character");
        for (const XmlElement* c = catalogue->FirstNamed(character); c != nullptr;
             c = c->NextNamed(character)) {
            if (c->TextNamed(QName("", "lockstate")) == "unlocked")
                stats.cards.insert(std::string(c->TextNamed(QName("", "id"))));
        }
    }
    return stats;
}

void MetaFamily::TellAchievements(DevServer& server, std::size_t connection,
                                  const std::string& gameDomain, PlayerRecords& players,
                                  const std::string& player) {
    // Parsed before the records are changed, so that the change itself only compares and marks.
    const std::vector<Achievement> all = SampleAchievements();
    std::vector<Achievement> done;
    players.Change(player, [&](PlayStats& s) {
        for (const Achievement& a : all) {
            // The told set makes each achievement be announced to a player once, even though this
            // runs after each successful opening; it is separate from the claimed set, which a
            // claim fills.
            if (Completed(a.id, s) && !s.told.contains(a.id)) {
                s.told.insert(a.id);
                done.push_back(a);
            }
        }
    });
    // Without this, an opening that completes nothing new would push an empty list.
    if (done.empty())
        return;
    // Counts apart from the wallet pushes; the different prefix keeps "achieved1" and "wallet1"
    // from clashing.
    static std::atomic<int> pushes{0};
    std::string text = "<iq type=\"set\" id=\"achieved" + std::to_string(++pushes) + "\" from=\"" +
                       gameDomain + "\"><query xmlns=\"" + std::string(kAchieved) + "\">";
    for (const Achievement& a : done)
        text += "<achievement><googlehash>" + a.hash + "</googlehash><id>" + a.id +
                "</id><status>unlocked</status></achievement>";
    server.PushTo(connection, text + "</query></iq>");
}

std::optional<std::int64_t> MetaFamily::TournamentGames(const std::string& id) {
    auto query = SampleQuery(kTournaments);
    const QName tournament(true, kTournaments, "tournament");
    for (const XmlElement* t = query ? query->FirstNamed(tournament) : nullptr; t != nullptr;
         t = t->NextNamed(tournament)) {
        if (Child(*t, kTournaments, "id") == id)
            return Number(Child(*t, kTournaments, "total_game"));
    }
    return std::nullopt;
}

void MetaFamily::PushWalletTo(DevServer& server, std::size_t connection,
                              const std::string& gameDomain, PlayerRecords& players,
                              const std::string& player) {
    // Takes the records by reference, so a push made this way shows the player's own balance and
    // not the bare sample.
    PushWallet(server, connection, gameDomain, &players, player);
}

std::vector<WinnerChest> MetaFamily::SampleWinnerChests() {
    std::vector<WinnerChest> chests;
    auto query = SampleQuery(kChestInfo);
    if (query == nullptr)
        return chests;
    const QName winner(true, kChestInfo, "winner_chest");
    const std::int64_t now = Clock::NowMs();
    for (const XmlElement* w = query->FirstNamed(winner); w != nullptr; w = w->NextNamed(winner)) {
        WinnerChest c;
        // An unreadable slot becomes 0, which lies below the winner slots that an open request can
        // name.
        c.slot = static_cast<int>(Number(Child(*w, kChestInfo, "slot")).value_or(0));
        c.chestId = Child(*w, kChestInfo, "chestid");
        c.unlockGems = Child(*w, kChestInfo, "unlock_gems");
        c.cardsCount = Child(*w, kChestInfo, "cardscount");
        c.money = Child(*w, kChestInfo, "money");
        c.arena = Child(*w, kChestInfo, "arena");
        c.durationS = Number(Child(*w, kChestInfo, "duration")).value_or(0);
        // Reduced to two states: only the exact text "unlocking" counts as running, and anything
        // else, even an empty text, becomes "locked".
        c.lockState = Child(*w, kChestInfo, "lock_state") == "unlocking" ? "unlocking" : "locked";
        // The sample gives the time left, the record keeps the moment it ends: at 1000000 ms with
        // 60 s left that is 1060000. A locked chest gets no end time, as its unlock has not begun.
        if (c.lockState == "unlocking")
            c.unlockEndsMs =
                now + Number(Child(*w, kChestInfo, "time_remaining")).value_or(0) * 1000;
        chests.push_back(std::move(c));
    }
    return chests;
}

std::string MetaFamily::PushText(std::string_view ns, const std::string& gameDomain,
                                 const std::string& id, std::string_view type) {
    const MetaFixture* f = Find(MetaPushFixtures(), ns);
    // An empty string tells the caller that there is no push sample for the namespace.
    if (f == nullptr)
        return "";
    return "<iq type=\"" + std::string(type) + "\" id=\"" + id + "\" from=\"" +
           From(*f, gameDomain) + "\">" + QueryText(*f) + "</iq>";
}

}  // namespace mavrel
