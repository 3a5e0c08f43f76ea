/*
 * Follows install and login notices from InstallNotify to whichever InstallReferrer is installed,
 * and on to the JSON file the desktop one keeps. InstallNotify is handed no referrer, so a test
 * swaps the global one through InstallReferrer::Install. The kind of login comes from AppSettings,
 * not from the caller.
 */
#include "core/AppSettings.h"
#include "device/Files.h"
#include "device/InstallReferrer.h"
#include "platform/InstallNotify.h"
#include "platform/PlatformHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace mavrel {
namespace {

TEST(InstallNotifyTest, NoticesCarryTheSourceTheUserAndTheKindOnly) {
    PlatformHarness h;
    auto& settings = AppSettings::Instance();
    // Set so that the token would show up in the exact list below if a notice ever carried it.
    settings.SetGoogleAccessToken("secret-code");
    h.referrer.calls.clear();
    InstallNotify notify;
    notify.TrackInstall();
    notify.TrackLogInInfo("u-guest");
    // Storing the account id is what changes the kind: "u-guest" went out as Guest, while "g-1",
    // equal to the stored id, goes out as Google.
    settings.SetGoogleAccountId("g-1");
    notify.TrackLogInInfo("g-1");
    EXPECT_EQ(h.referrer.calls,
              (std::vector<std::string>{"install:PlayStore", "user:PlayStore|u-guest|Guest",
                                        "user:PlayStore|g-1|Google"}));
}

class ThrowingReferrer : public InstallReferrer {
public:
    void notifyInstall(const std::string&) override { throw std::runtime_error("no tracker"); }
    void notifyUser(const std::string&, const std::string&, const std::string&) override {
        throw std::runtime_error("no tracker");
    }
};

TEST(InstallNotifyTest, AFailingTrackerIsLoggedAndDropped) {
    PlatformHarness h;
    ThrowingReferrer throwing;
    InstallReferrer::Install(&throwing);
    InstallNotify notify;
    EXPECT_NO_THROW(notify.TrackInstall());
    EXPECT_NO_THROW(notify.TrackLogInInfo("u"));
    // The global pointer refers to a local object, so it is taken back before that object is
    // destroyed.
    InstallReferrer::Install(nullptr);
    EXPECT_TRUE(h.log.ContainsAnywhere("the login notice failed: no tracker"));
}

TEST(DesktopInstallReferrerTest, RecordsTheInstallOnceAndTheLatestLogins) {
    testkit::ScopedDataFolder folder;
    DesktopInstallReferrer referrer;
    referrer.notifyInstall("PlayStore");
    referrer.notifyInstall("Elsewhere");
    // Three logins more than the limit push out the oldest three, u0 to u2, which leaves u3 in
    // front.
    for (std::size_t i = 0; i < DesktopInstallReferrer::kLoginsKept + 3; ++i)
        referrer.notifyUser("PlayStore", "u" + std::to_string(i), "Guest");
    const auto doc = nlohmann::json::parse(files::ReadAll(DesktopInstallReferrer::File()));
    EXPECT_EQ(doc["install"]["source"], "PlayStore");
    ASSERT_EQ(doc["logins"].size(), DesktopInstallReferrer::kLoginsKept);
    EXPECT_EQ(doc["logins"][0]["user"], "u3");
    EXPECT_EQ(doc["logins"].back()["kind"], "Guest");

    // An array is valid JSON but not the object this file should hold. It is moved aside under a
    // new name, and the list restarts with just the new login.
    files::WriteAllAtomic(DesktopInstallReferrer::File(), "[1, 2]");
    referrer.notifyUser("PlayStore", "again", "Google");
    const auto fresh = nlohmann::json::parse(files::ReadAll(DesktopInstallReferrer::File()));
    EXPECT_EQ(fresh["logins"].size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder / "install_referrer.json.bad-1"));
}

}  // namespace
}  // namespace mavrel
