#pragma once

#include "device/Event.h"
#include "xmpp/Jid.h"
#include "xmpp/engine/CaptchaChallenge.h"
#include "xmpp/engine/GameCenterAuth.h"
#include "xmpp/engine/SaslMechanism.h"
#include "xmpp/events/EventArgs.h"

#include <string>

namespace mavrel {

class XmppClientSettings;

// A step before the stream login that would fetch a cookie.
class PreXmppAuth {
public:
    virtual ~PreXmppAuth() = default;
    virtual void StartPreXmppAuth(const Jid& jid, const std::string& server,
                                  const std::string& pass, const gameCenterAuth& gc,
                                  const std::string& cookie) = 0;
    virtual bool IsAuthDone() = 0;
    virtual bool IsAuthorized() = 0;
    virtual bool HadError() = 0;
    virtual int GetError() = 0;
    virtual CaptchaChallenge GetCaptchaChallenge() = 0;
    virtual std::string GetAuthCookie() = 0;
    // The login mechanisms the engine takes from this object once it has
    // authorized; none: the engine keeps the ones it has.
    virtual SaslHandler* AsSaslHandler() { return nullptr; }

    Event<PreXmppAuth*, const EventArgs&> AuthDone;
};

// The spare pre-authentication; nothing in the client constructs it.
class XmppAuth : public PreXmppAuth, public SaslHandler {
public:
    explicit XmppAuth(const XmppClientSettings& settings);
    ~XmppAuth() override;

    void StartPreXmppAuth(const Jid& jid, const std::string& server, const std::string& pass,
                          const gameCenterAuth& gc, const std::string& cookie) override;
    bool IsAuthDone() override { return done_; }
    bool IsAuthorized() override { return !error_; }
    bool HadError() override { return error_; }
    int GetError() override { return 0; }
    CaptchaChallenge GetCaptchaChallenge() override { return CaptchaChallenge(); }
    std::string GetAuthCookie() override { return auth_cookie_; }
    SaslHandler* AsSaslHandler() override { return this; }
    std::string ChooseBestSaslMecjanism(const std::vector<std::string>& mechanisms,
                                        bool encrypted) override;
    std::unique_ptr<SaslMechanism> CreateSaslMechanism(const std::string& mechanism) override;
    void ForgetSecrets() override;
    virtual void SignalAuthDone() { AuthDone.Raise(this, EventArgs{}); }

private:
    Jid jid_;
    std::string passwd_;
    gameCenterAuth gcAuthDet_;
    std::string auth_cookie_;
    bool done_ = false;
    bool error_ = false;
    std::string resource_, platform_, authType_, version_;
};

}  // namespace mavrel
