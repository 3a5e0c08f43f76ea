/*
 * Uploads a batch of battle log text with its table id and reports whether the server went on to
 * process it. One empty element carries that flag both ways: its presence in the request asks for
 * processing, and its presence in the reply confirms it. The task keeps nothing of the request, so
 * the events hold just what the reply or the error supplies.
 */
#include "protocol/match/SendPlayerDestroyedTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = SendPlayerDestroyedTask::kNamespace;
const QName QN_DATA{true, kNs, "data"};
const QName QN_TABLE{true, kNs, "table"};
const QName QN_PROCESS{true, kNs, "process"};
}  // namespace

XmppReturnStatus SendPlayerDestroyedTask::sendSendPlayerDestroyed(
    const Jid& server, const CharacterDestroyedInfo& log) {
    if (server.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    ProtocolText::AddTextChild(*query, QN_DATA, log.fileText);
    ProtocolText::AddTextChild(*query, QN_TABLE, log.tableId);
    // Presence is the whole signal, so the element must be left out, not sent with a false value,
    // when no processing is wanted.
    if (log.bToProcess)
        ProtocolText::AddTextChild(*query, QN_PROCESS, "");
    Log::Info(std::string("clientsync process ") + ProtocolText::FlagText(log.bToProcess));
    return BuildQuery("set", server, "clientsync", std::move(query));
}

void SendPlayerDestroyedTask::ParseResult(const XmlElement&, const XmlElement& query) {
    // Only the flag is filled in; the log text and table id stay at their defaults, so handlers
    // cannot read them from here.
    CharacterDestroyedInfo answer;
    answer.bToProcess = ProtocolText::HasChild(query, QN_PROCESS);
    FireSendPlayerDestroyedSuccess(answer);
}

void SendPlayerDestroyedTask::FireSendPlayerDestroyedSuccess(const CharacterDestroyedInfo& answer) {
    FireTaskEvent(this, OnSendPlayerDestroyedSuccess,
                  GenericEventArgs1<CharacterDestroyedInfo>(answer));
}

void SendPlayerDestroyedTask::FireSendPlayerDestroyedError(const std::string& text) {
    FireTaskEvent(this, OnSendPlayerDestroyedError, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
