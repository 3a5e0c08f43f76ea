#include "session/MessageOutTask.h"

#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {
const QName kQnJispX{true, "jisp:x:jep-0038", "x"};
}  // namespace

MessageOutTask::MessageOutTask(Task* parent) : XmppTask(parent, HL_NONE) {}

XmppReturnStatus MessageOutTask::Build(const Jid& to, const std::string& text, const char* type,
                                       std::unique_ptr<XmlElement> extra) {
    if (GetState() != STATE_INIT)
        return XMPP_RETURN_BADSTATE;
    auto message = std::make_unique<XmlElement>(XmppConstants::QN_MESSAGE);
    message->AddAttr(XmppConstants::QN_TO, to.Str());
    message->AddAttr(XmppConstants::QN_TYPE, type);
    auto body = std::make_unique<XmlElement>(XmppConstants::QN_BODY);
    body->AddText(text);
    message->AddElement(std::move(body));
    if (extra)
        message->AddElement(std::move(extra));
    stanza_ = std::move(message);
    return XMPP_RETURN_OK;
}

XmppReturnStatus MessageOutTask::Send(const Jid& to, const std::string& text) {
    return Build(to, text, "chat", nullptr);
}

XmppReturnStatus MessageOutTask::SendGroup(const Jid& to, const std::string& text) {
    return Build(to, text, "groupchat", std::make_unique<XmlElement>(kQnJispX, true));
}

XmppReturnStatus MessageOutTask::SendBot(const Jid& to, const std::string& text) {
    return Build(to, text, "groupchat", std::make_unique<XmlElement>(XmppConstants::QN_BOT));
}

int MessageOutTask::ProcessStart() {
    if (!stanza_ || SendStanza(*stanza_) != XMPP_RETURN_OK)
        return STATE_ERROR;
    return STATE_RESPONSE;
}

}  // namespace mavrel
