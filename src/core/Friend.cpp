/*
 * Keeps a player's identity, address, picture and status, and tells listeners when they change.
 * Construction runs through the ordinary setters, so the same change checks and events apply
 * there. Gender and picture are linked: setting the gender also settles the default picture,
 * unless the player already has one of his own. Name comparison is a free function that CompareTo
 * builds on.
 */
#include "core/Friend.h"

#include <algorithm>

namespace mavrel {

namespace {

// A 1x1 grey picture: the stand-in for the engine's "default_player_avatar".
constexpr std::uint8_t kDefaultAvatarPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0x68, 0x68, 0x68, 0xf8, 0x0f, 0x00, 0x05, 0x84, 0x02, 0x80, 0x8c, 0xcd,
    0x66, 0x26, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

const Friend::Avatar& DefaultAvatar() {
    // Built once on first use and shared from then on. SetGender compares pointers with it, so
    // handing out a fresh copy per call would make a default picture look like the player's own.
    static const Friend::Avatar avatar = std::make_shared<const std::vector<std::uint8_t>>(
        std::begin(kDefaultAvatarPng), std::end(kDefaultAvatarPng));
    return avatar;
}

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsAsciiUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return AsciiLower(x) == AsciiLower(y);
           });
}

}  // namespace

// Returns -1, 0 or 1. "Bob" against "bobby" gives -1: the first three letters match ignoring case,
// and the shorter name comes first.
int CollateNames(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, so bytes above 127 sort after ASCII on every platform, whether or not plain
        // char is signed.
        const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
        const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // Equal ignoring case: the first difference in case decides, lower first.
    for (std::size_t i = 0; i < n; ++i) {
        // Both letters are equal once lowered, so exactly one of them is upper case here: "adam"
        // against "Adam" gives -1.
        if (a[i] != b[i])
            return IsAsciiUpper(a[i]) ? 1 : -1;
    }
    return 0;
}

const Friend::Avatar& Friend::DEFAULT_IMAGE_MALE() {
    return DefaultAvatar();
}
const Friend::Avatar& Friend::DEFAULT_IMAGE_FEMALE() {
    return DefaultAvatar();
}

bool Friend::IsDefaultImage(std::span<const std::uint8_t> bytes) {
    // Compares contents rather than pointers, so bytes that were loaded or copied elsewhere are
    // recognised too. The four-iterator form also returns false when the lengths differ.
    return std::equal(bytes.begin(), bytes.end(), std::begin(kDefaultAvatarPng),
                      std::end(kDefaultAvatarPng));
}

Friend::Friend(mavrel::Gender gender, std::string_view name, std::string_view id,
               std::string_view address) {
    // Virtual setters called from here run Friend's own versions, since a derived part does not
    // exist yet.
    Init(gender, name, id, address);
}

void Friend::Init(mavrel::Gender gender, std::string_view name, std::string_view id,
                  std::string_view address) {
    SetFriendId(id);
    SetFriendName(name);
    SetJid(address);
    SetGender(gender);
}

void Friend::NotifyPropertyChanged(std::string_view propertyName) const {
    PropertyChanged.Raise(*this, propertyName);
}

int Friend::CompareTo(const Friend& other) const {
    return CollateNames(FriendName(), other.FriendName());
}

void Friend::SetFriendId(std::string_view id) {
    if (m_id == id)
        return;
    m_id = id;
    NotifyPropertyChanged("FriendId");
}

void Friend::SetFriendName(std::string_view name) {
    if (m_name == name)
        return;
    m_name = name;
    NotifyPropertyChanged("FriendName");
}

void Friend::SetFriendJid(std::optional<Jid> jid) {
    // Raised even when the address is the same as before, unlike the setters for id, name and
    // picture.
    m_jid = std::move(jid);
    NotifyPropertyChanged("FriendJid");
}

void Friend::SetJid(std::string_view address) {
    SetFriendJid(address.empty() ? std::nullopt : std::optional<Jid>(Jid(address)));
    NotifyPropertyChanged("IsGameFriend");
}

Friend::Avatar Friend::AvatarImage() const {
    // Without a stored picture the gender picks a default, so the result is not null here.
    if (m_avatarImage)
        return m_avatarImage;
    return Gender == mavrel::Gender::Female ? DEFAULT_IMAGE_FEMALE() : DEFAULT_IMAGE_MALE();
}

void Friend::SetAvatarImage(Avatar image) {
    // Compares pointers: equal bytes in another array still count as a change.
    if (m_avatarImage == image)
        return;
    m_avatarImage = std::move(image);
    NotifyPropertyChanged("AvatarImage");
}

void Friend::SetGender(mavrel::Gender gender) {
    Gender = gender;
    // On a new player this is already the fallback default, so the test below passes and the
    // picture gets stored.
    const Avatar current = AvatarImage();
    if (!current || current == DEFAULT_IMAGE_MALE() || current == DEFAULT_IMAGE_FEMALE()) {
        SetAvatarImage(gender == mavrel::Gender::Female ? DEFAULT_IMAGE_FEMALE()
                                                        : DEFAULT_IMAGE_MALE());
    }
}

bool Friend::setStatus(std::string_view status) {
    // Must be worked out before the assignment below overwrites the old status.
    const bool unchanged = m_status == status;  // empty stands for missing too
    m_status = status;
    if (unchanged)
        return false;
    // Raised for any change of text, so going from "away" to "busy" raises it although IsOnline
    // stays false.
    NotifyPropertyChanged("IsOnline");
    return true;
}

bool Friend::IsOnline() const {
    return EqualsIgnoringAsciiCase(m_status, "online");
}

}  // namespace mavrel
