#pragma once

#include "core/AppData.h"
#include "core/format/TimeParser.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace mavrel {

class KeyValueStore;
class ProtectedKeyStore;

// The client's settings: one typed get/set pair per value the player chooses
// or the login needs between launches, over the persistent key-value store.
// Nothing is cached: every read goes to the store, every setter writes and
// flushes. The login secrets (GuestId, GoogleAccessToken, FacebookAccessToken)
// are sealed with the protected key store before they reach the store, and
// never reach the log.
//
// The program installs its store at start-up; tests install a fresh one per
// case and Reset afterwards. Every single read or write is safe from any
// thread; read-modify-write sequences (IncreaseFrequency) are not atomic.
class AppSettings {
public:
    // Throws std::logic_error when no store is installed.
    static AppSettings& Instance();
    // Puts a settings object over `store` behind Instance. Both stores must
    // outlive it (until the next Install or Reset). `version` ends the
    // version-bound keys; the program leaves it at the installed version.
    static void Install(KeyValueStore& store, ProtectedKeyStore& keys,
                        std::string version = AppData::VERSION());
    // Removes the installed object and puts the deck key back to
    // "deck_characters".
    static void Reset();

    // The key of the saved default deck: "deck_characters", followed by the
    // id of the most recently constructed CurrentUser that had one.
    static std::string deckCharacter();
    static void SetDeckCharacterUser(std::string_view userId);

    // Stores one value by its kind (int32, int64, float, bool as 1/0, text,
    // a date as its kDateFormat text to the second); does not flush. Errors
    // of the store are logged and swallowed; always returns true.
    template <class T>
    bool AddOrUpdateValue(std::string_view key, const T& value);
    // The stored value read as the kind of `defaultValue`, or the default when
    // the key is absent; an empty stored text reads as absent, and so does a
    // date whose text is not exactly in kDateFormat. Errors of the store reach
    // the caller.
    template <class T>
    T GetValueOrDefault(std::string_view key, const T& defaultValue) const;
    std::string GetValueOrDefault(std::string_view key, const char* defaultValue) const {
        return GetValueOrDefault(key, std::string(defaultValue));
    }
    // Flushes the store; a failure is logged.
    void Save();

    int OpenMenu() const;
    void SetOpenMenu(int value);
    std::string DeckCharacters() const;
    void SetDeckCharacters(std::string_view value);
    // The two per-user Facebook values need the current user's id: without a
    // current user (or with an empty id) they read empty and writes are dropped.
    std::string FacebookAccountId() const;
    void SetFacebookAccountId(std::string_view value);
    std::string FacebookAccessToken() const;
    void SetFacebookAccessToken(std::string_view value);
    std::string FacebookTokenExpirationTime() const;
    void SetFacebookTokenExpirationTime(std::string_view value);
    std::string FacebookThirdPartyId() const;
    void SetFacebookThirdPartyId(std::string_view value);
    std::string PushToken() const;
    void SetPushToken(std::string_view value);
    bool PushNotificationOn() const;
    void SetPushNotificationOn(bool value);
    std::string DeepLink() const;
    void SetDeepLink(std::string_view value);
    bool isChatON() const;
    void SetIsChatON(bool value);
    bool isRateUsShown() const;
    void SetIsRateUsShown(bool value);
    int seenMsgId() const;
    void SetSeenMsgId(int value);
    std::string GoogleAccessToken() const;
    void SetGoogleAccessToken(std::string_view value);
    std::string GoogleAccountId() const;
    void SetGoogleAccountId(std::string_view value);
    std::string PublicUrl() const;
    void SetPublicUrl(std::string_view value);
    std::string Salt() const;
    void SetSalt(std::string_view value);
    std::string TimeStamp() const;
    void SetTimeStamp(std::string_view value);
    std::string Signature() const;
    void SetSignature(std::string_view value);
    std::string GameCenterPlayerID() const;
    void SetGameCenterPlayerID(std::string_view value);
    bool IsPlayerTurnVibrateEnabled() const;
    void SetIsPlayerTurnVibrateEnabled(bool value);
    bool IsPlayerNotificationActivityEnabled() const;
    void SetIsPlayerNotificationActivityEnabled(bool value);
    bool IsFriendsNotificationActivityEnabled() const;
    void SetIsFriendsNotificationActivityEnabled(bool value);
    bool IsGameSoundEnabled() const;
    void SetIsGameSoundEnabled(bool value);
    bool IsTimeOverSoundEnabled() const;
    void SetIsTimeOverSoundEnabled(bool value);
    bool IsPlayerTurnSoundSoundEnabled() const;
    void SetIsPlayerTurnSoundSoundEnabled(bool value);
    bool IsGameEffectSoundsEnabled() const;
    void SetIsGameEffectSoundsEnabled(bool value);
    bool EnableSound() const;
    void SetEnableSound(bool value);
    float GameVolume() const;
    void SetGameVolume(float value);
    std::string FirstLoggedInTime() const;
    void SetFirstLoggedInTime(std::string_view value);
    int NumberOfGamesPlayed() const;
    void SetNumberOfGamesPlayed(int value);
    bool AlreadyShownRateAndReview() const;
    void SetAlreadyShownRateAndReview(bool value);
    bool DoNotShowAgainRateAndReview() const;
    void SetDoNotShowAgainRateAndReview(bool value);
    std::int64_t GameCount() const;
    void SetGameCount(std::int64_t value);
    std::string GuestId() const;
    void SetGuestId(std::string_view value);
    std::string GuestName() const;
    void SetGuestName(std::string_view value);
    std::string GuestImagePath() const;
    void SetGuestImagePath(std::string_view value);
    std::string DealerStoreHash() const;
    void SetDealerStoreHash(std::string_view value);
    std::string PreviousServer() const;
    void SetPreviousServer(std::string_view value);
    int PreviousPort() const;
    void SetPreviousPort(int value);
    std::string SelectedTheme() const;
    void SetSelectedTheme(std::string_view value);
    bool IsFirstTimeLaunched() const;
    void SetIsFirstTimeLaunched(bool value);
    std::string GiftsHash() const;
    void SetGiftsHash(std::string_view value);

    // Caller-keyed entries.
    int GetCurrentfrequency(std::string_view id) const;
    void IncreaseFrequency(std::string_view id);  // does not flush
    std::string GetBuddyHash(std::string_view friendId) const;
    void SetBuddyHash(std::string_view friendId, std::string_view hash);
    std::string GetDownloadedThemeHash(std::string_view key) const;
    void SetDownloadedThemeHash(std::string_view key, std::string_view hash);
    std::string GetDealerImageUrl(std::string_view key) const;
    void SetDealerImageUrl(std::string_view key, std::string_view url);

    void clearFbLoginCredentials();
    void ClearGoogleLoginCredentials();
    void clearGuestLoginCredentials();

    // How dates are stored: two-digit month, day, hour (0 to 23), minute and
    // second, four-digit year.
    static constexpr std::string_view kDateFormat = "MM/dd/yyyy HH:mm:ss";
    // The date in kDateFormat; nothing for a year outside 1 to 9999.
    static std::optional<std::string> FormatDate(ClientDateTime date);
    // The date of a text exactly in kDateFormat, naming a real day.
    static std::optional<ClientDateTime> ParseDate(std::string_view text);

    // Every text a sealed secret is stored as begins with this; Base64 never
    // holds ':', so a value without it was written in the clear.
    static constexpr std::string_view kSealedPrefix = "enc1:";

private:
    AppSettings(KeyValueStore& store, ProtectedKeyStore& keys, std::string version);

    template <class T>
    void Put(std::string_view key, const T& value) {
        AddOrUpdateValue(key, value);
        Save();
    }
    std::string GetText(std::string_view key) const {
        return GetValueOrDefault(key, std::string());
    }
    void PutText(std::string_view key, std::string_view value) { Put(key, value); }
    std::string GetSecret(std::string_view key) const;
    void PutSecret(std::string_view key, std::string_view value);
    // "" when there is no current user with an id.
    std::string FacebookKey(std::string_view suffix) const;

    void StoreValue(std::string_view key, std::int32_t value);
    void StoreValue(std::string_view key, std::int64_t value);
    void StoreValue(std::string_view key, float value);
    void StoreValue(std::string_view key, std::string_view value);
    void StoreDate(std::string_view key, ClientDateTime date);
    std::int32_t ReadInt(std::string_view key, std::int32_t defaultValue) const;
    std::int64_t ReadInt64(std::string_view key, std::int64_t defaultValue) const;
    float ReadFloat(std::string_view key, float defaultValue) const;
    std::string ReadText(std::string_view key, const std::string& defaultValue) const;

    mutable std::mutex mutex_;
    KeyValueStore& store_;
    ProtectedKeyStore& keys_;
    const std::string firstLoggedInTimeKey_;
    const std::string numberOfGamesPlayedKey_;
    const std::string alreadyShownRateAndReviewKey_;
    const std::string gameCountKey_;
    const std::string doNotShowAgainKey_;
};

template <class T>
bool AppSettings::AddOrUpdateValue(std::string_view key, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        StoreValue(key, std::int32_t{value ? 1 : 0});
    } else if constexpr (std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> ||
                         std::same_as<T, float>) {
        StoreValue(key, value);
    } else if constexpr (std::same_as<T, ClientDateTime>) {
        StoreDate(key, value);
    } else {
        static_assert(std::is_convertible_v<const T&, std::string_view>,
                      "settings hold int32, int64, float, bool, dates or text");
        StoreValue(key, std::string_view(value));
    }
    return true;
}

template <class T>
T AppSettings::GetValueOrDefault(std::string_view key, const T& defaultValue) const {
    if constexpr (std::same_as<T, bool>) {
        return ReadInt(key, defaultValue ? 1 : 0) != 0;
    } else if constexpr (std::same_as<T, std::int32_t>) {
        return ReadInt(key, defaultValue);
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return ReadInt64(key, defaultValue);
    } else if constexpr (std::same_as<T, float>) {
        return ReadFloat(key, defaultValue);
    } else if constexpr (std::same_as<T, ClientDateTime>) {
        return ParseDate(ReadText(key, std::string())).value_or(defaultValue);
    } else {
        static_assert(std::same_as<T, std::string>,
                      "settings hold int32, int64, float, bool, dates or text");
        return ReadText(key, defaultValue);
    }
}

}  // namespace mavrel
