#include "protocol/match/SyncTimeTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = SyncTimeTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_TIMESYNC{true, kNs, "timesync"};
const QName QN_ERROR{true, kNs, "error"};
}  // namespace

XmppReturnStatus SyncTimeTask::sendSyncTime(const Jid& server, const std::string& time) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    Log::Info("sendSyncTime " + server.Str());
    auto query = ProtocolText::MakeQuery(QN_QUERY);
    ProtocolText::AddTextChild(*query, QN_TIMESYNC, time);
    return Build("set", server, NextId("SyncTimeTask", next_id), std::move(query));
}

void SyncTimeTask::ParseReply(const XmlElement& reply) {
    if (!ProtocolText::IsResult(reply)) {
        FireSyncTimeError(ErrorText(reply, QN_ERROR, kDefaultError));
        return;
    }
    if (const XmlElement* query = reply.FirstNamed(QN_QUERY))
        FireSyncTimeSuccess(std::string(ProtocolText::ChildText(*query, QN_TIMESYNC)));
}

void SyncTimeTask::FireSyncTimeSuccess(const std::string& time) {
    FireTaskEvent(this, OnSyncTimeSuccess, GenericEventArgs1<std::string>(time));
}

void SyncTimeTask::FireSyncTimeError(const std::string& text) {
    FireTaskEvent(this, OnSyncTimeError, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
