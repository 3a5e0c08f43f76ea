/*
 * Listens for pushes whose query lies in the arena-changed namespace and raises each one as an
 * ArenaChangedStruct. ParsePush fills the record from two children of the query and hands it to
 * the event by move.
 */
#include "protocol/meta/ArenaChangedListnerTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = ArenaChangedListnerTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_ARENAID{true, kNs, "arenaid"};
const QName QN_MESSAGE{true, kNs, "message"};
}  // namespace

ArenaChangedListnerTask::ArenaChangedListnerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {}

void ArenaChangedListnerTask::ParsePush(const XmlElement& push) {
    // Dereferenced without a check: ParsePush relies on being given only pushes that hold the
    // query named in the base constructor.
    const XmlElement& query = *push.FirstNamed(QN_QUERY);
    ArenaChangedStruct changed;
    changed.newArenaId = ProtocolText::LenientInt32(ProtocolText::ChildText(query, QN_ARENAID));
    changed.messageToShow = ProtocolText::ChildText(query, QN_MESSAGE);
    OnPlayerArenaChangedReceived.Raise(this,
                                       GenericEventArgs1<ArenaChangedStruct>(std::move(changed)));
}

}  // namespace mavrel
