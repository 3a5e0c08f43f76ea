#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>

namespace mavrel {

// Links a Facebook account, or unlinks it. Which of the two the server
// answered is known only from the logout element it echoes back. The access
// token travels only in the request.
class AssociateFacebookNotifierTask : public MetaRequest<AssociateFacebookNotifierTask> {
public:
    static constexpr MetaWire kWire{"game:iq:fbassociation", "", ""};
    static constexpr std::string_view kLinked = "Auth Success";
    static constexpr std::string_view kUnlinked = "Deassociate Successful";
    static constexpr std::string_view kExpired = "Auth Expired";
    static constexpr std::string_view kUnlinkFailed = "Deassociate Unsuccessful";

    explicit AssociateFacebookNotifierTask(Task* parent) : MetaRequest(parent, kWire) {}

    // An unlink sends only the logout element, never the token.
    XmppReturnStatus AssociateFB(bool isLogOut, const std::string& authVal, const Jid& server,
                                 const std::string& platform, const std::string& version);

    TaskEvent<GenericEventArgs1<std::string>> onAssociateFacebookNotifierTaskSuccess;
    TaskEvent<GenericEventArgs1<std::string>> onAssociateFacebookNotifierTaskError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    void OnErrorReply(const XmlElement& reply) override;
    void FireError(const std::string& text) override {
        FireAssociateFacebookNotifierAccountError(text);
    }

    virtual void FireAssociateFacebookNotifierAccountError(const std::string& text);
    virtual void FireAssociateFacebookNotifierAccountSuccess(const std::string& text);

private:
    bool EchoesUnlink(const XmlElement& query) const;
};

}  // namespace mavrel
