#include "session/MessagePushTask.h"

#include "xmpp/XmppConstants.h"

namespace mavrel {

namespace {

std::string TextOf(const XmlElement* e) {
    return std::string(e != nullptr ? e->BodyText() : std::string_view());
}

}  // namespace

MessagePushTask::MessagePushTask(Task* parent) : XmppTask(parent, HL_TYPE) {}

MessagePushTask::~MessagePushTask() {
    Message.Clear();
    NormalMessage.Clear();
}

bool MessagePushTask::HandleStanza(const XmlElement& stanza) {
    if (stanza.Name() != XmppConstants::QN_MESSAGE)
        return false;
    QueueStanza(stanza);
    return true;
}

MessagePushTask::Classified MessagePushTask::Classify(const XmlElement& stanza) {
    const Jid from(stanza.Attr(XmppConstants::QN_FROM));
    std::string type(stanza.Attr(XmppConstants::QN_TYPE));

    const XmlElement* error = nullptr;
    if (type == XmppConstants::STR_ERROR) {
        error = stanza.FirstNamed(XmppConstants::QN_ERROR);
        if (error != nullptr && error->HasAttr(XmppConstants::QN_CODE)) {
            type = std::string(error->Attr(XmppConstants::QN_CODE)) + ":";
            if (const XmlElement* text = error->FirstNamed(XmppConstants::QN_STANZA_TEXT)) {
                type += text->BodyText();
                type += ':';
            } else {
                type += error->BodyText();
            }
        }
    }

    const XmlElement* body = stanza.FirstNamed(XmppConstants::QN_BODY);
    const XmlElement* bot = stanza.FirstNamed(XmppConstants::QN_BOT);
    const XmlElement* subject = stanza.FirstNamed(XmppConstants::QN_SUBJECT);
    const XmlElement* delay = stanza.FirstNamed(XmppConstants::kQnDelayX);
    const bool delayed = delay != nullptr;

    if (error != nullptr) {
        const MessageReceivedType kind = bot != nullptr ? BOT_ERROR : CHAT_ERROR;
        if (body == nullptr && subject == nullptr)
            return MessageEventArgs(from, "error:" + type, kind, delayed);
        return MessageEventArgs(from, "error:" + type + TextOf(body), kind, delayed);
    }
    if (body == nullptr && subject == nullptr)
        return std::monostate{};

    if (type == "normal")
        return NormalMessageEventArgs(from, TextOf(body), TextOf(subject));
    if (type == "groupchat") {
        if (body != nullptr && subject != nullptr)
            return MessageEventArgs(from, TextOf(body), SUBJECT_BODY_MESSAGE, delayed);
        if (body != nullptr)
            return MessageEventArgs(from, TextOf(body), GROUPCHAT_MESSAGE, delayed);
        return MessageEventArgs(from, TextOf(subject), SUBJECT_MESSAGE, delayed);
    }
    if (body == nullptr)
        return std::monostate{};
    if (type == "chat") {
        if (bot != nullptr)
            return MessageEventArgs(from, TextOf(body), BOT_MESSAGE, delayed);
        if (delay != nullptr && delay->HasAttr(XmppConstants::kQnStamp)) {
            return MessageEventArgs(from, TextOf(body), CHAT_MESSAGE, true,
                                    std::string(delay->Attr(XmppConstants::kQnStamp)));
        }
        return MessageEventArgs(from, TextOf(body), CHAT_MESSAGE, false);
    }
    return MessageEventArgs(from, TextOf(body), CHAT_MESSAGE, delayed);
}

int MessagePushTask::ProcessStart() {
    auto stanza = NextStanza();
    if (!stanza)
        return STATE_BLOCKED;
    Classified c = Classify(*stanza);
    if (auto* m = std::get_if<MessageEventArgs>(&c)) {
        SignalMessage(*m);
    } else if (auto* n = std::get_if<NormalMessageEventArgs>(&c)) {
        SignalNormalMessage(*n);
    }
    return STATE_START;
}

}  // namespace mavrel
