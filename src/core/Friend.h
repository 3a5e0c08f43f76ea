#pragma once

#include "core/Const.h"
#include "device/Event.h"
#include "records/Gender.h"
#include "records/PlayerTableInfo.h"
#include "xmpp/Jid.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel::engine {
struct Sprite;
}

namespace mavrel {

// A player as the client knows him: a friend-list entry, a leaderboard row,
// an opponent at a table. Setters raise PropertyChanged with the property's
// name so screens can refresh. Texts use the empty text for "not set".
class Friend {
public:
    // PNG bytes, shared: the default pictures are told apart by identity.
    using Avatar = std::shared_ptr<const std::vector<std::uint8_t>>;

    static constexpr std::string_view DEFAULT_FILE_PATH_MALE = Const::defaultImagePath;
    static constexpr std::string_view DEFAULT_FILE_PATH_FEMALE = Const::defaultImagePath;
    // One and the same array for both genders.
    static const Avatar& DEFAULT_IMAGE_MALE();
    static const Avatar& DEFAULT_IMAGE_FEMALE();
    // Whether the bytes are the default picture's (a copy of them too): a
    // player whose own picture is not known, whom screens draw as a stand-in.
    static bool IsDefaultImage(std::span<const std::uint8_t> bytes);

    Friend() = default;
    Friend(mavrel::Gender gender, std::string_view name, std::string_view id,
           std::string_view address);
    virtual ~Friend() = default;
    Friend(const Friend&) = delete;
    Friend& operator=(const Friend&) = delete;

    // Sender and property name.
    Event<const Friend&, std::string_view> PropertyChanged;
    void NotifyPropertyChanged(std::string_view propertyName) const;

    // The order of the two names (see CollateNames).
    virtual int CompareTo(const Friend& other) const;

    const std::string& FriendId() const { return m_id; }
    void SetFriendId(std::string_view id);
    virtual std::string FriendName() const { return m_name; }
    virtual void SetFriendName(std::string_view name);
    const std::optional<Jid>& FriendJid() const { return m_jid; }
    void SetFriendJid(std::optional<Jid> jid);
    // Parses the text; the empty text leaves no address. Raises "IsGameFriend".
    void SetJid(std::string_view address);
    virtual Avatar AvatarImage() const;
    virtual void SetAvatarImage(Avatar image);

    void SetGender(mavrel::Gender gender);
    // Stores the status; true (and "IsOnline" raised) when it changed.
    bool setStatus(std::string_view status);
    const std::string& getStatus() const { return m_status; }
    bool IsOnline() const;
    bool IsGameFriend() const { return m_jid.has_value(); }

    // Plain values without notification.
    mavrel::Gender Gender = mavrel::Gender::Unknown;
    std::string Hash;
    std::string Level, Rank, Money, Trophies, Gems;  // leaderboard texts as sent
    std::shared_ptr<mavrel::PlayerTableInfo> PlayerTableInfo;
    bool IsMidWaySprite = false;
    std::string ImageUrl;
    // The picture ready for display; screens set it.
    std::shared_ptr<engine::Sprite> FriendImage;
    std::string FacebookId;

protected:
    // The constructor's steps, for CurrentUser to run once its own setters
    // are in place.
    void Init(mavrel::Gender gender, std::string_view name, std::string_view id,
              std::string_view address);

private:
    std::optional<Jid> m_jid;
    std::string m_id;
    std::string m_name;
    Avatar m_avatarImage;
    std::string m_status;
};

// Name order close to a locale's collation without a collation library:
// ASCII letters compare ignoring case first ("adam" before "Bob"), then lower
// case before upper case, then by bytes. A missing (empty) name comes first.
int CollateNames(std::string_view a, std::string_view b);

}  // namespace mavrel
