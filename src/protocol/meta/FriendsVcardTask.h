#pragma once

#include "protocol/meta/FriendVCardEventArgs.h"
#include "protocol/meta/MetaRequestTask.h"
#include "protocol/meta/VCardInfoStrt.h"
#include "xmpp/Jid.h"
#include "xmpp/events/GenericEventArgs.h"

#include <atomic>
#include <string>
#include <string_view>

namespace mavrel {

// Fetches a player's picture card, or stores the player's own card. The reply
// is read on the task's next step.
class FriendsVcardTask : public MetaRequestTask {
public:
    static constexpr std::string_view kNamespace = "zolvi:game:vcards";

    explicit FriendsVcardTask(Task* parent) : MetaRequestTask(parent, ParseWhen::OnStep) {}

    // BADSTATE once started.
    XmppReturnStatus SendGet(const Jid& server, const std::string& fbId,
                             const std::string& fileName, const std::string& hash,
                             const std::string& domain);
    XmppReturnStatus SetVcard(const Jid& server, const VCardInfoStrt& vcard);

    // The own card as sent, once the server stored it.
    TaskEvent<GenericEventArgs1<VCardInfoStrt>> VCardSet;
    TaskEvent<FriendVCardEventArgs> VCardUpdated;
    // The asked user id, hash and file name (all empty for a set).
    TaskEvent<FriendVCardEventArgs> VCardError;

protected:
    void ParseReply(const XmlElement& reply) override;
    void OnParseFailure() override;
    void OnTimedOut() override;
    void Destructor() override;

    virtual void SignalVCardUpdated(const FriendVCardEventArgs& card);
    virtual void SignalError();

private:
    std::string m_fbid;
    std::string file_name_;
    std::string hash_;
    bool storing_ = false;
    VCardInfoStrt vcard_;
    static inline std::atomic<int> m_nextId{0};
};

}  // namespace mavrel
