#pragma once

#include "protocol/meta/MetaRequestTask.h"
#include "protocol/meta/ServerRequestdata.h"
#include "xmpp/events/GenericEventArgs.h"

#include <memory>
#include <string>

namespace mavrel {

// The server's verdict on a Game Center identity.
struct GameCenterResponseData {
    GameCenterResponseData() = default;
    GameCenterResponseData(std::string status, std::string errorMsg, std::string userID,
                           std::string userName, std::shared_ptr<ServerRequestdata> request)
        : status(std::move(status)),
          userID(std::move(userID)),
          errorMsg(std::move(errorMsg)),
          userName(std::move(userName)),
          serverReqData(std::move(request)) {}

    std::string status;
    std::string userID;
    std::string errorMsg;
    std::string userName;
    std::shared_ptr<ServerRequestdata> serverReqData;
};

// Has the server check Game Center's identity-verification values, which
// travel only in the request. Success is raised whatever the verdict says.
class GameCenterCheckTask : public MetaRequest<GameCenterCheckTask> {
public:
    static constexpr MetaWire kWire{"game:iq:gamecenter", "", ""};

    explicit GameCenterCheckTask(Task* parent) : MetaRequest(parent, kWire) {}

    // BADSTATE also for an empty server address. The platform and version
    // travel in the stack's pvg, not as children of their own.
    XmppReturnStatus gameCenterCheck(const Jid& server, const std::string& publicUrl,
                                     const std::string& timeStamp, const std::string& signature,
                                     const std::string& salt, const std::string& playerId,
                                     const std::string& platform, const std::string& Version,
                                     const std::string& bundleId);

    TaskEvent<GenericEventArgs1<GameCenterResponseData>> OnGameCenterSuccess;
    TaskEvent<GenericEventArgs1<std::string>> OnGameCenterError;

protected:
    void ParseResult(const XmlElement& reply, const XmlElement& query) override;
    // The reason is the iq's own error_msg child.
    void OnErrorReply(const XmlElement& reply) override;
    void FireError(const std::string& text) override { fireGameCenterCheckErrorEvent(text); }

    virtual void fireGameCenterCheckSuccessEvent(GameCenterResponseData data);

private:
    void fireGameCenterCheckErrorEvent(const std::string& text);

    // Nothing sets it; it goes out with the verdict as it is.
    std::shared_ptr<ServerRequestdata> serverReqData;
};

}  // namespace mavrel
