#include "device/InstallReferrer.h"

#include "device/Clock.h"
#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/Installed.h"
#include "device/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <system_error>

namespace mavrel {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

nlohmann::json Fresh() {
    return {{"install", nullptr}, {"logins", nlohmann::json::array()}};
}

nlohmann::json Read(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return Fresh();
    try {
        auto doc = nlohmann::json::parse(files::ReadAll(path, kMaxFileBytes));
        if (doc.is_object() && doc.contains("install") && doc.contains("logins") &&
            doc["logins"].is_array())
            return doc;
        throw std::runtime_error("not a record of notices");
    } catch (const std::exception& e) {
        Log::Errorf("install referrer: the record is unreadable ({}); starting afresh", e.what());
        try {
            files::MoveAside(path);
        } catch (const std::system_error&) {
        }
        return Fresh();
    }
}

void Write(const std::filesystem::path& path, const nlohmann::json& doc) {
    try {
        files::WriteAllAtomic(path, doc.dump(1));
    } catch (const std::system_error& e) {
        Log::Errorf("install referrer: cannot store the record: {}", e.what());
    }
}

std::int64_t WallSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               Clock::Get().WallNow().time_since_epoch())
        .count();
}

}  // namespace

InstallReferrer& InstallReferrer::getInstance() {
    return Installed<InstallReferrer, DesktopInstallReferrer>::Get();
}

void InstallReferrer::Install(InstallReferrer* referrer) {
    Installed<InstallReferrer, DesktopInstallReferrer>::Install(referrer);
}

std::filesystem::path DesktopInstallReferrer::File() {
    return DataFolder::Path() / "install_referrer.json";
}

void DesktopInstallReferrer::notifyInstall(const std::string& source) {
    std::lock_guard lock(mutex_);
    auto doc = Read(File());
    // The first notice is the installation; later launches change nothing.
    if (!doc["install"].is_null())
        return;
    doc["install"] = {{"source", source}, {"at", WallSeconds()}};
    Write(File(), doc);
}

void DesktopInstallReferrer::notifyUser(const std::string& source, const std::string& user,
                                        const std::string& kind) {
    std::lock_guard lock(mutex_);
    auto doc = Read(File());
    auto& logins = doc["logins"];
    logins.push_back({{"source", source}, {"user", user}, {"kind", kind}, {"at", WallSeconds()}});
    while (logins.size() > kLoginsKept)
        logins.erase(logins.begin());
    Write(File(), doc);
}

}  // namespace mavrel
