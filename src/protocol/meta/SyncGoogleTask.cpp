/*
 * Sends the account token, version and platform in one set request and reports the outcome as a
 * text event. Success carries the constant kSuccess rather than anything from the reply. An error
 * reply is logged and then raised, while texts that reach FireError go straight to the same error
 * event without that log line.
 */
#include "protocol/meta/SyncGoogleTask.h"

#include "device/Log.h"
#include "protocol/ProtocolText.h"

namespace mavrel {

XmppReturnStatus SyncGoogleTask::SyncWithGoogle(const std::string& authVal, const Jid& server,
                                                const std::string& platform,
                                                const std::string& version) {
    auto query = NewQuery();
    // auth2 and version declare the namespace once more, as the server has
    // always seen them.
    for (auto [name, text] : {std::pair{"auth2", &authVal}, std::pair{"version", &version}}) {
        auto child = ProtocolText::MakeQuery(Name(name));
        // The pair holds pointers to the caller's strings, which saves a copy and is valid because
        // they are used only within this call.
        child->SetBodyText(*text);
        query->AddElement(std::move(child));
    }
    ProtocolText::AddTextChild(*query, Name("platform"), platform);
    return BuildQuery("set", server, "SyncGoogleAccountTask", std::move(query));
}

void SyncGoogleTask::OnErrorReply(const XmlElement& reply) {
    // Names the base's version explicitly, to pass its own child name, porterror, along with
    // kWire's default text.
    const std::string text =
        ProtocolRequestTask::ErrorText(reply, Name("porterror"), kWire.defaultError);
    Log::Error("Inside Error case Of Google Sync : Error String>>> " + text);
    FireSyncGoogleAccountError(text);
}

void SyncGoogleTask::FireSyncGoogleAccountError(const std::string& text) {
    onSyncGoogleTaskError.Raise(this, GenericEventArgs1<std::string>(text));
}

void SyncGoogleTask::FireSyncGoogleAccountSuccess(const std::string& text) {
    onSyncGoogleTaskSuccess.Raise(this, GenericEventArgs1<std::string>(text));
}

}  // namespace mavrel
