#pragma once

#include "xmpp/XmppConstants.h"
#include "xmpp/client/ReadGate.h"
#include "xmpp/engine/GameCenterAuth.h"
#include "xmpp/net/TalkSocketAddress.h"

#include <memory>
#include <string>

namespace mavrel {

// The connection configuration: who logs in, where to, and the texts of the
// login element and of every query's pvg stamp.
class XmppClientSettings {
public:
    XmppClientSettings();
    XmppClientSettings(const XmppClientSettings& other);
    XmppClientSettings& operator=(const XmppClientSettings& other);

    const gameCenterAuth& gcAuthDetail() const { return gcAuthDet; }
    void set_gcAuthDetail(const gameCenterAuth& v) { gcAuthDet = v; }
    const std::string& User() const { return user_; }
    void set_User(std::string v) { user_ = std::move(v); }
    const std::string& Host() const { return host_; }
    void set_Host(std::string v) { host_ = std::move(v); }
    const std::string& Pass() const { return pass_; }
    void set_Pass(std::string v) { pass_ = std::move(v); }
    const std::string& AuthType() const { return authType_; }
    void set_AuthType(std::string v) { authType_ = std::move(v); }
    const std::string& AuthCookie() const { return auth_cookie_; }
    void set_AuthCookie(std::string v) { auth_cookie_ = std::move(v); }
    const std::string& Resource() const { return resource_; }
    void set_Resource(std::string v) { resource_ = std::move(v); }
    bool UseTLS() const { return use_tls_; }
    void set_UseTLS(bool v) { use_tls_ = v; }
    const std::shared_ptr<TalkSocketAddress>& Server() const { return server_; }
    void set_Server(std::shared_ptr<TalkSocketAddress> v) { server_ = std::move(v); }
    const std::string& ProxyHost() const { return proxy_host_; }
    void set_ProxyHost(std::string v) { proxy_host_ = std::move(v); }
    int ProxyPort() const { return proxy_port_; }
    void set_ProxyPort(int v) { proxy_port_ = v; }
    bool UseProxyAuth() const { return use_proxy_auth_; }
    void set_UseProxyAuth(bool v) { use_proxy_auth_ = v; }
    const std::string& ProxyUser() const { return proxy_user_; }
    void set_ProxyUser(std::string v) { proxy_user_ = std::move(v); }
    const std::string& ProxyPass() const { return proxy_pass_; }
    void set_ProxyPass(std::string v) { proxy_pass_ = std::move(v); }
    bool AllowPlain() const { return allow_plain_; }
    void set_AllowPlain(bool v) { allow_plain_ = v; }
    bool IgnoreBadCert() const { return ignore_bad_cert_; }
    void set_IgnoreBadCert(bool v) { ignore_bad_cert_ = v; }
    const std::string& BoshUrl() const { return bosh_url_; }
    void set_BoshUrl(std::string v) { bosh_url_ = std::move(v); }
    const std::string& Platform() const { return platform_; }
    void set_Platform(std::string v) { platform_ = std::move(v); }
    const std::string& Version() const { return version_; }
    void set_Version(std::string v) { version_ = std::move(v); }
    const std::string& Game() const { return game_; }
    void set_Game(std::string v) { game_ = std::move(v); }
    // The domain of the server's game component: replies and pushes from it
    // are trusted. Defaults to the configuration's game domain.
    const std::string& GameDomain() const { return game_domain_; }
    void set_GameDomain(std::string v) { game_domain_ = std::move(v); }
    // The hold on reading kept by whoever takes the client's events; none
    // by default.
    const std::shared_ptr<ReadGate>& Gate() const { return gate_; }
    void set_Gate(std::shared_ptr<ReadGate> v) { gate_ = std::move(v); }

private:
    gameCenterAuth gcAuthDet;
    std::string user_;
    std::string host_{XmppConstants::STR_DEFAULT_DOMAIN};
    std::string pass_;
    std::string authType_;
    std::string auth_cookie_;
    std::string resource_;
    bool use_tls_ = true;
    bool use_cookie_auth_ = false;
    std::shared_ptr<TalkSocketAddress> server_;
    std::string proxy_host_;
    int proxy_port_ = 80;
    bool use_proxy_auth_ = false;
    std::string proxy_user_;
    std::string proxy_pass_;
    bool allow_plain_ = true;
    bool ignore_bad_cert_ = false;
    std::string bosh_url_;
    std::string platform_;
    std::string version_;
    std::string game_;
    std::string game_domain_;
    std::shared_ptr<ReadGate> gate_;
};

}  // namespace mavrel
