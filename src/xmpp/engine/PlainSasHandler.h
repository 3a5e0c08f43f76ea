#pragma once

#include "xmpp/Jid.h"
#include "xmpp/engine/GameCenterAuth.h"
#include "xmpp/engine/SaslMechanism.h"

#include <string>
#include <vector>

namespace mavrel {

// The login handler of the client: makes the "PLAIN" mechanism from the
// credentials it was given.
class PlainSasHandler : public SaslHandler {
public:
    PlainSasHandler(Jid jid, std::string password, const gameCenterAuth& gc, bool allow_plain,
                    std::string resource, std::string platform, std::string version,
                    std::string authType);
    ~PlainSasHandler() override;

    std::string ChooseBestSaslMecjanism(const std::vector<std::string>& mechanisms,
                                        bool encrypted) override;
    std::unique_ptr<SaslMechanism> CreateSaslMechanism(const std::string& mechanism) override;
    void ForgetSecrets() override;

private:
    Jid jid;
    std::string password;
    bool allow_plain;
    std::string resource_;
    std::string platform_;
    std::string version_;
    std::string authType_;
    gameCenterAuth gcAuthDet_;
};

}  // namespace mavrel
