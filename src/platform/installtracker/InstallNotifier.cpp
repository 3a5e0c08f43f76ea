#include "platform/installtracker/InstallNotifier.h"

#include "device/Config.h"
#include "device/Log.h"
#include "device/MainThreadQueue.h"
#include "platform/installtracker/Helper.h"
#include "platform/installtracker/LocalStorage.h"

#include <utility>
#include <vector>

namespace mavrel::installtracker {
namespace {

using Pairs = std::vector<std::pair<const char*, std::string>>;

// "k=v&k=v...", each value form-encoded.
std::string Join(const Pairs& pairs) {
    std::string out;
    for (const auto& [key, value] : pairs) {
        if (!out.empty())
            out += '&';
        out += key;
        out += '=';
        out += Helper::UrlEncode(value);
    }
    return out;
}

// Appends the position, then the signature over all of it and the device id.
std::string Signed(std::string query, const std::string& deviceId) {
    query += "&" + Join({{"lat", "0"}, {"long", "0"}});
    const std::string sig = Helper::CalculateMD5Hash(query + deviceId);
    return query + "&" + Join({{"sig", sig}});
}

}  // namespace

InstallNotifier& InstallNotifier::Instance() {
    static InstallNotifier notifier;
    return notifier;
}

InstallNotifier::InstallNotifier() = default;
InstallNotifier::~InstallNotifier() = default;

std::string InstallNotifier::NOTIFY_URL() {
    return Config::Current().installTrackingUrl;
}

HttpClient& InstallNotifier::Http() {
    if (!http_) {
        // The queue the client posts to is made first, so it outlives it.
        MainThreadQueue::Instance();
        http_ = std::make_unique<HttpClient>();
    }
    return *http_;
}

DeviceInfo InstallNotifier::Facts(const std::optional<DeviceInfo>& info) {
    if (info)
        return *info;
    DeviceInfo d;
    d.DeviceId = Helper::GetDeviceId();
    d.DeviceOEM = Helper::getDeviceOEM();
    d.DeviceModel = Helper::GetDeviceModel();
    d.DeviceOSVersion = Helper::GetOSVersion();
    return d;
}

void InstallNotifier::NotifyInstall(const std::string& source,
                                    const std::optional<DeviceInfo>& info) {
    NotifyInstall(LocalStorage::Ensure().StoredReferrer(), source, info);
}

void InstallNotifier::NotifyUser(const std::string& source, const std::string& user,
                                 const std::optional<DeviceInfo>& info) {
    NotifyUser(source, user, "", info);
}

std::string InstallNotifier::InstallQuery(const std::string& referer, const std::string& source,
                                          const DeviceInfo& d) {
    const std::string query = Join({{"deviceId", d.DeviceId},
                                    {"dev_id_2", d.DeviceId},
                                    {"dev_id_type", "iosId"},
                                    {"referral", referer},
                                    {"app", d.AppName},
                                    {"operator", d.Operator},
                                    {"source", source},
                                    {"platform", PLATFORM},
                                    {"version", d.AppVersion},
                                    {"device_oem", d.DeviceOEM},
                                    {"device_model", d.DeviceModel},
                                    {"device_osver", d.DeviceOSVersion},
                                    {"user", ""},
                                    {"fbToken", ""},
                                    {"guestToken", ""},
                                    {"allPermissions", ""},
                                    {"it_version", "2.0"},
                                    {"advid", d.AdvertisingId},
                                    {"ntype", "na"}});
    return Signed(query, d.DeviceId);
}

std::string InstallNotifier::UserQuery(const std::string& source, const std::string& user,
                                       const std::string& token, const std::string& referrer,
                                       const DeviceInfo& d) {
    std::string query = Join({{"deviceId", d.DeviceId},
                              {"dev_id_2", d.DeviceId},
                              {"dev_id_type", "iosId"},
                              {"user", user},
                              {"user_ids", ""},
                              {"app", d.AppName},
                              {"operator", d.Operator},
                              {"platform", PLATFORM},
                              {"source", source},
                              {"version", d.AppVersion},
                              {"device_oem", d.DeviceOEM},
                              {"device_model", d.DeviceModel},
                              {"device_osver", d.DeviceOSVersion},
                              {"referral", referrer},
                              {"allPermissions", ""},
                              {"it_version", "2.0"},
                              {"advid", d.AdvertisingId},
                              {"ntype", "na"}});
    // Without a token of its own the user is a guest, with a token made
    // from the user id between the deployment's fixed texts.
    if (token.empty()) {
        const auto& config = Config::Current();
        const std::string guestToken = Helper::CalculateMD5Hash(
            config.installGuestTokenPrefix + user + config.installGuestTokenSuffix);
        query += "&" + Join({{"guestToken", guestToken},
                             {"fbToken", ""},
                             {"token_type", "guest"},
                             {"token", guestToken}});
    } else {
        query += "&" + Join({{"fbToken", token},
                             {"guestToken", ""},
                             {"token_type", "facebook"},
                             {"token", token}});
    }
    return Signed(std::move(query), d.DeviceId);
}

void InstallNotifier::NotifyInstall(const std::string& referer, const std::string& source,
                                    const std::optional<DeviceInfo>& info) {
    auto& storage = LocalStorage::Ensure();
    if (storage.IsServerNotified())
        return;
    storage.SetStoredReferrer(referer);
    StartInstallNotificationWWW(NOTIFY_URL() + "?" + InstallQuery(referer, source, Facts(info)));
}

void InstallNotifier::NotifyUser(const std::string& source, const std::string& user,
                                 const std::string& token, const std::optional<DeviceInfo>& info) {
    const std::string referrer = LocalStorage::Ensure().StoredReferrer();
    StartUserNotificationWWW(NOTIFY_URL() + "?" +
                             UserQuery(source, user, token, referrer, Facts(info)));
}

void InstallNotifier::StartInstallNotificationWWW(const std::string& url) {
    Http().Get(url, [](const HttpResult& result) {
        if (result.ok)
            LocalStorage::Ensure().SetIsServerNotified(true);
        else
            Log::Error("Install Tracking Error On Install Notification " + result.error);
    });
}

void InstallNotifier::StartInstallNotificationClient(const std::string& url) {
    StartInstallNotificationWWW(url);
}

void InstallNotifier::StartInstallNotificationWebRequest(const std::string& url) {
    Http().Get(url,
               [this](const HttpResult& result) { OnInstallNotificationRequestStarted(result); });
}

void InstallNotifier::OnInstallNotificationRequestStarted(const HttpResult& result) {
    if (result.httpStatus == 200)
        LocalStorage::Ensure().SetIsServerNotified(true);
}

void InstallNotifier::StartUserNotificationWWW(const std::string& url) {
    Http().Get(url, [](const HttpResult& result) {
        if (result.ok)
            LocalStorage::Ensure().SetIsUserNotifiedOnServer(true);
    });
}

void InstallNotifier::StartUserNotificationWebRequest(const std::string& url) {
    Http().Get(url, [this](const HttpResult& result) { OnUserNotificationRequestStarted(result); });
}

void InstallNotifier::OnUserNotificationRequestStarted(const HttpResult& result) {
    if (result.httpStatus == 200)
        LocalStorage::Ensure().SetIsUserNotifiedOnServer(true);
}

void InstallNotifier::StartUserNotificationClient(const std::string& url) {
    StartUserNotificationWWW(url);
}

}  // namespace mavrel::installtracker
