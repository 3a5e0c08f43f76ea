#include "protocol/match/TableChoiceTasks.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
using T = ProtocolText;

const QName QN_SWITCH_QUERY{true, SwitchTableTask::kNamespace, "query"};
const QName QN_SWITCH_ERROR{true, SwitchTableTask::kNamespace, "error"};

const QName QN_CANCEL_QUERY{true, CancelMatchMakingTask::kNamespace, "query"};
const QName QN_CANCEL_ERROR{true, CancelMatchMakingTask::kNamespace, "error"};

const QName QN_JOIN_QUERY{true, JoinVariationTableTask::kNamespace, "query"};
const QName QN_JOIN_VERSION{true, JoinVariationTableTask::kNamespace, "version"};
const QName QN_JOIN_PLATFORM{true, JoinVariationTableTask::kNamespace, "platform"};
const QName QN_JOIN_BUY_CHIPS{true, JoinVariationTableTask::kNamespace, "buy_chips"};
const QName QN_JOIN_ERROR{true, JoinVariationTableTask::kNamespace, "error"};

const QName QN_LIST_QUERY{true, GetVariationModesTask::kNamespace, "query"};
const QName QN_LIST_VERSION{true, GetVariationModesTask::kNamespace, "version"};
const QName QN_LIST_VARIATION{true, GetVariationModesTask::kNamespace, "variation"};
const QName QN_LIST_NAME{true, GetVariationModesTask::kNamespace, "name"};
const QName QN_LIST_DOCUMENT{true, GetVariationModesTask::kNamespace, "document"};
const QName QN_LIST_ERROR{true, GetVariationModesTask::kNamespace, "error"};

const QName QN_SELECT_QUERY{true, VariationModeSelectionTask::kNamespace, "query"};
const QName QN_SELECT_NAME{true, VariationModeSelectionTask::kNamespace, "selectedvariation"};
const QName QN_SELECT_PLATFORM{true, VariationModeSelectionTask::kNamespace, "platform"};
const QName QN_SELECT_VERSION{true, VariationModeSelectionTask::kNamespace, "version"};
const QName QN_SELECT_ERROR{true, VariationModeSelectionTask::kNamespace, "error"};

const QName QN_PUSH_QUERY{true, VariationModeSelectionListenerTask::kNamespace, "query"};
const QName QN_PUSH_NAME{true, VariationModeSelectionListenerTask::kNamespace, "selectedvariation"};
const QName QN_PUSH_JOKER{true, VariationModeSelectionListenerTask::kNamespace, "joker"};

using Text = GenericEventArgs1<std::string>;
}  // namespace

XmppReturnStatus SwitchTableTask::switchTable(const Jid& tableId) {
    if (tableId.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    return Build("get", tableId, NextId("SwitchTableTask", next_id), T::MakeQuery(QN_SWITCH_QUERY));
}

void SwitchTableTask::ParseReply(const XmlElement& reply) {
    if (!T::IsResult(reply))
        FireTaskEvent(this, OnSwichTableError, Text(ErrorText(reply, QN_SWITCH_ERROR, "")));
}

void SwitchTableTask::OnParseFailure() {
    FireTaskEvent(this, OnSwichTableError, Text(""));
}

void SwitchTableTask::OnTimedOut() {
    FireTaskEvent(this, OnSwichTableError, Text("Switch table task timeout"));
}

XmppReturnStatus CancelMatchMakingTask::LeaveTable(const std::string& tableId) {
    if (!CanBuild())
        return XMPP_RETURN_BADSTATE;
    const Jid table(tableId);
    if (table.IsEmpty())
        return XMPP_RETURN_BADARGUMENT;
    return Build("set", table, NextId("CancelMatchMakingTask", next_id),
                 T::MakeQuery(QN_CANCEL_QUERY));
}

void CancelMatchMakingTask::ParseReply(const XmlElement& reply) {
    if (!T::IsResult(reply)) {
        FireTaskEvent(this, OnCancelMatchMakingError,
                      Text(ErrorText(reply, QN_CANCEL_ERROR, kDefaultError)));
    } else if (T::HasChild(reply, QN_CANCEL_QUERY)) {
        FireTaskEvent(this, OnCancelMatchMakingSuccess, Text(T::SenderBare(reply)));
    }
}

void CancelMatchMakingTask::OnParseFailure() {
    FireTaskEvent(this, OnCancelMatchMakingError, Text(std::string(kDefaultError)));
}

XmppReturnStatus JoinVariationTableTask::joinVariationTable(const Jid& server,
                                                            const std::string& platform,
                                                            const std::string& version) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = T::MakeQuery(QN_JOIN_QUERY);
    T::AddTextChild(*query, QN_JOIN_VERSION, version);
    T::AddTextChild(*query, QN_JOIN_PLATFORM, platform);
    return Build("set", server, NextId("JoinVariationTableTask", next_id), std::move(query));
}

void JoinVariationTableTask::ParseReply(const XmlElement& reply) {
    if (T::IsResult(reply)) {
        FireTaskEvent(this, OnJoinVariationTableSuccess, EventArgs());
        return;
    }
    const XmlElement* query = reply.FirstNamed(QN_JOIN_QUERY);
    FireTaskEvent(this, OnJoinVariationTableError,
                  GenericEventArgs2<std::string, bool>(
                      ErrorText(reply, QN_JOIN_ERROR, ""),
                      query != nullptr && T::HasChild(*query, QN_JOIN_BUY_CHIPS)));
}

void JoinVariationTableTask::OnParseFailure() {
    FireTaskEvent(this, OnJoinVariationTableError, GenericEventArgs2<std::string, bool>("", false));
}

void JoinVariationTableTask::OnTimedOut() {
    FireTaskEvent(this, OnJoinVariationTableError,
                  GenericEventArgs2<std::string, bool>("JoinVariationTable task timeout", false));
}

XmppReturnStatus GetVariationModesTask::getVariationList(const Jid& server,
                                                         const std::string& version) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = T::MakeQuery(QN_LIST_QUERY);
    query->AddElement(T::MakeQuery(QN_LIST_VERSION))->SetBodyText(version);
    return Build("set", server, NextId("GetVariationModesTask", next_id), std::move(query));
}

void GetVariationModesTask::ParseReply(const XmlElement& reply) {
    if (!T::IsResult(reply)) {
        FireTaskEvent(this, OnGetVariationModeError, Text(ErrorText(reply, QN_LIST_ERROR, "")));
        return;
    }
    const XmlElement* query = reply.FirstNamed(QN_LIST_QUERY);
    if (query == nullptr)
        return;
    std::vector<Variation> list;
    for (const XmlElement* v = query->FirstNamed(QN_LIST_VARIATION); v != nullptr;
         v = v->NextNamed(QN_LIST_VARIATION)) {
        list.push_back({std::string(T::ChildText(*v, QN_LIST_DOCUMENT)),
                        std::string(T::ChildText(*v, QN_LIST_NAME))});
    }
    FireTaskEvent(this, OnGetVariationModeSuccess,
                  GenericEventArgs1<std::vector<Variation>>(std::move(list)));
}

void GetVariationModesTask::OnParseFailure() {
    FireTaskEvent(this, OnGetVariationModeError, Text(""));
}

void GetVariationModesTask::OnTimedOut() {
    FireTaskEvent(this, OnGetVariationModeError, Text("GetVariationModes task timeout"));
}

XmppReturnStatus VariationModeSelectionTask::requestSelectedVariation(
    const std::string& tableId, const std::string& variationName, const std::string& platform,
    const std::string& version) {
    const Jid table(tableId);
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = T::MakeQuery(QN_SELECT_QUERY);
    T::AddTextChild(*query, QN_SELECT_NAME, variationName);
    T::AddTextChild(*query, QN_SELECT_PLATFORM, platform);
    T::AddTextChild(*query, QN_SELECT_VERSION, version);
    return Build("set", table, NextId("VariationModeSelectionTask", next_id), std::move(query));
}

void VariationModeSelectionTask::ParseReply(const XmlElement& reply) {
    if (T::IsResult(reply))
        FireTaskEvent(this, OnVariationModeSelectionSuccess, Text(T::SenderBare(reply)));
    else
        FireTaskEvent(this, OnVariationModeSelectionError,
                      Text(ErrorText(reply, QN_SELECT_ERROR, "")));
}

void VariationModeSelectionTask::OnParseFailure() {
    FireTaskEvent(this, OnVariationModeSelectionError, Text(""));
}

void VariationModeSelectionTask::OnTimedOut() {
    FireTaskEvent(this, OnVariationModeSelectionError, Text("VariationModeSelection task timeout"));
}

VariationModeSelectionListenerTask::VariationModeSelectionListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_PUSH_QUERY, Claim::AnyType, Ack::Always, ParseWhen::OnClaim) {
}

void VariationModeSelectionListenerTask::ParsePush(const XmlElement& push) {
    const XmlElement& query = *push.FirstNamed(QN_PUSH_QUERY);
    SelectedVariation chosen;
    chosen.m_tableId = T::SenderBare(push);
    chosen.m_variationName = T::ChildText(query, QN_PUSH_NAME);
    if (VariationKey(chosen.m_variationName) == "joker")
        chosen.m_wildCard = T::ChildText(query, QN_PUSH_JOKER);
    FireTaskEvent(this, OnVariationModeSelectionReceived,
                  GenericEventArgs1<SelectedVariation>(std::move(chosen)));
}

}  // namespace mavrel
