/*
 * Reads five kinds of table push into records or plain values and raises one event for each push
 * it accepts. Every listener names its query element to the base class, and its ParsePush reads
 * the children and fires. Both turn listeners share ReadTurn, which takes the names of their own
 * namespace and a flag for the longer form. Nothing from a push is stored in the tasks, so an
 * event carries what its own push said, with defaults elsewhere.
 */
#include "protocol/match/TablePushListeners.h"

#include "core/format/TimeParser.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
using Text = ProtocolText;

const QName QN_LEADER_QUERY{true, LeaderPlayerListenerTask::kNamespace, "query"};
const QName QN_LEADER_PLAYER{true, LeaderPlayerListenerTask::kNamespace, "player"};

// The names of both turn pushes, in their namespace.
struct TurnNames {
    explicit TurnNames(std::string_view ns)
        : query(true, ns, "query"),
          player(true, ns, "player"),
          playerindex(true, ns, "playerindex"),
          timeout(true, ns, "timeout"),
          chaalmin(true, ns, "chaalmin"),
          chaalmax(true, ns, "chaalmax"),
          chaalinc(true, ns, "chaalinc"),
          show(true, ns, "show"),
          previousplayer(true, ns, "previousplayer"),
          sideshow(true, ns, "sideshow"),
          betshow(true, ns, "betshow"),
          dealermoney(true, ns, "dealermoney"),
          needchips(true, ns, "needchips"),
          getchips(true, ns, "getchips"),
          message(true, ns, "message"),
          show_not_your_turn_message(true, ns, "show_not_your_turn_message"),
          messagestr(true, ns, "messagestr"),
          default_(true, ns, "default") {}
    QName query, player, playerindex, timeout, chaalmin, chaalmax, chaalinc, show, previousplayer,
        sideshow, betshow, dealermoney, needchips, getchips, message, show_not_your_turn_message,
        messagestr, default_;
};
// Built on the first call and kept from then on. The listener's constructor needs the query name,
// and a function-local static is ready whenever that constructor runs, whatever the order in which
// globals are set up.
const TurnNames& Turn() {
    static const TurnNames names(PlayerTurnListenerTask::kNamespace);
    return names;
}
const TurnNames& TurnUpdate() {
    static const TurnNames names(PlayerTurnUpdateListenerTask::kNamespace);
    return names;
}

// An absent child leaves the field as it was; a present but empty one sets it to "".
void TextIfPresent(const XmlElement& q, const QName& name, std::string& field) {
    if (const XmlElement* e = q.FirstNamed(name))
        field = e->BodyText();
}
// A number that is not one makes the push unreadable.
void IntIfPresent(const XmlElement& q, const QName& name, std::int32_t& field) {
    if (const XmlElement* e = q.FirstNamed(name))
        field = Text::StrictInt32(e->BodyText());
}

// What both turn pushes share; `full` adds the bet limits, the show and
// side-show buttons and the footer.
ZolviGamePlayerTurnStruct ReadTurn(const XmlElement& push, const TurnNames& n, bool full) {
    const XmlElement& q = *push.FirstNamed(n.query);
    ZolviGamePlayerTurnStruct turn;
    turn.m_chipsState = ChipsState::NO_CHIPS;
    turn.m_tableId = Text::SenderBare(push);
    TextIfPresent(q, n.player, turn.m_player);
    TextIfPresent(q, n.playerindex, turn.m_index);
    // A missing or empty timeout leaves both times at the record's defaults. Otherwise the end is
    // counted from getCurrentTime at the moment of reading, not from a time in the push: a start
    // of 1000 and a length of 30 give an end of 1030, so the length must be in the unit of
    // getCurrentTime.
    if (const XmlElement* t = q.FirstNamed(n.timeout); t != nullptr && !t->BodyText().empty()) {
        const std::int64_t length = Text::StrictInt64(t->BodyText());
        turn.m_timeoutStartTime = TimeParser::getCurrentTime();
        turn.m_timeoutEndTime = turn.m_timeoutStartTime + length;
    }
    if (full) {
        IntIfPresent(q, n.chaalmin, turn.m_minChaal);
        IntIfPresent(q, n.chaalmax, turn.m_maxChaal);
        IntIfPresent(q, n.chaalinc, turn.m_incChaal);
    }
    // One field holds the button, so the tests run from weakest to strongest and the last match
    // stays. With show and sideshow both present a full turn gives SIDESHOW_BUTTON; a betshow
    // beside them makes it BET_SHOW_BUTTON.
    turn.m_showSideShowState = ShowSideShowState::NO_BUTTON;
    if (full && Text::HasChild(q, n.show))
        turn.m_showSideShowState = ShowSideShowState::SHOW_BUTTON;
    TextIfPresent(q, n.previousplayer, turn.m_previousPlayer);
    if (full && Text::HasChild(q, n.sideshow))
        turn.m_showSideShowState = ShowSideShowState::SIDESHOW_BUTTON;
    if (Text::HasChild(q, n.betshow))
        turn.m_showSideShowState = ShowSideShowState::BET_SHOW_BUTTON;
    IntIfPresent(q, n.dealermoney, turn.m_dealerMoney);
    // With needchips and getchips both present, getchips replaces the state and the text together,
    // so m_chipsInfo belongs to the state that is set.
    if (const XmlElement* need = q.FirstNamed(n.needchips)) {
        turn.m_chipsState = ChipsState::NEED_CHIPS;
        turn.m_chipsInfo = need->BodyText();
    }
    if (const XmlElement* get = q.FirstNamed(n.getchips)) {
        turn.m_chipsState = ChipsState::GET_CHIPS;
        turn.m_chipsInfo = get->BodyText();
    }
    if (const XmlElement* message = full ? q.FirstNamed(n.message) : nullptr) {
        // The footer is taken only when this marker element is there, and its text and default
        // flag are looked for inside message, not in the query. Without the marker a messagestr is
        // ignored.
        if (message->FirstNamed(n.show_not_your_turn_message) != nullptr) {
            TextIfPresent(*message, n.messagestr, turn.footerMsg);
            turn.isMsgDefault = Text::HasChild(*message, n.default_);
        }
    }
    return turn;
}

constexpr std::string_view kMoneyNs = MoneyDistributionListenerTask::kNamespace;
const QName QN_MONEY_QUERY{true, kMoneyNs, "query"};
const QName QN_SEAT{true, kMoneyNs, "seat"};
const QName QN_AMOUNT{true, kMoneyNs, "amount"};
const QName QN_CARD{true, kMoneyNs, "card"};
const QName QN_INFO{true, kMoneyNs, "info"};
const QName QN_KICKER{true, kMoneyNs, "kicker"};
const QName QA_HAND{true, "", "hand"};

// Appends in document order and keeps empty and repeated texts, so positions in the list match the
// elements.
void Texts(const XmlElement& parent, const QName& name, std::vector<std::string>& out) {
    for (const XmlElement* e = parent.FirstNamed(name); e; e = e->NextNamed(name))
        out.emplace_back(e->BodyText());
}

constexpr std::string_view kGiftNs = ReceiveGiftItemListenerTask::kNamespace;
const QName QN_GIFT_QUERY{true, kGiftNs, "query"};
const QName QN_FROM_ID{true, kGiftNs, "from_id"};
const QName QN_TO_ID{true, kGiftNs, "to_id"};
const QName QN_INDEX{true, kGiftNs, "index"};
}  // namespace

LeaderPlayerListenerTask::LeaderPlayerListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_LEADER_QUERY, Claim::AnyType, Ack::OnStep,
                           ParseWhen::OnClaim) {}

void LeaderPlayerListenerTask::ParsePush(const XmlElement& push) {
    FireLeaderPlayerReceived(
        Text::SenderBare(push),
        std::string(getValueFromPacket(QN_LEADER_PLAYER, *push.FirstNamed(QN_LEADER_QUERY))));
}

// Virtual, so a derived task can take the two values before the event or in place of it.
void LeaderPlayerListenerTask::FireLeaderPlayerReceived(const std::string& table,
                                                        const std::string& player) {
    FireTaskEvent(this, OnLeaderPlayerReceived,
                  GenericEventArgs2<std::string, std::string>(table, player));
}

PlayerTurnListenerTask::PlayerTurnListenerTask(Task* parent)
    : ProtocolListenerTask(parent, Turn().query, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void PlayerTurnListenerTask::ParsePush(const XmlElement& push) {
    FirePlayerTurnReceived(ReadTurn(push, Turn(), true));
}

void PlayerTurnListenerTask::FirePlayerTurnReceived(const ZolviGamePlayerTurnStruct& turn) {
    FireTaskEvent(this, OnPlayerTurnReceived, GenericEventArgs1<ZolviGamePlayerTurnStruct>(turn));
}

PlayerTurnUpdateListenerTask::PlayerTurnUpdateListenerTask(Task* parent)
    : ProtocolListenerTask(parent, TurnUpdate().query, Claim::AnyType, Ack::OnStep,
                           ParseWhen::OnClaim) {}

void PlayerTurnUpdateListenerTask::ParsePush(const XmlElement& push) {
    // The short form: the bet limits and the footer in this record are its defaults, not values
    // the server sent, so they say nothing about those of the last full turn.
    FirePlayerTurnUpdateReceived(ReadTurn(push, TurnUpdate(), false));
}

void PlayerTurnUpdateListenerTask::FirePlayerTurnUpdateReceived(
    const ZolviGamePlayerTurnStruct& turn) {
    FireTaskEvent(this, OnPlayerTurnUpdateReceived,
                  GenericEventArgs1<ZolviGamePlayerTurnStruct>(turn));
}

MoneyDistributionListenerTask::MoneyDistributionListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_MONEY_QUERY, Claim::AnyType, Ack::OnStep,
                           ParseWhen::OnClaim) {}

void MoneyDistributionListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& q = *push.FirstNamed(QN_MONEY_QUERY);
    MoneyDistributionStruct money;
    money.m_tableId = Text::SenderBare(push);
    // Seats keep the order of the push, and one without an amount is still added, with "" for it.
    for (const XmlElement* s = q.FirstNamed(QN_SEAT); s; s = s->NextNamed(QN_SEAT)) {
        WinningPlayersStruct seat;
        seat.m_wonamount = Text::ChildText(*s, QN_AMOUNT);
        Texts(*s, QN_CARD, seat.m_cards);
        // Cards inside info go to a list of their own, apart from the seat's cards. A seat without
        // info keeps the default winning info.
        if (const XmlElement* info = s->FirstNamed(QN_INFO)) {
            if (info->HasAttr(QA_HAND))
                seat.m_winningInfoStruct.m_handInfo = info->Attr(QA_HAND);
            Texts(*info, QN_CARD, seat.m_winningInfoStruct.m_cards);
            Texts(*info, QN_KICKER, seat.m_winningInfoStruct.m_kickers);
        }
        money.m_seats.push_back(std::move(seat));
    }
    FireMoneyDistributionReceived(money);
}

void MoneyDistributionListenerTask::FireMoneyDistributionReceived(
    const MoneyDistributionStruct& money) {
    FireTaskEvent(this, OnMoneyDistributionReceived,
                  GenericEventArgs1<MoneyDistributionStruct>(money));
}

// Claims with SetOnly, where the other four listeners here use AnyType.
ReceiveGiftItemListenerTask::ReceiveGiftItemListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_GIFT_QUERY, Claim::SetOnly, Ack::OnStep, ParseWhen::OnClaim) {
}

void ReceiveGiftItemListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& q = *push.FirstNamed(QN_GIFT_QUERY);
    const XmlElement* index = q.FirstNamed(QN_INDEX);
    if (index == nullptr)
        return;
    // An unreadable index is ignored without a word.
    std::int32_t gift = 0;
    // A readable 0 is a valid index and raises the event; the starting 0 is not sent for a failed
    // reading, as the catch returns.
    try {
        gift = Text::StrictInt32(index->BodyText());
    } catch (const ProtocolParseError&) {
        return;
    }
    FireTaskEvent(this, OnRecvGiftItemSuccess,
                  GenericEventArgs3<std::string, std::string, std::int32_t>(
                      std::string(Text::ChildText(q, QN_FROM_ID)),
                      std::string(Text::ChildText(q, QN_TO_ID)), gift));
}

}  // namespace mavrel
