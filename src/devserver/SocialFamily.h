#pragma once

#include "devserver/DevServer.h"

#include <string>
#include <string_view>

namespace mavrel {

// The test server's side of the social and content families: friends and
// their cards, leaderboards, invitations, account links, game settings and
// messages, notices, promotions, predefined messages and the gift store. It
// answers every request from its sample replies (from the address the
// request went to), echoes an unlink's logout element, confirms a gift
// purchase with its push, and plays an inviter on request. A vCard answer
// names the address that was asked.
class SocialFamily {
public:
    static void Install(DevServer& server, const std::string& gameDomain);
    // The same, with the replies' pictures at `pictures` (an address such as
    // BundleService::PicturesUrl(), whose files the server serves): a vCard
    // names "<pictures>/avatar.png", other replies "<pictures>/<name>" for
    // the sample's picture name.
    static void InstallWithPictures(DevServer& server, const std::string& gameDomain,
                                    const std::string& pictures);

    // The sample push of a listener's namespace; "" for one without.
    static std::string PushText(std::string_view ns, const std::string& gameDomain,
                                const std::string& id, std::string_view type = "set");

    // A scripted inviter: pushes an invitation to the table (or, withdrawn,
    // its withdrawal) to every client.
    static void Invite(DevServer& server, const std::string& gameDomain, const std::string& id,
                       bool withdrawn = false);
};

}  // namespace mavrel
