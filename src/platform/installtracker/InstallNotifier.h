#pragma once

#include "device/HttpClient.h"
#include "platform/installtracker/DeviceInfo.h"

#include <memory>
#include <optional>
#include <string>

namespace mavrel::installtracker {

// A complete install notifier of our own, beside the live one: it sends the
// install notice (once, until the server has taken it) and a user notice as
// signed GET requests to the install-tracking server, and remembers in
// LocalStorage what was sent. Every value in a query is form-encoded; the
// signature is the MD5 of the whole query up to its "long" key followed by
// the device id.
//
// One instance, reached through Instance; main thread, with the replies
// delivered there too.
class InstallNotifier {
public:
    // The platform tag of a desktop build.
    static constexpr const char* PLATFORM = "desktop";

    static InstallNotifier& Instance();

    InstallNotifier();
    virtual ~InstallNotifier();

    // The tracking server's notice address, from the configuration.
    static std::string NOTIFY_URL();

    void NotifyInstall(const std::string& source, const std::optional<DeviceInfo>& info);
    void NotifyUser(const std::string& source, const std::string& user,
                    const std::optional<DeviceInfo>& info);
    void NotifyUser(const std::string& source, const std::string& user, const std::string& token,
                    const std::optional<DeviceInfo>& info);

    virtual void NotifyInstall(const std::string& referer, const std::string& source,
                               const std::optional<DeviceInfo>& info);
    virtual void StartInstallNotificationWWW(const std::string& url);
    virtual void StartInstallNotificationClient(const std::string& url);
    virtual void StartInstallNotificationWebRequest(const std::string& url);
    virtual void OnInstallNotificationRequestStarted(const HttpResult& result);
    virtual void StartUserNotificationWWW(const std::string& url);
    virtual void StartUserNotificationWebRequest(const std::string& url);
    virtual void OnUserNotificationRequestStarted(const HttpResult& result);
    virtual void StartUserNotificationClient(const std::string& url);

    // The install and user notices' queries, signed.
    static std::string InstallQuery(const std::string& referer, const std::string& source,
                                    const DeviceInfo& device);
    static std::string UserQuery(const std::string& source, const std::string& user,
                                 const std::string& token, const std::string& referrer,
                                 const DeviceInfo& device);

private:
    static DeviceInfo Facts(const std::optional<DeviceInfo>& info);
    HttpClient& Http();

    std::unique_ptr<HttpClient> http_;
};

}  // namespace mavrel::installtracker
