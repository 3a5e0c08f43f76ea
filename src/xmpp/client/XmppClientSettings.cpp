#include "xmpp/client/XmppClientSettings.h"

#include "device/Config.h"

namespace mavrel {

XmppClientSettings::XmppClientSettings() : game_domain_(Config::Current().gameDomain) {}

XmppClientSettings::XmppClientSettings(const XmppClientSettings& other)
    : gcAuthDet(other.gcAuthDet),
      user_(other.user_),
      host_(other.host_),
      pass_(other.pass_),
      authType_(other.authType_),
      auth_cookie_(other.auth_cookie_),
      resource_(other.resource_),
      use_tls_(other.use_tls_),
      server_(other.server_),
      proxy_host_(other.proxy_host_),
      proxy_port_(other.proxy_port_),
      use_proxy_auth_(other.use_proxy_auth_),
      proxy_user_(other.proxy_user_),
      proxy_pass_(other.proxy_pass_),
      allow_plain_(other.allow_plain_),
      ignore_bad_cert_(other.ignore_bad_cert_),
      bosh_url_(other.bosh_url_),
      platform_(other.platform_),
      version_(other.version_),
      game_(other.game_),
      game_domain_(other.game_domain_),
      gate_(other.gate_) {}

XmppClientSettings& XmppClientSettings::operator=(const XmppClientSettings& other) {
    if (this != &other) {
        gcAuthDet = other.gcAuthDet;
        user_ = other.user_;
        host_ = other.host_;
        pass_ = other.pass_;
        authType_ = other.authType_;
        auth_cookie_ = other.auth_cookie_;
        resource_ = other.resource_;
        use_tls_ = other.use_tls_;
        server_ = other.server_;
        proxy_host_ = other.proxy_host_;
        proxy_port_ = other.proxy_port_;
        use_proxy_auth_ = other.use_proxy_auth_;
        proxy_user_ = other.proxy_user_;
        proxy_pass_ = other.proxy_pass_;
        allow_plain_ = other.allow_plain_;
        ignore_bad_cert_ = other.ignore_bad_cert_;
        bosh_url_ = other.bosh_url_;
        platform_ = other.platform_;
        version_ = other.version_;
        game_ = other.game_;
        game_domain_ = other.game_domain_;
        gate_ = other.gate_;
    }
    return *this;
}

}  // namespace mavrel
