/*
 * Sends a request that links or unlinks a Facebook account and turns the reply into a success or
 * error event carrying a text. AssociateFB picks the elements to send; both reply handlers ask
 * EchoesUnlink which of the two was answered, so the task keeps no flag between request and reply.
 * Both outcomes pass through virtual Fire methods, which a subclass can override.
 */
#include "protocol/meta/AssociateFacebookNotifierTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

namespace {
// Used in both directions: sent as the body of logout and compared with the echoed body, so the
// two cannot drift apart.
constexpr std::string_view kUnlinkWord = "deassociate";
}  // namespace

XmppReturnStatus AssociateFacebookNotifierTask::AssociateFB(bool isLogOut,
                                                            const std::string& authVal,
                                                            const Jid& server,
                                                            const std::string& platform,
                                                            const std::string& version) {
    auto query = NewQuery();
    // Each of these declares the namespace once more, as the server has
    // always seen them; platform does not.
    auto add = [&](std::string_view name, std::string_view text) {
        auto child = ProtocolText::MakeQuery(Name(name));
        child->SetBodyText(text);
        query->AddElement(std::move(child));
    };
    if (isLogOut) {
        add("logout", kUnlinkWord);
    } else {
        add("auth", authVal);
        add("version", version);
        ProtocolText::AddTextChild(*query, Name("platform"), platform);
    }
    return BuildQuery("set", server, "AssociateFacebookNotifierAccountTask", std::move(query));
}

bool AssociateFacebookNotifierTask::EchoesUnlink(const XmlElement& query) const {
    // The word must match exactly, case included. A logout element with another body counts as a
    // link, and a result holding it is reported as kLinked.
    const XmlElement* logout = query.FirstNamed(Name("logout"));
    return logout != nullptr && logout->BodyText() == kUnlinkWord;
}

void AssociateFacebookNotifierTask::ParseResult(const XmlElement&, const XmlElement& query) {
    Log::Error(" From TAsk : FireAssociateFacebookNotifierAccountSuccess >>> ");
    FireAssociateFacebookNotifierAccountSuccess(
        std::string(EchoesUnlink(query) ? kUnlinked : kLinked));
}

void AssociateFacebookNotifierTask::OnErrorReply(const XmlElement& reply) {
    // Stays empty when the reply has no query element; the error event is raised all the same.
    std::string text;
    if (const XmlElement* query = reply.FirstNamed(Name("query"))) {
        // A porterror child wins even when its text is empty; kExpired stands in only when the
        // child is missing.
        text = ProtocolText::HasChild(*query, Name("porterror"))
                   ? ProtocolText::ChildText(*query, Name("porterror"))
                   : std::string(kExpired);
        // Comes last because it overrides: a reply with both porterror and the echoed logout
        // reports kUnlinkFailed, and the server's own text is dropped.
        if (EchoesUnlink(*query))
            text = kUnlinkFailed;
    }
    FireAssociateFacebookNotifierAccountError(text);
}

void AssociateFacebookNotifierTask::FireAssociateFacebookNotifierAccountError(
    const std::string& text) {
    onAssociateFacebookNotifierTaskError.Raise(this, GenericEventArgs1<std::string>(text));
}

void AssociateFacebookNotifierTask::FireAssociateFacebookNotifierAccountSuccess(
    const std::string& text) {
    onAssociateFacebookNotifierTaskSuccess.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
