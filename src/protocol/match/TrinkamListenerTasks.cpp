/*
 * Turns the pushes of a card table into typed events. A constructor gives the base class the query
 * name to claim, and ParsePush then finds that same query in the push, reads its children through
 * the small helpers below and raises one event. The listeners hold no data between pushes, so an
 * event describes its own push and nothing earlier. Numbers that are read strictly are read before
 * the event is raised, so a bad one means no event rather than a half-filled one.
 */
#include "protocol/match/TrinkamListenerTasks.h"

#include "core/format/TimeParser.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
using T = ProtocolText;

// The names one listener reads, all in its namespace.
struct Names {
    explicit Names(std::string_view ns) : ns_(ns), query(true, ns, "query") {}
    QName operator()(std::string_view local) const { return QName(true, ns_, local); }

    // A view, not a copy: the text must outlive this object. The kNamespace constants passed in
    // below are string literals, which last for the whole run.
    std::string_view ns_;
    QName query;
};

// Keeps the push's order, empty texts and duplicates, so three card elements give three entries
// even when two are alike. No match gives an empty list.
std::vector<std::string> AllTexts(const XmlElement& parent, const QName& name) {
    std::vector<std::string> texts;
    for (const XmlElement* e = parent.FirstNamed(name); e != nullptr; e = e->NextNamed(name))
        texts.emplace_back(e->BodyText());
    return texts;
}

// A missing element gives the fallback.
std::string TextOr(const XmlElement& parent, const QName& name, const char* fallback) {
    // The fallback stands in for a missing element, not for an empty one: with "0" as fallback, an
    // element without text still gives the empty text.
    const XmlElement* e = parent.FirstNamed(name);
    return std::string(e != nullptr ? e->BodyText() : fallback);
}

// A missing element gives 0; one that is not a whole number fails the push.
std::int64_t NumberOrZero(const XmlElement& parent, const QName& name) {
    // An element that is present but empty does not count as missing; its empty text goes to the
    // strict reader.
    const XmlElement* e = parent.FirstNamed(name);
    return e != nullptr ? T::StrictInt64(e->BodyText()) : 0;
}
// The same rule for the fields whose event carries 32 bits.
std::int32_t Number32OrZero(const XmlElement& parent, const QName& name) {
    const XmlElement* e = parent.FirstNamed(name);
    return e != nullptr ? T::StrictInt32(e->BodyText()) : 0;
}

// Objects in one source file are initialised from top to bottom, so a Names object must stand
// above the names made from it. Across source files that order is not fixed, so no listener may be
// created while another file's globals are still being set up.
const Names kBoot(TrinkamBootListenerTask::kNamespace);
const QName QN_BOOT_DEALER = kBoot("dealer");
const QName QN_BOOT_VALUE = kBoot("bootvalue");
const QName QN_BOOT_PLAYER = kBoot("playerid");

const Names kDeal(TrinkamDistributeCardsListenerTask::kNamespace);
const QName QN_DEAL_COUNT = kDeal("cardscount");

const Names kHand(HandCardsReceivedListenerTask::kNamespace);
const QName QN_HAND_WILD = kHand("wildcard");
const QName QN_HAND_FLOOR = kHand("floorcard");
const QName QN_HAND_CARD = kHand("card");

const Names kSeen(TrinkamCardsSeenListenerTask::kNamespace);
const QName QN_SEEN_PLAYER = kSeen("player");
const QName QN_SEEN_CARD = kSeen("card");
const QName QN_SEEN_MIN = kSeen("chaalmin");
const QName QN_SEEN_MAX = kSeen("chaalmax");
const QName QN_SEEN_INC = kSeen("chaalinc");
const QName QN_SEEN_SHOW = kSeen("show");
const QName QN_SEEN_SIDESHOW = kSeen("sideshow");

const Names kShow(TrinkamShowListenerTask::kNamespace);
const QName QN_SHOW_TO = kShow("toplayer");
const QName QN_SHOW_FROM = kShow("fromplayer");
const QName QN_SHOW_BET = kShow("bet");

const Names kShowReply(TrinkamShowReplyListenerTask::kNamespace);
const QName QN_SHOW_REPLY_FROM = kShowReply("fromplayer");
const QName QN_SHOW_REPLY_TO = kShowReply("toplayer");
const QName QN_SHOW_REPLY_YES = kShowReply("yes");

const Names kSide(TrinkamSideShowListenerTask::kNamespace);
// Local names such as "toplayer" and "bet" recur in several sets, but a name includes its
// namespace, so a constant of one listener does not match another listener's push.
const QName QN_SIDE_TO = kSide("toplayer");
const QName QN_SIDE_FROM = kSide("fromplayer");
const QName QN_SIDE_BET = kSide("bet");
const QName QN_SIDE_TIMEOUT = kSide("timeout");

const Names kSideReply(TrinkamSideShowReplyListenerTask::kNamespace);
const QName QN_SIDE_REPLY_TO = kSideReply("toplayer");
const QName QN_SIDE_REPLY_FROM = kSideReply("fromplayer");
const QName QN_SIDE_REPLY_YES = kSideReply("yes");

const Names kPay(PayPerEventListenerTask::kNamespace);
const QName QN_PAY_EVENT = kPay("eventid");

// These two have no constants for their children, because ReadResult builds the names from
// whichever set it is given.
const Names kShowResult(ZolviGameShowResultListenerTask::kNamespace);
const Names kSideResult(ZolviGameSideShowResultListenerTask::kNamespace);

// Both result pushes: the players with their cards (and, for a side show,
// the cards held before), the winner and the reason.
ZolviGameResultStruct ReadResult(const XmlElement& push, const Names& n, bool oldCards) {
    // The set passed in must be the one whose query name the calling listener claimed. With
    // another set the lookup finds nothing and the dereference fails.
    const XmlElement& query = *push.FirstNamed(n.query);
    ZolviGameResultStruct result;
    result.m_tableId = T::SenderBare(push);
    const QName player = n("player");
    const QName playerId = n("playerid");
    // A player without cards still gets an entry with an empty list, and the entries keep the
    // push's order.
    for (const XmlElement* p = query.FirstNamed(player); p != nullptr; p = p->NextNamed(player)) {
        ZolviGamePlayerStruct entry;
        entry.m_playerId = T::ChildText(*p, playerId);
        entry.m_cards = AllTexts(*p, n("card"));
        // Without the flag oldCards keeps its default, even if the push has such elements.
        if (oldCards)
            entry.oldCards = AllTexts(*p, n("oldcard"));
        result.m_players.push_back(std::move(entry));
    }
    // Winner and reason are children of the query itself, beside the players and not inside one of
    // them.
    result.m_winnerPlayerId = T::ChildText(query, n("winnerplayerid"));
    result.m_winReason = T::ChildText(query, n("winreason"));
    return result;
}

}  // namespace

// Every listener here takes an IQ of any type with its query and answers a
// get or a set once; the pay-per-event listener takes any stanza with it.
#define MAVREL_LISTENER_CTOR_CLAIM(Class, names, claim) \
    Class::Class(Task* parent)                          \
        : ProtocolListenerTask(parent, names.query, claim, Ack::OnStep, ParseWhen::OnClaim) {}
#define MAVREL_LISTENER_CTOR(Class, names) MAVREL_LISTENER_CTOR_CLAIM(Class, names, Claim::AnyType)

// A class must be paired with the same set its ParsePush uses. A wrong pair still compiles, but
// the listener then claims pushes in which its own query lookup finds nothing.
MAVREL_LISTENER_CTOR(TrinkamBootListenerTask, kBoot)
MAVREL_LISTENER_CTOR(TrinkamDistributeCardsListenerTask, kDeal)
MAVREL_LISTENER_CTOR(HandCardsReceivedListenerTask, kHand)
MAVREL_LISTENER_CTOR(TrinkamCardsSeenListenerTask, kSeen)
MAVREL_LISTENER_CTOR(TrinkamShowListenerTask, kShow)
MAVREL_LISTENER_CTOR(TrinkamShowReplyListenerTask, kShowReply)
MAVREL_LISTENER_CTOR(TrinkamSideShowListenerTask, kSide)
MAVREL_LISTENER_CTOR(TrinkamSideShowReplyListenerTask, kSideReply)
MAVREL_LISTENER_CTOR_CLAIM(PayPerEventListenerTask, kPay, Claim::AnyStanza)
MAVREL_LISTENER_CTOR(ZolviGameShowResultListenerTask, kShowResult)
MAVREL_LISTENER_CTOR(ZolviGameSideShowResultListenerTask, kSideResult)
#undef MAVREL_LISTENER_CTOR
#undef MAVREL_LISTENER_CTOR_CLAIM

void TrinkamBootListenerTask::ParsePush(const XmlElement& push) {
    // No null check is needed as long as the base class passes on just the pushes that hold the
    // claimed query; the other ParsePush methods here rest on the same condition.
    const XmlElement& q = *push.FirstNamed(kBoot.query);
    FireTaskEvent(
        this, OnBootReceived,
        GenericEventArgs4<std::string, std::string, std::string, std::vector<std::string>>(
            T::SenderBare(push), std::string(T::ChildText(q, QN_BOOT_DEALER)),
            std::string(T::ChildText(q, QN_BOOT_VALUE)), AllTexts(q, QN_BOOT_PLAYER)));
}

void TrinkamDistributeCardsListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& q = *push.FirstNamed(kDeal.query);
    // The count stays text, so nothing here rejects a value that is not a number.
    FireTaskEvent(this, OnDistributeCardsReceived,
                  GenericEventArgs2<std::string, std::string>(T::SenderBare(push),
                                                              TextOr(q, QN_DEAL_COUNT, "0")));
}

void HandCardsReceivedListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& q = *push.FirstNamed(kHand.query);
    // The values are given by position: table, wild card, floor card, hand. The first three are
    // all strings, so swapping two of them would compile and go unnoticed.
    HandCardsInfoStruct hand{T::SenderBare(push), std::string(T::ChildText(q, QN_HAND_WILD)),
                             std::string(T::ChildText(q, QN_HAND_FLOOR)),
                             AllTexts(q, QN_HAND_CARD)};
    FireTaskEvent(this, OnTrinkamHandCardsReceived,
                  GenericEventArgs1<HandCardsInfoStruct>(std::move(hand)));
}

void TrinkamCardsSeenListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& q = *push.FirstNamed(kSeen.query);
    // A limit that is left out becomes 0, which the receiver cannot tell from a limit sent as 0.
    const std::int32_t min = Number32OrZero(q, QN_SEEN_MIN);
    const std::int32_t max = Number32OrZero(q, QN_SEEN_MAX);
    const std::int32_t inc = Number32OrZero(q, QN_SEEN_INC);
    // A side show may be asked whenever a show may.
    ShowSideShowState state = ShowSideShowState::NO_BUTTON;
    // The presence of the element decides, not its text. The order of the tests matters: a push
    // with both elements must give SIDESHOW_BUTTON, and testing for the show first would hide the
    // side show.
    if (T::HasChild(q, QN_SEEN_SIDESHOW))
        state = ShowSideShowState::SIDESHOW_BUTTON;
    else if (T::HasChild(q, QN_SEEN_SHOW))
        state = ShowSideShowState::SHOW_BUTTON;
    // The event's order is minimum, increment, maximum, unlike the order of the reads above. A
    // push with minimum 10, maximum 80 and increment 20 is raised as 10, 20, 80; the three share
    // one type, so the compiler would not catch a swap.
    FireTaskEvent(this, OnCardsSeenReceived,
                  GenericEventArgs7<std::string, std::string, std::vector<std::string>,
                                    std::int32_t, std::int32_t, std::int32_t, ShowSideShowState>(
                      T::SenderBare(push), std::string(T::ChildText(q, QN_SEEN_PLAYER)),
                      AllTexts(q, QN_SEEN_CARD), min, inc, max, state));
}

void TrinkamShowListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& q = *push.FirstNamed(kShow.query);
    // Here the asked player comes before the asking one, while the reply to a show below puts
    // "fromplayer" first. All four values are strings, so receivers must go by position.
    FireTaskEvent(
        this, OnShowReceived,
        GenericEventArgs4<std::string, std::string, std::string, std::string>(
            T::SenderBare(push), std::string(T::ChildText(q, QN_SHOW_TO)),
            std::string(T::ChildText(q, QN_SHOW_FROM)), std::string(T::ChildText(q, QN_SHOW_BET))));
}

void TrinkamShowReplyListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& q = *push.FirstNamed(kShowReply.query);
    // The answer is the mere presence of "yes": whatever text it holds, it counts as true, and a
    // push without it counts as false.
    FireTaskEvent(
        this, OnShowReplyReceived,
        GenericEventArgs4<std::string, std::string, std::string, bool>(
            T::SenderBare(push), std::string(T::ChildText(q, QN_SHOW_REPLY_FROM)),
            std::string(T::ChildText(q, QN_SHOW_REPLY_TO)), T::HasChild(q, QN_SHOW_REPLY_YES)));
}

void TrinkamSideShowListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& q = *push.FirstNamed(kSide.query);
    // The push gives a duration and the event a point in time. With the clock at 1000000 and a
    // time-out of 15000 the deadline is 1015000. The presence test keeps 0 free to mean no
    // deadline: a time-out sent as 0 gives the current time instead.
    const std::int64_t deadline =
        T::HasChild(q, QN_SIDE_TIMEOUT)
            ? TimeParser::getCurrentTime() + NumberOrZero(q, QN_SIDE_TIMEOUT)
            : 0;
    FireTaskEvent(
        this, OnSideShowReceived,
        GenericEventArgs5<std::string, std::string, std::string, std::string, std::int64_t>(
            T::SenderBare(push), std::string(T::ChildText(q, QN_SIDE_TO)),
            std::string(T::ChildText(q, QN_SIDE_FROM)), TextOr(q, QN_SIDE_BET, "0"), deadline));
}

void TrinkamSideShowReplyListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& q = *push.FirstNamed(kSideReply.query);
    // "toplayer" comes first here, the reverse of the reply to a plain show.
    FireTaskEvent(
        this, OnSideShowReplyReceived,
        GenericEventArgs4<std::string, std::string, std::string, bool>(
            T::SenderBare(push), std::string(T::ChildText(q, QN_SIDE_REPLY_TO)),
            std::string(T::ChildText(q, QN_SIDE_REPLY_FROM)), T::HasChild(q, QN_SIDE_REPLY_YES)));
}

void PayPerEventListenerTask::ParsePush(const XmlElement& push) {
    // This listener claims any kind of stanza, and its event carries the event id alone, without
    // the sender.
    const XmlElement& q = *push.FirstNamed(kPay.query);
    FireTaskEvent(this, OnPayPerEventReceived,
                  GenericEventArgs1<std::string>(std::string(T::ChildText(q, QN_PAY_EVENT))));
}

void ZolviGameShowResultListenerTask::ParsePush(const XmlElement& push) {
    FireTaskEvent(this, OnShowResultReceived,
                  GenericEventArgs1<ZolviGameResultStruct>(ReadResult(push, kShowResult, false)));
}

void ZolviGameSideShowResultListenerTask::ParsePush(const XmlElement& push) {
    // The flag is what sets this apart from the plain show result: the cards held before are read
    // as well.
    FireTaskEvent(this, OnSideShowResultReceived,
                  GenericEventArgs1<ZolviGameResultStruct>(ReadResult(push, kSideResult, true)));
}

}  // namespace mavrel
