#include "core/AppSettings.h"

#include "core/CurrentSession.h"
#include "core/CurrentUser.h"
#include "core/FriendStore.h"
#include "device/KeyValueStore.h"
#include "device/Log.h"
#include "device/ProtectedKeyStore.h"
#include "device/SafeName.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace mavrel {

namespace {

constexpr std::string_view kDeckKey = "deck_characters";

struct Installed {
    std::mutex mutex;
    std::unique_ptr<AppSettings> settings;
    std::string deckKey{kDeckKey};
};

Installed& TheInstalled() {
    static Installed installed;
    return installed;
}

}  // namespace

AppSettings::AppSettings(KeyValueStore& store, ProtectedKeyStore& keys, std::string version)
    : store_(store),
      keys_(keys),
      firstLoggedInTimeKey_("FirstLoggedInTime" + version),
      numberOfGamesPlayedKey_("NumberOfTimesLoggedIn" + version),
      alreadyShownRateAndReviewKey_("AlreadyShownRateAndReviewDialogue" + version),
      gameCountKey_("game_count" + version),
      doNotShowAgainKey_("dont_show_again" + version) {}

AppSettings& AppSettings::Instance() {
    Installed& in = TheInstalled();
    std::lock_guard lock(in.mutex);
    if (!in.settings)
        throw std::logic_error("AppSettings used before a store was installed");
    return *in.settings;
}

void AppSettings::Install(KeyValueStore& store, ProtectedKeyStore& keys, std::string version) {
    Installed& in = TheInstalled();
    std::lock_guard lock(in.mutex);
    in.settings.reset(new AppSettings(store, keys, std::move(version)));
}

void AppSettings::Reset() {
    Installed& in = TheInstalled();
    std::lock_guard lock(in.mutex);
    in.settings.reset();
    in.deckKey = kDeckKey;
}

std::string AppSettings::deckCharacter() {
    Installed& in = TheInstalled();
    std::lock_guard lock(in.mutex);
    return in.deckKey;
}

void AppSettings::SetDeckCharacterUser(std::string_view userId) {
    Installed& in = TheInstalled();
    std::lock_guard lock(in.mutex);
    in.deckKey = std::string(kDeckKey) + std::string(userId);
}

// ---- typed access under the monitor ----

void AppSettings::StoreValue(std::string_view key, std::int32_t value) {
    try {
        std::lock_guard lock(mutex_);
        store_.SetInt(key, value);
    } catch (const std::exception&) {
        Log::Error("settings: a value could not be stored");
    }
}

void AppSettings::StoreValue(std::string_view key, std::int64_t value) {
    try {
        std::lock_guard lock(mutex_);
        store_.SetInt64(key, value);
    } catch (const std::exception&) {
        Log::Error("settings: a value could not be stored");
    }
}

void AppSettings::StoreValue(std::string_view key, float value) {
    try {
        std::lock_guard lock(mutex_);
        store_.SetFloat(key, value);
    } catch (const std::exception&) {
        Log::Error("settings: a value could not be stored");
    }
}

void AppSettings::StoreValue(std::string_view key, std::string_view value) {
    try {
        std::lock_guard lock(mutex_);
        store_.SetString(key, value);
    } catch (const std::exception&) {
        Log::Error("settings: a value could not be stored");
    }
}

void AppSettings::StoreDate(std::string_view key, ClientDateTime date) {
    if (std::optional<std::string> text = FormatDate(date))
        StoreValue(key, std::string_view(*text));
    else
        Log::Error("settings: a date outside the years 1 to 9999 was not stored");
}

std::optional<std::string> AppSettings::FormatDate(ClientDateTime date) {
    using namespace std::chrono;
    const auto day = floor<days>(date);
    const year_month_day ymd{day};
    const hh_mm_ss time{floor<seconds>(date - day)};
    const int y = static_cast<int>(ymd.year());
    if (y < 1 || y > 9999)
        return std::nullopt;
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d",
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), y,
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return std::string(text);
}

std::optional<ClientDateTime> AppSettings::ParseDate(std::string_view text) {
    using namespace std::chrono;
    if (text.size() != kDateFormat.size())
        return std::nullopt;
    // Each field: its offset and width in kDateFormat.
    auto number = [&](std::size_t at, std::size_t width) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = at; i < at + width; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char f = kDateFormat[i];
        const bool field = f == 'M' || f == 'd' || f == 'y' || f == 'H' || f == 'm' || f == 's';
        if (!field && text[i] != f)
            return std::nullopt;
    }
    const auto month = number(0, 2), dayOfMonth = number(3, 2), yearNumber = number(6, 4);
    const auto hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (!month || !dayOfMonth || !yearNumber || !hour || !minute || !second)
        return std::nullopt;
    const year_month_day ymd{year{*yearNumber}, std::chrono::month{static_cast<unsigned>(*month)},
                             day{static_cast<unsigned>(*dayOfMonth)}};
    if (*yearNumber < 1 || !ymd.ok() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    return ClientDateTime{local_days{ymd}.time_since_epoch() + hours{*hour} +
                          std::chrono::minutes{*minute} + seconds{*second}};
}

std::int32_t AppSettings::ReadInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    return store_.HasKey(key) ? store_.GetInt(key, defaultValue) : defaultValue;
}

std::int64_t AppSettings::ReadInt64(std::string_view key, std::int64_t defaultValue) const {
    std::lock_guard lock(mutex_);
    return store_.HasKey(key) ? store_.GetInt64(key, defaultValue) : defaultValue;
}

float AppSettings::ReadFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    return store_.HasKey(key) ? store_.GetFloat(key, defaultValue) : defaultValue;
}

std::string AppSettings::ReadText(std::string_view key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    if (!store_.HasKey(key))
        return defaultValue;
    std::string value = store_.GetString(key, "");
    return value.empty() ? defaultValue : value;
}

void AppSettings::Save() {
    // A store that returns false has said why already: one line per failed
    // save is enough.
    try {
        store_.Save();
    } catch (const std::exception& e) {
        Log::Errorf("settings could not be saved ({}); they go out with the next save", e.what());
    }
}

// ---- secrets ----

std::string AppSettings::GetSecret(std::string_view key) const {
    const std::string stored = GetText(key);
    if (stored.empty())
        return stored;
    if (stored.starts_with(kSealedPrefix)) {
        std::optional<std::string> plain;
        try {
            plain = keys_.Decrypt(std::string_view(stored).substr(kSealedPrefix.size()));
        } catch (const std::exception& e) {
            Log::Errorf(
                "settings: a stored login secret cannot be decrypted ({}); it reads as "
                "empty",
                e.what());
            return {};
        }
        if (!plain) {
            Log::Errorf(
                "settings: a stored login secret cannot be decrypted (it is damaged or "
                "was sealed with another key than {}); it reads as empty",
                keys_.FilePath().string());
            return {};
        }
        return *plain;
    }
    // Written in the clear by an older install: seal it now rather than at its
    // next write, which may never come.
    const_cast<AppSettings*>(this)->PutSecret(key, stored);
    Log::Info("settings: sealed a login secret that an older install stored in the clear");
    return stored;
}

void AppSettings::PutSecret(std::string_view key, std::string_view value) {
    if (value.empty()) {
        PutText(key, value);
        return;
    }
    std::string sealed;
    try {
        sealed = std::string(kSealedPrefix) + keys_.Encrypt(value);
    } catch (const std::exception& e) {
        // Never fall back to storing the secret in the clear, nor store
        // anything over the sealed value.
        Log::Errorf("settings: a login secret could not be sealed and was not stored ({})",
                    e.what());
        return;
    }
    PutText(key, sealed);
}

std::string AppSettings::FacebookKey(std::string_view suffix) const {
    CurrentSession* session = CurrentSession::Instance();
    CurrentUser* user = session ? session->GetCurrentUser() : nullptr;
    if (!user || user->FriendId().empty())
        return {};
    return user->FriendId() + std::string(suffix);
}

// ---- properties ----

int AppSettings::OpenMenu() const {
    return GetValueOrDefault("MenuOpenKey", 5);
}
void AppSettings::SetOpenMenu(int value) {
    Put("MenuOpenKey", value);
}

// Key and value carry the player's login name (for a guest the hash of his
// id, never the id itself) and card ids: nothing secret.
std::string AppSettings::DeckCharacters() const {
    const std::string key = deckCharacter();
    Log::Debug(" DeckCharacters get " + key);
    return GetText(key);
}
void AppSettings::SetDeckCharacters(std::string_view value) {
    const std::string key = deckCharacter();
    Log::Debug(" DeckCharacters set " + key + " value " + std::string(value));
    PutText(key, value);
}

std::string AppSettings::FacebookAccountId() const {
    const std::string key = FacebookKey("_FBAccountIdKey");
    return key.empty() ? std::string() : GetText(key);
}
void AppSettings::SetFacebookAccountId(std::string_view value) {
    const std::string key = FacebookKey("_FBAccountIdKey");
    if (!key.empty())
        PutText(key, value);
}
std::string AppSettings::FacebookAccessToken() const {
    const std::string key = FacebookKey("_FBAccessTokenKey");
    return key.empty() ? std::string() : GetSecret(key);
}
void AppSettings::SetFacebookAccessToken(std::string_view value) {
    const std::string key = FacebookKey("_FBAccessTokenKey");
    if (!key.empty())
        PutSecret(key, value);
}

std::string AppSettings::FacebookTokenExpirationTime() const {
    return GetText("FBExpirationDateKey");
}
void AppSettings::SetFacebookTokenExpirationTime(std::string_view value) {
    PutText("FBExpirationDateKey", value);
}
std::string AppSettings::FacebookThirdPartyId() const {
    return GetText("FBAccountTPIdKey");
}
void AppSettings::SetFacebookThirdPartyId(std::string_view value) {
    PutText("FBAccountTPIdKey", value);
}
std::string AppSettings::PushToken() const {
    return GetText("UriSetting");
}
void AppSettings::SetPushToken(std::string_view value) {
    PutText("UriSetting", value);
}
bool AppSettings::PushNotificationOn() const {
    return GetValueOrDefault("ToastSetting", true);
}
void AppSettings::SetPushNotificationOn(bool value) {
    Put("ToastSetting", value);
}
std::string AppSettings::DeepLink() const {
    return GetText("deeplink");
}
void AppSettings::SetDeepLink(std::string_view value) {
    PutText("deeplink", value);
}
bool AppSettings::isChatON() const {
    return GetValueOrDefault("EnableChat", true);
}
void AppSettings::SetIsChatON(bool value) {
    Put("EnableChat", value);
}
bool AppSettings::isRateUsShown() const {
    return GetValueOrDefault("RateUsShown", false);
}
void AppSettings::SetIsRateUsShown(bool value) {
    Put("RateUsShown", value);
}
int AppSettings::seenMsgId() const {
    return GetValueOrDefault("SeenMsgID", 0);
}
void AppSettings::SetSeenMsgId(int value) {
    Put("SeenMsgID", value);
}
std::string AppSettings::GoogleAccessToken() const {
    return GetSecret("GoogleAccessTokenKey");
}
void AppSettings::SetGoogleAccessToken(std::string_view value) {
    PutSecret("GoogleAccessTokenKey", value);
}
std::string AppSettings::GoogleAccountId() const {
    return GetText("GoogleAccountIdKey");
}
void AppSettings::SetGoogleAccountId(std::string_view value) {
    PutText("GoogleAccountIdKey", value);
}
std::string AppSettings::PublicUrl() const {
    return GetText("GameCenterPublicURL");
}
void AppSettings::SetPublicUrl(std::string_view value) {
    PutText("GameCenterPublicURL", value);
}
std::string AppSettings::Salt() const {
    return GetText("GameCenterSalt");
}
void AppSettings::SetSalt(std::string_view value) {
    PutText("GameCenterSalt", value);
}
std::string AppSettings::TimeStamp() const {
    return GetText("GameCenterTimeStamp");
}
void AppSettings::SetTimeStamp(std::string_view value) {
    PutText("GameCenterTimeStamp", value);
}
std::string AppSettings::Signature() const {
    return GetText("GameCenterSignature");
}
void AppSettings::SetSignature(std::string_view value) {
    PutText("GameCenterSignature", value);
}
std::string AppSettings::GameCenterPlayerID() const {
    return GetText("GameCenterPlayerId");
}
void AppSettings::SetGameCenterPlayerID(std::string_view value) {
    PutText("GameCenterPlayerId", value);
}
bool AppSettings::IsPlayerTurnVibrateEnabled() const {
    return GetValueOrDefault("EnableVibration", true);
}
void AppSettings::SetIsPlayerTurnVibrateEnabled(bool value) {
    Put("EnableVibration", value);
}
bool AppSettings::IsPlayerNotificationActivityEnabled() const {
    return GetValueOrDefault("playerNotificationActivity", true);
}
void AppSettings::SetIsPlayerNotificationActivityEnabled(bool value) {
    Put("playerNotificationActivity", value);
}
bool AppSettings::IsFriendsNotificationActivityEnabled() const {
    return GetValueOrDefault("friendNotificationActivity", true);
}
void AppSettings::SetIsFriendsNotificationActivityEnabled(bool value) {
    Put("friendNotificationActivity", value);
}
bool AppSettings::IsGameSoundEnabled() const {
    return GetValueOrDefault("gameSoundEnabled", true);
}
void AppSettings::SetIsGameSoundEnabled(bool value) {
    Put("gameSoundEnabled", value);
}
bool AppSettings::IsTimeOverSoundEnabled() const {
    return GetValueOrDefault("timeOverSound", true);
}
void AppSettings::SetIsTimeOverSoundEnabled(bool value) {
    Put("timeOverSound", value);
}
bool AppSettings::IsPlayerTurnSoundSoundEnabled() const {
    return GetValueOrDefault("playerTurnSoundEnabled", true);
}
void AppSettings::SetIsPlayerTurnSoundSoundEnabled(bool value) {
    Put("playerTurnSoundEnabled", value);
}
bool AppSettings::IsGameEffectSoundsEnabled() const {
    return GetValueOrDefault("gameEffectsSoundsEnabled", true);
}
void AppSettings::SetIsGameEffectSoundsEnabled(bool value) {
    Put("gameEffectsSoundsEnabled", value);
}
bool AppSettings::EnableSound() const {
    return GetValueOrDefault("EnableSound", true);
}
void AppSettings::SetEnableSound(bool value) {
    Put("EnableSound", value);
}
float AppSettings::GameVolume() const {
    return GetValueOrDefault("gameSoundVolume", 1.0f);
}
void AppSettings::SetGameVolume(float value) {
    Put("gameSoundVolume", value);
}
std::string AppSettings::FirstLoggedInTime() const {
    return GetText(firstLoggedInTimeKey_);
}
void AppSettings::SetFirstLoggedInTime(std::string_view value) {
    PutText(firstLoggedInTimeKey_, value);
}
int AppSettings::NumberOfGamesPlayed() const {
    return GetValueOrDefault(numberOfGamesPlayedKey_, 0);
}
void AppSettings::SetNumberOfGamesPlayed(int value) {
    Put(numberOfGamesPlayedKey_, value);
}
bool AppSettings::AlreadyShownRateAndReview() const {
    return GetValueOrDefault(alreadyShownRateAndReviewKey_, false);
}
void AppSettings::SetAlreadyShownRateAndReview(bool value) {
    Put(alreadyShownRateAndReviewKey_, value);
}
bool AppSettings::DoNotShowAgainRateAndReview() const {
    return GetValueOrDefault(doNotShowAgainKey_, false);
}
void AppSettings::SetDoNotShowAgainRateAndReview(bool value) {
    Put(doNotShowAgainKey_, value);
}
std::int64_t AppSettings::GameCount() const {
    return GetValueOrDefault(gameCountKey_, std::int64_t{0});
}
void AppSettings::SetGameCount(std::int64_t value) {
    Put(gameCountKey_, value);
}
std::string AppSettings::GuestId() const {
    return GetSecret("guest_id");
}
void AppSettings::SetGuestId(std::string_view value) {
    PutSecret("guest_id", value);
}
std::string AppSettings::GuestName() const {
    return GetText("GuestNameKey");
}
void AppSettings::SetGuestName(std::string_view value) {
    PutText("GuestNameKey", value);
}
std::string AppSettings::GuestImagePath() const {
    return GetText("GuestImageKey");
}
void AppSettings::SetGuestImagePath(std::string_view value) {
    PutText("GuestImageKey", value);
}
std::string AppSettings::DealerStoreHash() const {
    return GetText("dealerStoreHash");
}
void AppSettings::SetDealerStoreHash(std::string_view value) {
    PutText("dealerStoreHash", value);
}
std::string AppSettings::PreviousServer() const {
    return GetText("server");
}
void AppSettings::SetPreviousServer(std::string_view value) {
    PutText("server", value);
}
int AppSettings::PreviousPort() const {
    return GetValueOrDefault("port", 0);
}
void AppSettings::SetPreviousPort(int value) {
    Put("port", value);
}
std::string AppSettings::SelectedTheme() const {
    return GetText("selectedTheme");
}
void AppSettings::SetSelectedTheme(std::string_view value) {
    PutText("selectedTheme", value);
}
bool AppSettings::IsFirstTimeLaunched() const {
    return GetValueOrDefault("launchedFirst", true);
}
void AppSettings::SetIsFirstTimeLaunched(bool value) {
    Put("launchedFirst", value);
}
std::string AppSettings::GiftsHash() const {
    return GetText("giftsHash");
}
void AppSettings::SetGiftsHash(std::string_view value) {
    PutText("giftsHash", value);
}

// ---- caller-keyed entries ----

int AppSettings::GetCurrentfrequency(std::string_view id) const {
    const std::string key = "chatFrq" + std::string(id);
    Log::Errorf("keyValue---------    {}    id   {}", key, id);
    return GetValueOrDefault(key, 0);
}

void AppSettings::IncreaseFrequency(std::string_view id) {
    const std::string key = "chatFrq" + std::string(id);
    AddOrUpdateValue(key, GetValueOrDefault(key, 0) + 1);
}

std::string AppSettings::GetBuddyHash(std::string_view friendId) const {
    return GetText(friendId);
}
void AppSettings::SetBuddyHash(std::string_view friendId, std::string_view hash) {
    PutText(friendId, hash);
}
std::string AppSettings::GetDownloadedThemeHash(std::string_view key) const {
    return GetText(key);
}
void AppSettings::SetDownloadedThemeHash(std::string_view key, std::string_view hash) {
    PutText(key, hash);
}
std::string AppSettings::GetDealerImageUrl(std::string_view key) const {
    return GetText(key);
}
void AppSettings::SetDealerImageUrl(std::string_view key, std::string_view url) {
    PutText(key, url);
}

// ---- clear operations ----

void AppSettings::clearFbLoginCredentials() {
    SetFacebookAccountId("");
    SetFacebookAccessToken("");
    SetFacebookTokenExpirationTime("");
    CurrentSession* session = CurrentSession::Instance();
    if (!session)
        return;
    if (CurrentUser* user = session->GetCurrentUser(); user && user->FriendJid()) {
        // The name the controller's picture cache gives the own picture of a
        // Facebook login: the digest of "fb_" and the full address.
        const std::filesystem::path picture =
            std::filesystem::path(AppData::AVATAR_DIRECTORY()) /
            safe_name::Digest("fb_" + user->FriendJid()->Str(), ".png");
        // A missing picture is the usual case and no error.
        std::error_code ec;
        std::filesystem::remove(picture, ec);
        if (ec)
            Log::Error("settings: the cached Facebook picture could not be removed");
    }
    if (FriendStore* store = session->GetFriendStore())
        store->ClearStore();
}

void AppSettings::ClearGoogleLoginCredentials() {
    SetGoogleAccountId("");
    SetGoogleAccessToken("");
}

void AppSettings::clearGuestLoginCredentials() {
    SetGuestId("");
}

}  // namespace mavrel
