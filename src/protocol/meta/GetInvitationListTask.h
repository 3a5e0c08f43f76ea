/*
 * Declares the request task for invitations and the list type it delivers. Results and errors go
 * through virtual Fire methods before they become events.
 */
#pragma once

#include "protocol/meta/GameInvitationData.h"
#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <memory>
#include <string>
#include <vector>

namespace mavrel {

using InvitationList = std::vector<std::shared_ptr<GameInvitationData>>;

// Asks for the player's pending invitations.
class GetInvitationListTask : public MetaRequest<GetInvitationListTask> {
public:
    static constexpr MetaWire kWire{"prux:iq:invitations",
                                    "Error occured while retrieving invitation list", ""};

    explicit GetInvitationListTask(Task* parent) : MetaRequest(parent, kWire) {}

    XmppReturnStatus GetInvitationList(const Jid& server);

    // The list holds shared pointers, so copying it does not copy the invitations: handlers that
    // keep one work on the same objects.
    TaskEvent<GenericEventArgs1<InvitationList>> OnGetInvitationListSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGetInvitationListError;

protected:
    // Handles replies that do contain a query; those without one go to OnResultWithoutQuery.
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // An answer without the list is an empty list.
    void OnResultWithoutQuery(const XmlElement&) override { FireGetInvitationListSuccess({}); }
    // Passes the base class's error text on unchanged to the overridable method.
    void FireError(const std::string& text) override { FireGetInvitationListError(text); }

    virtual void FireGetInvitationListError(const std::string& text);
    virtual void FireGetInvitationListSuccess(InvitationList list);
};

}  // namespace mavrel
