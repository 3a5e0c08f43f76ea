/*
 * Copies the four texts of an admin notice out of a push's query into an AdminMessageStruct and
 * raises it as one event. The base is told to claim by QN_QUERY and to take set pushes only;
 * ParsePush then fills the record, logs the url and hands it to the virtual Fire method.
 */
#include "protocol/meta/ServerNotificationListenerTask.h"

#include "device/Log.h"
#include "protocol/meta/MetaText.h"

namespace mavrel {

namespace {
constexpr std::string_view kNs = ServerNotificationListenerTask::kNamespace;
const QName QN_QUERY{true, kNs, "query"};
const QName QN_MESSAGE{true, kNs, "message"};
const QName QN_HEADER{true, kNs, "header"};
const QName QN_URL{true, kNs, "url"};
const QName QN_MSGTYPE{true, kNs, "msgtype"};
}  // namespace

ServerNotificationListenerTask::ServerNotificationListenerTask(Task* parent)
    : ProtocolListenerTask(parent, QN_QUERY, Claim::SetOnly, Ack::OnStep, ParseWhen::OnStep) {}

void ServerNotificationListenerTask::ParsePush(const XmlElement& push) {
    // Dereferenced without a check: this relies on the push having been claimed by QN_QUERY, the
    // name given to the base constructor.
    const XmlElement& query = *push.FirstNamed(QN_QUERY);
    AdminMessageStruct message;
    CopyIfPresent(query, QN_MESSAGE, message.Message);
    CopyIfPresent(query, QN_HEADER, message.Header);
    const bool hasUrl = CopyIfPresent(query, QN_URL, message.url);
    CopyIfPresent(query, QN_MSGTYPE, message.msgType);
    Log::Error(std::string(" url form packet ") + (hasUrl ? "True" : "False"));
    if (hasUrl)
        Log::Error(" url form packet " + message.url);
    // Must stay last, since the move empties the record whose url is logged above.
    FireIncomingServerNotificationEvent(std::move(message));
}

void ServerNotificationListenerTask::FireIncomingServerNotificationEvent(
    AdminMessageStruct message) {
    IncomingServerNotification.Raise(this,
                                     GenericEventArgs1<AdminMessageStruct>(std::move(message)));
}

}  // namespace mavrel
