#include "protocol/match/PlayAgainTask.h"

#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus PlayAgainTask::PlayAgain(const Jid& table) {
    if (table.IsEmpty() || !CanBuild())
        return XMPP_RETURN_BADSTATE;
    table_ = table;
    return BuildQuery("set", table, "PlayAgainTask", NewQuery());
}

void PlayAgainTask::ParseResult(const XmlElement&, const XmlElement&) {
    FirePlayAgainSuccess();
}

void PlayAgainTask::FirePlayAgainError(const std::string& text) {
    FireTaskEvent(this, OnPlayAgainError, GenericEventArgs2<Jid, std::string>(table_, text));
}

void PlayAgainTask::FirePlayAgainSuccess() {
    FireTaskEvent(this, OnPlayAgainSuccess, GenericEventArgs1<Jid>(table_));
}

}  // namespace mavrel
