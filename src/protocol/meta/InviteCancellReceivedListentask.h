#pragma once

#include "protocol/ProtocolListenerTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <string>
#include <string_view>

namespace mavrel {

// Takes the server's notice that an invitation was cancelled and answers it.
// A notice without its text is ignored, so it never shows the previous one.
class InviteCancellReceivedListentask : public ProtocolListenerTask {
public:
    static constexpr std::string_view kNamespace = "tovik:iq:broadcast:cancelinvite";

    explicit InviteCancellReceivedListentask(Task* parent);

    // (notice text)
    TaskEvent<GenericEventArgs1<std::string>> onInviteCancellReceived;

    // The last notice taken; empty before the first.
    const std::string& data() const { return data_; }

protected:
    void ParsePush(const XmlElement& push) override;

    virtual void FireIncomingServerNotificationEvent();

private:
    std::string data_;
};

}  // namespace mavrel
