/*
 * Tests how AppSettings maps its properties to store keys, defaults and stored types. Rows builds
 * a table of the fixed-key properties, and the first two tests loop over it: one writes a sample,
 * reopens the database and reads it back, the other checks that a write leaves the other
 * properties alone. The remaining tests cover what the table cannot express, such as flushing,
 * date text, version-bound keys and the per-user deck key. AppSettings is one shared instance, so
 * an Install must come before its use and TearDown resets it.
 */
#include "core/AppSettings.h"

#include "device/LogCapture.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "device/SqliteKeyValueStore.h"
#include "testkit/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <variant>

namespace mavrel {
namespace {

using Value = std::variant<std::int32_t, std::int64_t, float, bool, std::string>;

// One property under test. The two functions hide the property's type behind Value, so the same
// loop can handle integers, text, flags and volumes.
struct Row {
    const char* property;
    std::string key;
    Value defaultValue;
    // Has to differ from defaultValue; otherwise a getter that returned its default would pass the
    // read-back.
    Value sample;
    std::function<Value(AppSettings&)> get;
    std::function<void(AppSettings&, const Value&)> set;
};

// clang-format off
#define ROW(kind, prop, key, def, sample)                                          \
    Row{#prop, key, Value(kind(def)), Value(kind(sample)),                         \
        [](AppSettings& s) { return Value(kind(s.prop())); },                      \
        [](AppSettings& s, const Value& v) { s.Set##prop(std::get<kind>(v)); }}
// For properties whose getter and setter names do not follow the Name and SetName pattern, such as
// isChatON with SetIsChatON. As in ROW, the cast to kind fixes which alternative Value holds:
// Long(0) is a 64-bit zero and would not equal an Int zero, because variants holding different
// alternatives compare unequal. The setter's std::get throws if the sample holds another kind.
#define ROW_AS(kind, getter, setter, key, def, sample)                             \
    Row{#getter, key, Value(kind(def)), Value(kind(sample)),                       \
        [](AppSettings& s) { return Value(kind(s.getter())); },                    \
        [](AppSettings& s, const Value& v) { s.setter(std::get<kind>(v)); }}
// clang-format on

using Text = std::string;
using Int = std::int32_t;
using Long = std::int64_t;
using Bool = bool;
using Float = float;

// Every property with a fixed key; the login secrets have their own tests.
std::vector<Row> Rows(const std::string& v) {
    return {
        ROW(Int, OpenMenu, "MenuOpenKey", 5, 2),
        ROW(Text, FacebookTokenExpirationTime, "FBExpirationDateKey", "", "2030"),
        ROW(Text, FacebookThirdPartyId, "FBAccountTPIdKey", "", "tp1"),
        ROW(Text, PushToken, "UriSetting", "", "push-1"),
        ROW(Bool, PushNotificationOn, "ToastSetting", true, false),
        ROW(Text, DeepLink, "deeplink", "", "a=b"),
        ROW_AS(Bool, isChatON, SetIsChatON, "EnableChat", true, false),
        ROW_AS(Bool, isRateUsShown, SetIsRateUsShown, "RateUsShown", false, true),
        ROW_AS(Int, seenMsgId, SetSeenMsgId, "SeenMsgID", 0, 77),
        ROW(Text, GoogleAccountId, "GoogleAccountIdKey", "", "g-42"),
        ROW(Text, PublicUrl, "GameCenterPublicURL", "", "https://x"),
        ROW(Text, Salt, "GameCenterSalt", "", "salt"),
        ROW(Text, TimeStamp, "GameCenterTimeStamp", "", "123"),
        ROW(Text, Signature, "GameCenterSignature", "", "sig"),
        ROW(Text, GameCenterPlayerID, "GameCenterPlayerId", "", "G:1"),
        ROW(Bool, IsPlayerTurnVibrateEnabled, "EnableVibration", true, false),
        ROW(Bool, IsPlayerNotificationActivityEnabled, "playerNotificationActivity", true, false),
        ROW(Bool, IsFriendsNotificationActivityEnabled, "friendNotificationActivity", true, false),
        ROW(Bool, IsGameSoundEnabled, "gameSoundEnabled", true, false),
        ROW(Bool, IsTimeOverSoundEnabled, "timeOverSound", true, false),
        ROW(Bool, IsPlayerTurnSoundSoundEnabled, "playerTurnSoundEnabled", true, false),
        ROW(Bool, IsGameEffectSoundsEnabled, "gameEffectsSoundsEnabled", true, false),
        ROW(Bool, EnableSound, "EnableSound", true, false),
        ROW(Float, GameVolume, "gameSoundVolume", 1.0f, 0.25f),
        ROW(Text, FirstLoggedInTime, "FirstLoggedInTime" + v, "", "20260101T10:00:00"),
        ROW(Int, NumberOfGamesPlayed, "NumberOfTimesLoggedIn" + v, 0, 9),
        ROW(Bool, AlreadyShownRateAndReview, "AlreadyShownRateAndReviewDialogue" + v, false, true),
        ROW(Bool, DoNotShowAgainRateAndReview, "dont_show_again" + v, false, true),
        // Beyond 32 bits, so the counter really holds 64-bit values.
        ROW(Long, GameCount, "game_count" + v, 0, 5'000'000'123LL),
        ROW(Text, GuestName, "GuestNameKey", "", "Guesty"),
        ROW(Text, GuestImagePath, "GuestImageKey", "", "/p.png"),
        ROW(Text, DealerStoreHash, "dealerStoreHash", "", "h1"),
        ROW(Text, PreviousServer, "server", "", "chat.example"),
        ROW(Int, PreviousPort, "port", 0, 5223),
        ROW(Text, SelectedTheme, "selectedTheme", "", "dark"),
        ROW(Bool, IsFirstTimeLaunched, "launchedFirst", true, false),
        ROW(Text, GiftsHash, "giftsHash", "", "gh"),
        ROW(Text, DeckCharacters, "deck_characters", "",
            "node"
            "deckis_"
            "1,2,3"),
    };
}

// What the store must hold under the key after the sample was written.
void ExpectRaw(const KeyValueStore& store, const Row& row) {
    ASSERT_TRUE(store.HasKey(row.key)) << row.property;
    std::visit(
        [&](const auto& sample) {
            using T = std::decay_t<decltype(sample)>;
            if constexpr (std::is_same_v<T, bool>) {
                EXPECT_EQ(store.GetInt(row.key, -1), sample ? 1 : 0) << row.property;
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                // The fallback -1 is not the sample of any numeric row, so getting the fallback
                // back cannot pass as a match.
                EXPECT_EQ(store.GetInt(row.key, -1), sample) << row.property;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                EXPECT_EQ(store.GetInt64(row.key, -1), sample) << row.property;
            } else if constexpr (std::is_same_v<T, float>) {
                EXPECT_EQ(store.GetFloat(row.key, -1), sample) << row.property;
            } else {
                EXPECT_EQ(store.GetString(row.key, "?"), sample) << row.property;
            }
        },
        row.sample);
}

class AppSettingsTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so no test leaves its store installed for the next one;
    // InstanceWithoutAStoreFailsClearly depends on that.
    void TearDown() override { AppSettings::Reset(); }
    testkit::ScopedDataFolder folder;
    ProtectedKeyStore keys{folder.path()};
};

// Default, write, raw form and read-back are checked for a single row at a time. The second half
// uses a newly opened store, so a value that was held in memory but not written to the file is
// caught.
TEST_F(AppSettingsTest, EveryKeyRoundTripsThroughAFreshStoreWithItsKeyAndDefault) {
    const auto dbPath = folder / "settings.db";
    for (const Row& row : Rows("1.2")) {
        {
            SqliteKeyValueStore store(dbPath);
            // The rows share one database file, so it is emptied and saved first; the default
            // check then sees no entry from an earlier row.
            store.DeleteAll();
            store.Save();
            AppSettings::Install(store, keys, "1.2");
            EXPECT_EQ(row.get(AppSettings::Instance()), row.defaultValue) << row.property;
            row.set(AppSettings::Instance(), row.sample);
            AppSettings::Reset();
        }
        SqliteKeyValueStore reopened(dbPath);
        ExpectRaw(reopened, row);
        AppSettings::Install(reopened, keys, "1.2");
        EXPECT_EQ(row.get(AppSettings::Instance()), row.sample) << row.property;
        AppSettings::Reset();
    }
}

TEST_F(AppSettingsTest, EveryKeyIsItsOwn) {
    // Writing one property leaves every other at its default.
    const auto rows = Rows("1.2");
    for (const Row& written : rows) {
        MemoryKeyValueStore store;
        AppSettings::Install(store, keys, "1.2");
        written.set(AppSettings::Instance(), written.sample);
        for (const Row& other : rows) {
            // The keys in the table are distinct, so this skips just the row that was written. Two
            // rows given the same key would be skipped here without a report.
            if (other.key == written.key)
                continue;
            EXPECT_EQ(other.get(AppSettings::Instance()), other.defaultValue)
                << written.property << " changed " << other.property;
        }
    }
}

TEST_F(AppSettingsTest, SettersFlushAndEmptyTextReadsAsDefault) {
    MemoryKeyValueStore store;
    AppSettings::Install(store, keys, "1.2");
    AppSettings& s = AppSettings::Instance();
    s.SetDeepLink("x");
    EXPECT_EQ(store.SaveCount(), 1);
    s.SetDeepLink("");
    EXPECT_EQ(s.DeepLink(), "");
    // Setting empty text does not remove the key; the entry stays, and it is the read that treats
    // it as absent.
    EXPECT_TRUE(store.HasKey("deeplink"));
    // A text key that holds "" reads as absent, also through the typed read.
    EXPECT_EQ(s.GetValueOrDefault("deeplink", std::string("fallback")), "fallback");
}

TEST_F(AppSettingsTest, BooleansAreStoredAsOneOrZeroAndAnyOtherIntegerReadsTrue) {
    MemoryKeyValueStore store;
    AppSettings::Install(store, keys, "1.2");
    AppSettings& s = AppSettings::Instance();
    s.SetIsRateUsShown(true);
    EXPECT_EQ(store.GetInt("RateUsShown", -1), 1);
    // Written directly to the store, since the setter stores 1 or 0. 7 reads as true, and a stored
    // 0 must win over the default, which is true for EnableChat.
    store.SetInt("EnableChat", 7);
    EXPECT_TRUE(s.isChatON());
    store.SetInt("EnableChat", 0);
    EXPECT_FALSE(s.isChatON());
}

TEST_F(AppSettingsTest, DatesReadOnlyFromTheirExactTextForm) {
    using namespace std::chrono;
    MemoryKeyValueStore store;
    AppSettings::Install(store, keys, "1.2");
    AppSettings& s = AppSettings::Instance();
    const ClientDateTime fallback = TimeParser::MinValue();
    // This is 02/29/2024 07:05:09, built from the calendar day plus a time of day with no time
    // zone involved. The leap day lets the table tell a real date from 02/29/2023.
    const ClientDateTime leapDay{local_days{2024y / February / 29}.time_since_epoch() + 7h + 5min +
                                 9s};
    struct Case {
        const char* stored;
        bool parses;
    };
    const Case cases[] = {
        {"02/29/2024 07:05:09", true},
        {"02/29/2023 07:05:09", false},   // no such day
        {"2/29/2024 07:05:09", false},    // one-digit month
        {"02/29/2024 7:05:09", false},    // one-digit hour
        {"02/29/2024 24:00:00", false},   // hour out of range
        {"13/01/2024 00:00:00", false},   // month out of range
        {"02/29/2024 07:05", false},      // no seconds
        {"02/29/2024 07:05:09 ", false},  // trailing text
        {"02-29-2024 07:05:09", false},   // other separators
        {"02/29/0000 07:05:09", false},   // year 0
        {"", false},
    };
    for (const Case& c : cases) {
        store.SetString("when", c.stored);
        EXPECT_EQ(s.GetValueOrDefault("when", fallback), c.parses ? leapDay : fallback) << c.stored;
    }
    store.DeleteKey("when");
    EXPECT_EQ(s.GetValueOrDefault("when", leapDay), leapDay);

    // A date written is read back, to the second.
    EXPECT_TRUE(s.AddOrUpdateValue("when", leapDay + 250ms));
    // The 250 ms are dropped in the stored text, so the value read back is leapDay itself and not
    // leapDay + 250ms.
    EXPECT_EQ(store.GetString("when", ""), "02/29/2024 07:05:09");
    EXPECT_EQ(s.GetValueOrDefault("when", fallback), leapDay);
    // The first day of year 1 is accepted while year 0 is refused above. The default is shifted by
    // a second so that, should MinValue be this same instant, a read that fell back would still be
    // noticed.
    const ClientDateTime first{local_days{1y / January / 1}.time_since_epoch()};
    EXPECT_TRUE(s.AddOrUpdateValue("when", first));
    EXPECT_EQ(s.GetValueOrDefault("when", fallback + 1s), first);
}

TEST_F(AppSettingsTest, VersionBoundKeysStartFreshWithANewVersion) {
    MemoryKeyValueStore store;
    AppSettings::Install(store, keys, "1.2");
    AppSettings::Instance().SetFirstLoggedInTime("20260101T10:00:00");
    AppSettings::Instance().SetGameCount(3);
    EXPECT_EQ(store.GetString("FirstLoggedInTime1.2", ""), "20260101T10:00:00");

    // Installing again replaces the version without touching the store: version-bound keys now end
    // in 1.3 and find nothing, while the 1.2 entries remain for the last step.
    AppSettings::Install(store, keys, "1.3");
    EXPECT_EQ(AppSettings::Instance().FirstLoggedInTime(), "");
    EXPECT_EQ(AppSettings::Instance().GameCount(), 0);

    AppSettings::Install(store, keys, "1.2");
    EXPECT_EQ(AppSettings::Instance().FirstLoggedInTime(), "20260101T10:00:00");
    EXPECT_EQ(AppSettings::Instance().GameCount(), 3);
}

TEST_F(AppSettingsTest, DeckKeyFollowsTheUserAndResetRestoresIt) {
    MemoryKeyValueStore store;
    AppSettings::Install(store, keys, "1.2");
    EXPECT_EQ(AppSettings::deckCharacter(), "deck_characters");
    // The user's text is appended to the base key, so "abc" gives deck_charactersabc. This choice
    // is static state apart from the store, which is why Reset has to restore the plain key.
    AppSettings::SetDeckCharacterUser("abc");
    LogCapture capture;
    AppSettings::Instance().SetDeckCharacters("abcdeckis_1,2");
    EXPECT_EQ(store.GetString("deck_charactersabc", ""), "abcdeckis_1,2");
    EXPECT_TRUE(capture.Contains(LogLevel::Debug,
                                 " DeckCharacters set deck_charactersabc value abcdeckis_1,2"));
    AppSettings::SetDeckCharacterUser("other");
    EXPECT_EQ(AppSettings::Instance().DeckCharacters(), "");
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, " DeckCharacters get deck_charactersother"));
    AppSettings::Reset();
    EXPECT_EQ(AppSettings::deckCharacter(), "deck_characters");
}

TEST_F(AppSettingsTest, ChatFrequencyCountsWithoutFlushing) {
    MemoryKeyValueStore store;
    AppSettings::Install(store, keys, "1.2");
    AppSettings& s = AppSettings::Instance();
    LogCapture capture;
    s.IncreaseFrequency("7");
    s.IncreaseFrequency("7");
    EXPECT_EQ(s.GetCurrentfrequency("7"), 2);
    EXPECT_EQ(s.GetCurrentfrequency("8"), 0);
    EXPECT_EQ(store.GetInt("chatFrq7", 0), 2);
    // Unlike SetDeepLink in the flush test, counting does not save: the new count is visible in
    // the store at once, but SaveCount is still 0 after two increases.
    EXPECT_EQ(store.SaveCount(), 0);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "keyValue---------    chatFrq7    id   7"));
}

TEST_F(AppSettingsTest, CallerKeyedTextsUseTheGivenKey) {
    MemoryKeyValueStore store;
    AppSettings::Install(store, keys, "1.2");
    AppSettings& s = AppSettings::Instance();
    s.SetBuddyHash("friend9", "hash9");
    s.SetDownloadedThemeHash("theme_a", "t");
    s.SetDealerImageUrl("dealer_a", "http://d");
    // The given name is the whole key, with no prefix added, so a caller's name must not coincide
    // with a fixed key such as "server".
    EXPECT_EQ(store.GetString("friend9", ""), "hash9");
    EXPECT_EQ(s.GetBuddyHash("friend9"), "hash9");
    EXPECT_EQ(s.GetDownloadedThemeHash("theme_a"), "t");
    EXPECT_EQ(s.GetDealerImageUrl("dealer_a"), "http://d");
}

TEST_F(AppSettingsTest, InstanceWithoutAStoreFailsClearly) {
    // This test installs nothing, so Instance has no store to work on and reports that as a
    // logic_error.
    EXPECT_THROW(AppSettings::Instance(), std::logic_error);
}

// This fixture has no session. Without a user id there is no key to use, so the setters drop the
// value, the getters give empty text and nothing is saved.
TEST_F(AppSettingsTest, FacebookValuesNeedACurrentUser) {
    MemoryKeyValueStore store;
    AppSettings::Install(store, keys, "1.2");
    AppSettings& s = AppSettings::Instance();
    s.SetFacebookAccountId("fb1");
    s.SetFacebookAccessToken("tok");
    EXPECT_EQ(s.FacebookAccountId(), "");
    EXPECT_EQ(s.FacebookAccessToken(), "");
    EXPECT_EQ(store.SaveCount(), 0);
}

}  // namespace
}  // namespace mavrel
