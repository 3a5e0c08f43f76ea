#include "xmpp/engine/XmppAuth.h"

#include "xmpp/SecureWipe.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/client/XmppClientSettings.h"
#include "xmpp/engine/SaslCookieMechanism.h"
#include "xmpp/engine/SaslPlainMechanism.h"
#include "xmpp/engine/SaslRegisterMechanism.h"

#include <algorithm>

namespace mavrel {

XmppAuth::XmppAuth(const XmppClientSettings& settings)
    : resource_(settings.Resource()),
      platform_(settings.Platform()),
      authType_(settings.AuthType()),
      version_(settings.Version()) {}

XmppAuth::~XmppAuth() {
    ForgetSecrets();
}

void XmppAuth::ForgetSecrets() {
    SecureWipe(passwd_);
    SecureWipe(auth_cookie_);
}

void XmppAuth::StartPreXmppAuth(const Jid& jid, const std::string&, const std::string& pass,
                                const gameCenterAuth& gc, const std::string& cookie) {
    jid_ = jid;
    passwd_ = pass;
    gcAuthDet_ = gc;
    auth_cookie_ = cookie;
    done_ = true;
    error_ = cookie.empty();
    SignalAuthDone();
}

std::string XmppAuth::ChooseBestSaslMecjanism(const std::vector<std::string>& mechanisms, bool) {
    auto has = [&](const char* m) {
        return std::find(mechanisms.begin(), mechanisms.end(), m) != mechanisms.end();
    };
    if (has("X-GOOGLE-TOKEN"))
        return "X-GOOGLE-TOKEN";
    if (has("X-GOOGLE-COOKIE"))
        return "X-GOOGLE-COOKIE";
    if (has("PLAIN") && jid_.Domain() != XmppConstants::STR_PROVIDER_MAIL_DOMAIN)
        return "PLAIN";
    return "";
}

std::unique_ptr<SaslMechanism> XmppAuth::CreateSaslMechanism(const std::string& mechanism) {
    if (mechanism == "X-GOOGLE-TOKEN") {
        return std::make_unique<SaslCookieMechanism>(mechanism, jid_.Str(), auth_cookie_);
    }
    if (mechanism == "PLAIN") {
        return std::make_unique<SaslPlainMechanism>(jid_, passwd_, gcAuthDet_, resource_, platform_,
                                                    version_, authType_);
    }
    if (mechanism == "REGISTER") {
        return std::make_unique<SaslRegisterMechanism>(jid_, passwd_);
    }
    return nullptr;
}

}  // namespace mavrel
