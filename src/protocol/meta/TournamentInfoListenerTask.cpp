/*
 * Reads a tournament table push into a TournamentInfoStruct and raises it as one event. The delay
 * is parsed as a number and turned into an end time on the local clock; the limits and the message
 * stay texts.
 */
#include "protocol/meta/TournamentInfoListenerTask.h"

#include "core/format/TimeParser.h"
#include "protocol/meta/MetaText.h"
#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = TournamentInfoListenerTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_MESSAGE{true, kNs, "message"};
const QName QN_TIMEOUT{true, kNs, "timeout"};
const QName QN_BOOTVALUE{true, kNs, "bootvalue"};
const QName QN_MAX_BLINDS{true, kNs, "max_blinds"};
const QName QN_MAX_CHAAL{true, kNs, "max_chaal"};
const QName QN_POT_LIMIT{true, kNs, "pot_limit"};
}  // namespace

TournamentInfoListenerTask::TournamentInfoListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void TournamentInfoListenerTask::ParsePush(const XmlElement& push) {
    // Relies on the push having been claimed by QN_QUERY, as the result is not checked.
    const XmlElement& query = *push.FirstNamed(QN_QUERY);
    TournamentInfoStruct info;
    // The table is known by the stanza's sender; the query is not asked for it.
    info.m_tableId = push.Attr(XmppConstants::QN_FROM);
    CopyIfPresent(query, QN_MESSAGE, info.m_message);
    if (const XmlElement* timeout = query.FirstNamed(QN_TIMEOUT))
        info.m_delay = ProtocolText::StrictInt64(timeout->BodyText());
    // Must follow the parsing of the delay. A delay of 30000 at clock 1000000 ends at 1030000;
    // without a timeout child the delay is 0 and the end is the present moment.
    info.m_timeout = info.m_delay + TimeParser::getCurrentTime();
    CopyIfPresent(query, QN_BOOTVALUE, info.m_bootValue);
    CopyIfPresent(query, QN_MAX_BLINDS, info.m_max_blinds);
    CopyIfPresent(query, QN_MAX_CHAAL, info.m_max_chaal);
    CopyIfPresent(query, QN_POT_LIMIT, info.m_pot_limit);
    OnTournamentUpdateInfoReceived.Raise(this,
                                         GenericEventArgs1<TournamentInfoStruct>(std::move(info)));
}

}  // namespace mavrel
