#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Links the guest's progress to a Google account. The access token travels
// only in the request; the task neither logs nor keeps it apart from the
// stanza it sends.
class SyncGoogleTask : public MetaRequest<SyncGoogleTask> {
public:
    static constexpr MetaWire kWire{"game:iq:gamecentercheck", "Auth Expired", ""};
    static constexpr std::string_view kSuccess = "Auth Success";

    explicit SyncGoogleTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus SyncWithGoogle(const std::string& authVal, const Jid& server,
                                    const std::string& platform, const std::string& version);

    TaskEvent<GenericEventArgs1<std::string>> onSyncGoogleTaskSuccess;
    TaskEvent<GenericEventArgs1<std::string>> onSyncGoogleTaskError;

protected:
    void ParseResult(const XmlElement&, const XmlElement&) override {
        FireSyncGoogleAccountSuccess(std::string(kSuccess));
    }
    // The reason is the iq's own porterror child.
    void OnErrorReply(const XmlElement& reply) override;
    void FireError(const std::string& text) override { FireSyncGoogleAccountError(text); }

    virtual void FireSyncGoogleAccountError(const std::string& text);
    virtual void FireSyncGoogleAccountSuccess(const std::string& text);
};

}  // namespace mavrel
