/*
 * Turns a seat push into one of two events: a player left the table, or one seat has new state,
 * possibly with the notice that closes the table. The base class claims pushes by the query name
 * given in the constructor and hands them to ParsePush, which looks for a leave first and
 * otherwise fills a fresh SeatInfoStruct. Nothing is kept between pushes, so an update holds just
 * what its own push said.
 */
#include "protocol/match/TableUpdateListenerTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = TableUpdateListenerTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_SEAT{true, kNs, "seat"};
const QName QN_LEAVE{true, kNs, "leave"};
const QName QN_PLAYER{true, kNs, "player"};
const QName QN_NAME{true, kNs, "name"};
const QName QN_MONEY{true, kNs, "money"};
const QName QN_GEMS{true, kNs, "gems"};
const QName QN_RANK{true, kNs, "rank"};
const QName QN_LEVEL{true, kNs, "level"};
const QName QN_KILL{true, kNs, "kill"};
// Attributes without a prefix belong to no namespace in XML, so these two names must not use kNs.
const QName QA_INDEX{true, "", "index"};
const QName QA_EVENT{true, "", "event"};

// A missing child leaves the field at its default, while a child that is present but empty
// overwrites it.
void ReadText(const XmlElement& seat, const QName& name, std::string& field) {
    if (const XmlElement* e = seat.FirstNamed(name))
        field = e->BodyText();
}
}  // namespace

TableUpdateListenerTask::TableUpdateListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void TableUpdateListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& query = *push.FirstNamed(QN_QUERY);
    const std::string table = ProtocolText::SenderBare(push);
    // A leave ends the parse: a seat or kill element in the same push is not read.
    if (const XmlElement* leave = query.FirstNamed(QN_LEAVE)) {
        FireTableLeaveReceived(table, std::string(leave->BodyText()));
        return;
    }
    SeatInfoStruct update;
    if (const XmlElement* seat = query.FirstNamed(QN_SEAT)) {
        // A seat index that is not a whole number drops the update (logged).
        if (seat->HasAttr(QA_INDEX))
            update.m_index = ProtocolText::StrictInt32(seat->Attr(QA_INDEX));
        if (seat->HasAttr(QA_EVENT))
            update.m_event = seat->Attr(QA_EVENT);
        ReadText(*seat, QN_PLAYER, update.m_playerJid);
        ReadText(*seat, QN_NAME, update.m_playerName);
        ReadText(*seat, QN_MONEY, update.m_money);
        ReadText(*seat, QN_GEMS, update.m_gems);
        ReadText(*seat, QN_LEVEL, update.m_level);
        ReadText(*seat, QN_RANK, update.m_rank);
    }
    // The flag comes from the element's presence, so a kill without text still reports true. The
    // update is raised even without a seat element, with the seat fields at their defaults.
    const XmlElement* kill = query.FirstNamed(QN_KILL);
    if (kill != nullptr)
        update.m_killMessage = kill->BodyText();
    FireTableUpdateReceived(table, update, kill != nullptr);
}

void TableUpdateListenerTask::FireTableLeaveReceived(const std::string& table,
                                                     const std::string& player) {
    FireTaskEvent(this, OnTableLeaveReceived,
                  GenericEventArgs2<std::string, std::string>(table, player));
}

void TableUpdateListenerTask::FireTableUpdateReceived(const std::string& table,
                                                      const SeatInfoStruct& seat, bool killed) {
    FireTaskEvent(this, OnTableSeatUpdateReceived,
                  GenericEventArgs3<std::string, SeatInfoStruct, bool>(table, seat, killed));
}

}  // namespace mavrel
