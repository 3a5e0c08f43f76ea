/*
 * Carries the exchanges around picking a table and its variation: five requests and one listener
 * for the choice the table announces. A request checks its address and its own state before
 * building anything, fills a fresh query and hands it to BuildQuery. The outcome returns through
 * an override and leaves as an event. Joining and selecting succeed on a result without a query,
 * while the list of variations is read from the query of its reply.
 */
#include "protocol/match/TableChoiceTasks.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
using T = ProtocolText;

// Names such as version and platform recur below, but a name matches only within its namespace, so
// each request needs its own set.
const QName QN_JOIN_VERSION{true, JoinVariationTableTask::kNamespace, "version"};
const QName QN_JOIN_PLATFORM{true, JoinVariationTableTask::kNamespace, "platform"};

const QName QN_LIST_VERSION{true, GetVariationModesTask::kNamespace, "version"};
const QName QN_LIST_VARIATION{true, GetVariationModesTask::kNamespace, "variation"};
const QName QN_LIST_NAME{true, GetVariationModesTask::kNamespace, "name"};
const QName QN_LIST_DOCUMENT{true, GetVariationModesTask::kNamespace, "document"};

const QName QN_SELECT_NAME{true, VariationModeSelectionTask::kNamespace, "selectedvariation"};
const QName QN_SELECT_PLATFORM{true, VariationModeSelectionTask::kNamespace, "platform"};
const QName QN_SELECT_VERSION{true, VariationModeSelectionTask::kNamespace, "version"};

const QName QN_PUSH_QUERY{true, VariationModeSelectionListenerTask::kNamespace, "query"};
const QName QN_PUSH_NAME{true, VariationModeSelectionListenerTask::kNamespace, "selectedvariation"};
const QName QN_PUSH_JOKER{true, VariationModeSelectionListenerTask::kNamespace, "joker"};

using Text = GenericEventArgs1<std::string>;
}  // namespace

XmppReturnStatus SwitchTableTask::switchTable(const Jid& tableId) {
    if (tableId.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    // The query goes out empty; its namespace and the address say all there is to say.
    return BuildQuery("get", tableId, "SwitchTableTask", NewQuery());
}

void SwitchTableTask::FireError(const std::string& text) {
    FireTaskEvent(this, OnSwichTableError, Text(text));
}

XmppReturnStatus CancelMatchMakingTask::LeaveTable(const std::string& tableId) {
    // State is tested before the address, so a task already started returns BADSTATE even for an
    // empty id. An empty address has its own code here, where the other requests return BADSTATE
    // for both cases.
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    const Jid table(tableId);
    if (table.IsEmpty())
        return XMPP_RETURN_BADARGUMENT;
    return BuildQuery("set", table, "CancelMatchMakingTask", NewQuery());
}

void CancelMatchMakingTask::ParseResult(const XmlElement& reply, const XmlElement&) {
    // The table is named by the reply's sender, as the task keeps no copy of the requested id.
    FireTaskEvent(this, OnCancelMatchMakingSuccess, Text(T::SenderBare(reply)));
}

void CancelMatchMakingTask::FireError(const std::string& text) {
    FireTaskEvent(this, OnCancelMatchMakingError, Text(text));
}

XmppReturnStatus JoinVariationTableTask::joinVariationTable(const Jid& server,
                                                            const std::string& platform,
                                                            const std::string& version) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    T::AddTextChild(*query, QN_JOIN_VERSION, version);
    T::AddTextChild(*query, QN_JOIN_PLATFORM, platform);
    return BuildQuery("set", server, "JoinVariationTableTask", std::move(query));
}

// A bare result is enough for success, and the event carries no data.
void JoinVariationTableTask::OnResultWithoutQuery(const XmlElement&) {
    FireTaskEvent(this, OnJoinVariationTableSuccess, EventArgs());
}

// Handled apart from FireError because the reply is still at hand here: a buy_chips element in its
// query sets the flag that goes out beside the error text.
void JoinVariationTableTask::OnErrorReply(const XmlElement& reply) {
    FireTaskEvent(
        this, OnJoinVariationTableError,
        GenericEventArgs2<std::string, bool>(ErrorText(reply), QueryHas(reply, "buy_chips")));
}

void JoinVariationTableTask::FireError(const std::string& text) {
    // With no reply to inspect, the flag is false, so handlers see a plain failure.
    FireTaskEvent(this, OnJoinVariationTableError,
                  GenericEventArgs2<std::string, bool>(text, false));
}

XmppReturnStatus GetVariationModesTask::getVariationList(const Jid& server,
                                                         const std::string& version) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    query->AddElement(T::MakeQuery(QN_LIST_VERSION))->SetBodyText(version);
    return BuildQuery("set", server, "GetVariationModesTask", std::move(query));
}

void GetVariationModesTask::ParseResult(const XmlElement&, const XmlElement& query) {
    std::vector<Variation> list;
    // Walks the variation siblings in document order, and the list keeps that order. A reply with
    // no variations still counts as success and gives an empty list.
    for (const XmlElement* v = query.FirstNamed(QN_LIST_VARIATION); v != nullptr;
         v = v->NextNamed(QN_LIST_VARIATION)) {
        // The document comes first and the name second, following the order of the record's
        // fields; swapping them would compile, since both are text.
        list.push_back({std::string(T::ChildText(*v, QN_LIST_DOCUMENT)),
                        std::string(T::ChildText(*v, QN_LIST_NAME))});
    }
    FireTaskEvent(this, OnGetVariationModeSuccess,
                  GenericEventArgs1<std::vector<Variation>>(std::move(list)));
}

void GetVariationModesTask::FireError(const std::string& text) {
    FireTaskEvent(this, OnGetVariationModeError, Text(text));
}

XmppReturnStatus VariationModeSelectionTask::requestSelectedVariation(
    const std::string& tableId, const std::string& variationName, const std::string& platform,
    const std::string& version) {
    // The id arrives as text and is turned into an address first, so the emptiness test applies to
    // the address that will be used.
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    T::AddTextChild(*query, QN_SELECT_NAME, variationName);
    T::AddTextChild(*query, QN_SELECT_PLATFORM, platform);
    T::AddTextChild(*query, QN_SELECT_VERSION, version);
    return BuildQuery("set", table, "VariationModeSelectionTask", std::move(query));
}

// The reply is not asked for the variation; the event gives just the bare address of the table
// that agreed.
void VariationModeSelectionTask::OnResultWithoutQuery(const XmlElement& reply) {
    FireTaskEvent(this, OnVariationModeSelectionSuccess, Text(T::SenderBare(reply)));
}

void VariationModeSelectionTask::FireError(const std::string& text) {
    FireTaskEvent(this, OnVariationModeSelectionError, Text(text));
}

VariationModeSelectionListenerTask::VariationModeSelectionListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_PUSH_QUERY, Claim::AnyType, Ack::OnStep, ParseWhen::OnClaim) {
}

void VariationModeSelectionListenerTask::ParsePush(const XmlElement& push) {
    // The query is dereferenced untested, so the push must hold one.
    const XmlElement& query = *push.FirstNamed(QN_PUSH_QUERY);
    SelectedVariation chosen;
    chosen.m_tableId = T::SenderBare(push);
    chosen.m_variationName = T::ChildText(query, QN_PUSH_NAME);
    // The joker element is read for the joker variation alone; for others the wild card keeps its
    // default even if the push has one. The comparison uses the key made from the name, while the
    // event carries the name as sent.
    if (VariationKey(chosen.m_variationName) == "joker")
        chosen.m_wildCard = T::ChildText(query, QN_PUSH_JOKER);
    FireTaskEvent(this, OnVariationModeSelectionReceived,
                  GenericEventArgs1<SelectedVariation>(std::move(chosen)));
}

}  // namespace mavrel
