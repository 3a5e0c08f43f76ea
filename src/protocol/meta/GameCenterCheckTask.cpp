/*
 * Sends Game Center identity values to the server as children of one query and reports the answer
 * as an event. A result goes through ParseResult to the success event, an error reply through
 * OnErrorReply to the error event. The status text is passed on without being judged here, so a
 * success handler has to look at it.
 */
#include "protocol/meta/GameCenterCheckTask.h"

#include "device/Log.h"
#include "protocol/meta/MetaText.h"

#include <utility>

namespace mavrel {

XmppReturnStatus GameCenterCheckTask::gameCenterCheck(
    const Jid& server, const std::string& publicUrl, const std::string& timeStamp,
    const std::string& signature, const std::string& salt, const std::string& playerId,
    const std::string& /*platform*/, const std::string& /*Version*/, const std::string& bundleId) {
    if (server.IsEmpty())
        return XMPP_RETURN_BADSTATE;
    auto query = NewQuery();
    // Each pair holds an element name and a pointer to the caller's string, so no text is copied
    // for the list; its order is the order in which the children are added.
    for (auto [name, text] :
         {std::pair{"publicurl", &publicUrl}, std::pair{"timestamp", &timeStamp},
          std::pair{"signature", &signature}, std::pair{"salt", &salt},
          std::pair{"bundleid", &bundleId}, std::pair{"playerid", &playerId}})
        ProtocolText::AddTextChild(*query, Name(name), *text);
    return BuildQuery("get", server, "GameCenterCheckTask", std::move(query));
}

void GameCenterCheckTask::ParseResult(const XmlElement&, const XmlElement& query) {
    GameCenterResponseData data;
    data.serverReqData = serverReqData;
    // The field pointers lead into data, so the table must be used up before data is moved into
    // the event.
    const struct {
        const char* element;
        const char* label;
        std::string* field;
    } kRead[] = {{"user_id", "userID", &data.userID},
                 {"user_name", "userName", &data.userName},
                 {"status", "status", &data.status}};
    for (const auto& r : kRead) {
        // An absent element leaves its field empty and logs nothing.
        if (CopyIfPresent(query, Name(r.element), *r.field))
            Log::Error(std::string("<<<<") + r.label + ">>>>" + *r.field);
    }
    fireGameCenterCheckSuccessEvent(std::move(data));
}

void GameCenterCheckTask::OnErrorReply(const XmlElement& reply) {
    fireGameCenterCheckErrorEvent(ProtocolRequestTask::ErrorText(reply, Name("error_msg"), ""));
}

void GameCenterCheckTask::fireGameCenterCheckSuccessEvent(GameCenterResponseData data) {
    OnGameCenterSuccess.Raise(this, GenericEventArgs1<GameCenterResponseData>(std::move(data)));
}

void GameCenterCheckTask::fireGameCenterCheckErrorEvent(const std::string& text) {
    OnGameCenterError.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
