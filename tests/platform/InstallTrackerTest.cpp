/*
 * Covers the install tracker in three layers: the signed query texts, the notices sent to a
 * loopback server, and the LocalStorage queue that remembers what was sent. A notice keeps its
 * referrer in storage, sends the query, and sets the notified flag only once the server has
 * accepted it. Storage writes are queued and applied one per Update, so the tests must step frames
 * or call Update before they read a value back. Config, AppSettings and LocalStorage are shared
 * instances.
 */
#include "core/AppSettings.h"
#include "device/Config.h"
#include "device/MainThreadQueue.h"
#include "platform/PlatformHarness.h"
#include "platform/installtracker/Helper.h"
#include "platform/installtracker/InstallNotifier.h"
#include "platform/installtracker/LocalStorage.h"
#include "testkit/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

using installtracker::DeviceInfo;
using installtracker::Helper;
using installtracker::InstallNotifier;
using installtracker::LocalStorage;

// The values hold a space, an ampersand, an equals sign, a slash and accented letters, so a field
// that is not encoded shows up at once. For example, "Mavrel & Co" becomes "Mavrel+%26+Co", and
// each accented letter becomes its two UTF-8 bytes in lower-case hex.
DeviceInfo Device() {
    DeviceInfo d;
    d.AppName = "Mavrel & Co";
    d.AppVersion = "1.2";
    d.Operator = "Télé";
    d.DeviceOEM = "Acme";
    d.DeviceOSVersion = "OS 9";
    d.DeviceModel = "X=1";
    d.DeviceId = "dev-1";
    d.AdvertisingId = "ad/1";
    return d;
}

// The signed tail of a query that ends with "ntype=na" and what follows it.
std::string SignedTail(const std::string& query, const std::string& deviceId) {
    // The hash covers the query with the location fields, followed directly by the bare device id.
    // The location must be appended before hashing, and the id goes into the hash without being
    // added to the text sent.
    const std::string located = query + "&lat=0&long=0";
    return located + "&sig=" + Helper::CalculateMD5Hash(located + deviceId);
}

TEST(InstallTrackerQueryTest, EveryValueIsFormEncodedAndTheWholeQuerySigned) {
    const std::string install =
        InstallNotifier::InstallQuery("utm source=ads", "PlayStore", Device());
    EXPECT_EQ(install,
              SignedTail("deviceId=dev-1&dev_id_2=dev-1&dev_id_type=iosId&referral=utm+source%3dads"
                         "&app=Mavrel+%26+Co&operator=T%c3%a9l%c3%a9&source=PlayStore"
                         "&platform=desktop&version=1.2&device_oem=Acme&device_model=X%3d1"
                         "&device_osver=OS+9&user=&fbToken=&guestToken=&allPermissions="
                         "&it_version=2.0&advid=ad%2f1&ntype=na",
                         "dev-1"));
    DeviceInfo other = Device();
    other.DeviceId = "dev-2";
    const std::string moved = InstallNotifier::InstallQuery("utm source=ads", "PlayStore", other);
    // Only the parts from the last "&sig=" on are compared. The queries differ earlier anyway, as
    // the device id is also one of their fields.
    EXPECT_NE(moved.substr(moved.rfind("&sig=")), install.substr(install.rfind("&sig=")));
}

TEST(InstallTrackerQueryTest, AUserNoticeCarriesItsTokenOrAGuestToken) {
    Config config;
    config.installGuestTokenPrefix = "pre-";
    config.installGuestTokenSuffix = "-suf";
    // The query builder reads the prefix and suffix from the current Config, so they must be in
    // place before the guest query is built.
    Config::SetCurrent(config);
    const std::string head =
        "deviceId=dev-1&dev_id_2=dev-1&dev_id_type=iosId&user=u+1&user_ids=&app=Mavrel+%26+Co"
        "&operator=T%c3%a9l%c3%a9&platform=desktop&source=PlayStore&version=1.2&device_oem=Acme"
        "&device_model=X%3d1&device_osver=OS+9&referral=ref&allPermissions=&it_version=2.0"
        "&advid=ad%2f1&ntype=na";
    // The token, which could otherwise end the value or add keys, is
    // encoded like every other value.
    EXPECT_EQ(
        InstallNotifier::UserQuery("PlayStore", "u 1", "t&k=1", "ref", Device()),
        SignedTail(head + "&fbToken=t%26k%3d1&guestToken=&token_type=facebook&token=t%26k%3d1",
                   "dev-1"));
    // The guest token is the hash of prefix, user id and suffix, here "pre-u 1-suf". The id goes
    // in raw, with its space, not in the encoded form "u+1" that the query shows.
    const std::string guest = Helper::CalculateMD5Hash("pre-u 1-suf");
    EXPECT_EQ(
        InstallNotifier::UserQuery("PlayStore", "u 1", "", "ref", Device()),
        SignedTail(head + "&guestToken=" + guest + "&fbToken=&token_type=guest&token=" + guest,
                   "dev-1"));
    // The current Config outlives the test, so the guest texts are taken out again for the tests
    // that follow.
    Config::SetCurrent(Config());
}

TEST(InstallTrackerConfigTest, TheServerAndTheGuestTokenTextsAreSettings) {
    const Config c = Config::Parse(R"({"install_tracking_url": "https://track.example/it.php",
                                       "install_guest_token_prefix": "p",
                                       "install_guest_token_suffix": "s",
                                       "google_web_client_id": "w.apps"})",
                                   "c.json");
    EXPECT_EQ(c.installTrackingUrl, "https://track.example/it.php");
    EXPECT_EQ(c.installGuestTokenPrefix, "p");
    EXPECT_EQ(c.installGuestTokenSuffix, "s");
    EXPECT_EQ(c.googleWebClientId, "w.apps");
    EXPECT_EQ(Config().installTrackingUrl, "https://127.0.0.1/it.php");
}

class InstallTrackerTest : public ::testing::Test {
protected:
    InstallTrackerTest() {
        // Starts from the current settings so that only the tracking address changes. The server's
        // address is known only at run time, and the members are already built when this body
        // runs.
        Config config = Config::Current();
        config.installTrackingUrl = http.Url("/it.php");
        Config::SetCurrent(config);
        // Makes every stepped frame also run what was posted to the main thread queue, which
        // nothing in these tests drains otherwise.
        h.engine->AddFrameHook([] { MainThreadQueue::Instance().DrainAll(); });
    }

    // Built with the same function as the real request, so a request counts only if every field
    // and the signature agree.
    std::string Target(const std::string& referrer) const {
        return "/it.php?" + InstallNotifier::InstallQuery(referrer, "PlayStore", Device());
    }

    // Members are built in this order, so the harness is up before LocalStorage::Ensure and
    // AppSettings::Instance are called.
    PlatformHarness h;
    testkit::LoopbackHttpServer http;
    LocalStorage& storage = LocalStorage::Ensure();
    AppSettings& settings = AppSettings::Instance();
};

TEST_F(InstallTrackerTest, TheInstallNoticeIsSentUntilTheServerHasTakenIt) {
    // A refused notice leaves the flag unset; the referrer is kept anyway.
    InstallNotifier::Instance().NotifyInstall("ref-1", "PlayStore", Device());
    ASSERT_TRUE(h.StepUntil([&] { return http.RequestsFor(Target("ref-1")) == 1; }));
    ASSERT_TRUE(h.StepUntil(
        [&] { return h.log.ContainsAnywhere("Install Tracking Error On Install Notification"); }));
    // A flag write queued by mistake would need a frame to land, so a few frames pass before the
    // flag is checked.
    h.Frames(3);
    EXPECT_FALSE(storage.IsServerNotified());
    EXPECT_EQ(storage.StoredReferrer(), "ref-1");

    http.Serve(Target("ref-1"), "ok");
    // This overload takes no referrer and uses the stored one, which is why the request arrives at
    // the "ref-1" target again. The count of two includes the refused first attempt.
    InstallNotifier::Instance().NotifyInstall("PlayStore", Device());
    ASSERT_TRUE(h.StepUntil([&] { return storage.IsServerNotified(); }));
    EXPECT_EQ(http.RequestsFor(Target("ref-1")), 2);
    // The unlikely default of -5 tells a missing key from a stored one; the flag is kept as the
    // integer 1.
    EXPECT_EQ(settings.GetValueOrDefault(LocalStorage::SERVER_NOTIFIED_KEY, std::int32_t{-5}), 1);

    // Once the flag is set, a further notice sends nothing and does not replace the stored
    // referrer either.
    InstallNotifier::Instance().NotifyInstall("ref-2", "PlayStore", Device());
    h.Frames(5);
    EXPECT_EQ(http.Requests(), 2);
    EXPECT_EQ(storage.StoredReferrer(), "ref-1");
}

TEST_F(InstallTrackerTest, QueuedWritesReachTheStoreOnePerFrame) {
    EXPECT_FALSE(storage.IsServerNotified());
    EXPECT_FALSE(storage.IsUserNotifiedOnServer());
    EXPECT_EQ(storage.StoredReferrer(), "");
    storage.SetStoredReferrer("r");
    storage.SetIsServerNotified(true);
    storage.SetIsUserNotifiedOnServer(true);
    // The setters only queue. Each Update applies the oldest waiting write, so after the first one
    // the referrer is there and both flags are still unset.
    storage.Update();
    EXPECT_EQ(storage.StoredReferrer(), "r");
    EXPECT_FALSE(storage.IsServerNotified());
    storage.Update();
    EXPECT_TRUE(storage.IsServerNotified());
    EXPECT_FALSE(storage.IsUserNotifiedOnServer());
    storage.Update();
    EXPECT_TRUE(storage.IsUserNotifiedOnServer());
}

TEST_F(InstallTrackerTest, WritesQueuedFromOtherThreadsAreAllStoredOnTheMainThread) {
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes it. Everything else is
        // captured by reference and stays alive until the join.
        threads.emplace_back([&, t] {
            for (int n = 0; n < kEach; ++n)
                storage.RunOnMainThread(LocalStorage::Event_Type::STORE_REFERRER,
                                        "t" + std::to_string(t) + "-" + std::to_string(n));
        });
    }
    int written = 0;
    // Takes writes out while the threads are still adding them, so both sides meet at the queue.
    // How many it catches depends on timing and may be none.
    for (int i = 0; i < 20; ++i) {
        if (storage.QueuedCount() > 0) {
            storage.Update();
            ++written;
        }
    }
    // Only after the join is an empty queue final, so the last drain has to come after it.
    for (auto& thread : threads)
        thread.join();
    while (storage.QueuedCount() > 0) {
        storage.Update();
        ++written;
    }
    EXPECT_EQ(written, kThreads * kEach);
    // Writes from one thread keep their order, so the very last one stored must be some thread's
    // number 49. Which thread that is stays open.
    EXPECT_EQ(storage.StoredReferrer().substr(storage.StoredReferrer().find('-')), "-49");
}

}  // namespace
}  // namespace mavrel
