#include "device/DesktopPluginInterface.h"
#include "device/DeviceIdentity.h"
#include "device/Files.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>

namespace mavrel {
namespace {

TEST(DesktopPlugin, GroupsThousandsWithTheLocaleParts) {
    DesktopPluginInterface plugin;
    plugin.SetLocaleParts(',', "Rs ");
    const struct {
        std::int64_t amount;
        const char* grouped;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234567, "1,234,567"},
                 {-1000, "-1,000"},
                 {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) {
        EXPECT_EQ(plugin.formatNumberWithoutCurrency(c.amount), c.grouped);
        EXPECT_EQ(plugin.formatNumber(c.amount), std::string("Rs ") + c.grouped);
    }
    plugin.SetLocaleParts('.', "");
    EXPECT_EQ(plugin.formatNumber(1234567), "1.234.567");
    plugin.SetLocaleParts(',', "");
    EXPECT_EQ(plugin.formatNumberWithoutCurrencyInFloat(1234.5f), "1,234.50");
    EXPECT_EQ(plugin.formatNumberWithoutCurrencyInFloat(-0.25f), "-0.25");
    EXPECT_EQ(plugin.formatNumberWithoutCurrencyInFloat(12.0f), "12");
}

TEST(DesktopPlugin, PercentDecodesLinks) {
    DesktopPluginInterface plugin;
    EXPECT_EQ(plugin.decodeUrl("a%20b+c"), "a b c");
    EXPECT_EQ(plugin.decodeUrl("%E2%9C%93"), "\xe2\x9c\x93");
    EXPECT_EQ(plugin.decodeUrl("100%"), "100%");
    EXPECT_EQ(plugin.decodeUrl("%zz%4"), "%zz%4");
    EXPECT_TRUE(plugin.isNetworkAvailable());
}

TEST(DesktopDeviceIdentity, IdIsMadeOnceAndKeptInTheDataFolder) {
    testkit::ScopedDataFolder folder;
    DesktopDeviceIdentity identity;
    const std::string id = identity.getDeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DesktopDeviceIdentity().getDeviceId(), id);
    EXPECT_EQ(files::ReadAll(folder / "device_id"), id);

    files::WriteAllAtomic(folder / "device_id", "../../not an id");
    const std::string fresh = identity.getDeviceId();
    EXPECT_NE(fresh, id);
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_FALSE(identity.getAppVersionName().empty());
}

TEST(DesktopDeviceIdentity, ADamagedIdFileIsMovedAsideAndAnUnreadableOneIsKept) {
    testkit::ScopedDataFolder folder;
    files::WriteAllAtomic(folder / "device_id", "../../not an id");
    const std::string fresh = DesktopDeviceIdentity().getDeviceId();
    EXPECT_EQ(files::ReadAll(folder / "device_id"), fresh);
    EXPECT_EQ(files::ReadAll(folder / "device_id.bad-1"), "../../not an id");

    // A folder in its place reads as an I/O error, also for root.
    std::filesystem::remove(folder / "device_id");
    std::filesystem::create_directory(folder / "device_id");
    const std::string standIn = DesktopDeviceIdentity().getDeviceId();
    EXPECT_EQ(standIn.size(), 32u);
    EXPECT_EQ(DesktopDeviceIdentity().getDeviceId(), standIn);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "device_id"));
    EXPECT_FALSE(std::filesystem::exists(folder / "device_id.bad-2"));
}

}  // namespace
}  // namespace mavrel
