// Any message stanza through the classification of incoming messages. The
// report names the stanza's sender; an error message (type "error" with an
// error child) is always reported as an error; any other message is dropped
// exactly when it has nothing to show (no body, and no subject unless it is
// a "normal" or "groupchat" one), and shows its own body (or subject) text.
#include "session/MessagePushTask.h"
#include "xmpp/XmppConstants.h"

#include "FuzzXml.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace mavrel;

std::string_view TextOf(const XmlElement* e) {
    return e ? e->BodyText() : std::string_view();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto stanza = fuzz::ParseOne(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!stanza)
        return 0;
    const auto kind = MessagePushTask::Classify(*stanza);
    const Jid from(stanza->Attr(XmppConstants::QN_FROM));
    const std::string_view type = stanza->Attr(XmppConstants::QN_TYPE);
    const XmlElement* body = stanza->FirstNamed(XmppConstants::QN_BODY);
    const XmlElement* subject = stanza->FirstNamed(XmppConstants::QN_SUBJECT);
    const bool error = type == "error" && stanza->FirstNamed(XmppConstants::QN_ERROR);
    const bool listed = type == "normal" || type == "groupchat";

    if (std::holds_alternative<std::monostate>(kind)) {
        if (error || body || (listed && subject))
            std::abort();  // something to show was dropped
        return 0;
    }
    if (const auto* normal = std::get_if<NormalMessageEventArgs>(&kind)) {
        if (error || type != "normal" || !(normal->jid == from) ||
            normal->bodytext != TextOf(body) || normal->subjectText != TextOf(subject))
            std::abort();
        return 0;
    }
    const auto& message = std::get<MessageEventArgs>(kind);
    if (!(message.jid == from))
        std::abort();
    const bool reportedError = message.type == CHAT_ERROR || message.type == BOT_ERROR;
    if (reportedError != error)
        std::abort();
    if (error) {
        if (!message.text.starts_with("error:"))
            std::abort();
        return 0;
    }
    const std::string_view shown = body ? TextOf(body) : TextOf(subject);
    if (message.text != shown)
        std::abort();
    return 0;
}
