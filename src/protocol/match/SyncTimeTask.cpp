/*
 * Sends a clock text to the table and hands back the text that the table returns. The time is
 * neither parsed nor kept here, so a caller who wants to measure the delay must remember what was
 * sent.
 */
#include "protocol/match/SyncTimeTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = SyncTimeTask::kNamespace;
const QName QN_TIMESYNC{true, kNs, "timesync"};
}  // namespace

XmppReturnStatus SyncTimeTask::sendSyncTime(const Jid& server, const std::string& time) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    // Logged after the check, so refused calls leave no line.
    Log::Info("sendSyncTime " + server.Str());
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, QN_TIMESYNC, time);
    return BuildQuery("set", server, "SyncTimeTask", std::move(query));
}

void SyncTimeTask::ParseResult(const XmlElement&, const XmlElement& query) {
    // This is the reply's text, not a copy of the request's.
    FireSyncTimeSuccess(std::string(ProtocolText::ChildText(query, QN_TIMESYNC)));
}

void SyncTimeTask::FireSyncTimeSuccess(const std::string& time) {
    FireTaskEvent(this, OnSyncTimeSuccess, GenericEventArgs1<std::string>(time));
}

void SyncTimeTask::FireSyncTimeError(const std::string& text) {
    FireTaskEvent(this, OnSyncTimeError, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
