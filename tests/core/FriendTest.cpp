/*
 * Checks the player model: default pictures, change notifications, online status and name order,
 * then what CurrentUser adds on top. Friend stays silent when a name, id, picture or status is set
 * to its present value, whereas the CurrentUser setters tested here notify even then. Creating a
 * CurrentUser also writes the deck key into the shared AppSettings, so its fixture resets them
 * after each test.
 */
#include "core/AppSettings.h"
#include "core/CurrentUser.h"
#include "core/Friend.h"
#include "core/FriendListSorter.h"
#include "core/GuestAvatarData.h"
#include "device/LogCapture.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

// Records every notification a player raises.
struct Recorder {
    explicit Recorder(Friend& f)
        : subscription(f.PropertyChanged,
                       [this](const Friend&, std::string_view name) { names.emplace_back(name); }) {
    }
    // Declared before the subscription, so it exists before the first notification can arrive and
    // is destroyed after the subscription. The callback holds this, so a Recorder must stay where
    // it was built.
    std::vector<std::string> names;
    EventSubscription subscription;
};

// Returns a new object on every call. Pictures are compared by pointer, so a test that needs the
// same one twice has to keep the result.
Friend::Avatar OwnPicture() {
    return std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2, 3});
}

TEST(FriendTest, ConstructedPlayerIsAGameFriendOnlyWithAnAddress) {
    Friend player(Gender::Male, "Ann", "ann", "ann@chat.example");
    EXPECT_TRUE(player.IsGameFriend());
    EXPECT_EQ(player.FriendId(), "ann");
    EXPECT_EQ(player.FriendName(), "Ann");
    EXPECT_EQ(player.AvatarImage(), Friend::DEFAULT_IMAGE_MALE());
    EXPECT_EQ(Friend::DEFAULT_IMAGE_MALE(), Friend::DEFAULT_IMAGE_FEMALE());
    const auto& png = *Friend::DEFAULT_IMAGE_MALE();
    // Stops the test before the indexing below if the data is too short. A PNG file starts with an
    // 8-byte signature that has the letters P, N, G at positions 1 to 3.
    ASSERT_GE(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(png[2], 'N');
    EXPECT_EQ(png[3], 'G');

    Friend contact(Gender::Female, "Bo", "bo", "");
    EXPECT_FALSE(contact.IsGameFriend());
    EXPECT_EQ(contact.AvatarImage(), Friend::DEFAULT_IMAGE_FEMALE());
}

TEST(FriendTest, GenderChangeReplacesOnlyTheDefaultPicture) {
    Friend shown(Gender::Male, "a", "a", "a@x");
    shown.SetGender(Gender::Female);
    EXPECT_EQ(shown.AvatarImage(), Friend::DEFAULT_IMAGE_FEMALE());

    Friend own(Gender::Male, "b", "b", "b@x");
    const auto picture = OwnPicture();
    // Replaces the default, so the gender change that follows must leave the picture alone.
    own.SetAvatarImage(picture);
    own.SetGender(Gender::Female);
    EXPECT_EQ(own.AvatarImage(), picture);

    // The picture a screen shows is its own; the model leaves it alone.
    EXPECT_EQ(own.FriendImage, nullptr);
    const auto shownPicture = std::make_shared<engine::Sprite>();
    own.FriendImage = shownPicture;
    own.SetAvatarImage(OwnPicture());
    own.SetGender(Gender::Male);
    EXPECT_EQ(own.FriendImage, shownPicture);
}

TEST(FriendTest, NotificationsFollowTheirRules) {
    Friend player(Gender::Male, "Ann", "ann", "ann@x");
    Recorder rec(player);
    // Repeats the name and id from construction, so neither call adds an entry to the expected
    // list.
    player.SetFriendName("Ann");
    player.SetFriendId("ann");
    const auto picture = OwnPicture();
    player.SetAvatarImage(picture);
    // The same pointer again, hence one "AvatarImage" entry for two calls.
    player.SetAvatarImage(picture);
    player.SetFriendName("Anna");
    // Raises two notifications, because whether a player is a game friend depends on the address.
    player.SetJid("");
    EXPECT_EQ(rec.names,
              (std::vector<std::string>{"AvatarImage", "FriendName", "FriendJid", "IsGameFriend"}));
}

TEST(FriendTest, StatusChangesAndOnlineTest) {
    struct Case {
        std::string from, to;
        bool changed;
    };
    for (const Case& c : std::vector<Case>{{"", "", false},
                                           {"online", "online", false},
                                           {"online", "away", true},
                                           {"away", "", true},
                                           {"", "online", true}}) {
        Friend player;
        // Set before the Recorder is attached, so just the change under test is counted.
        player.setStatus(c.from);
        Recorder rec(player);
        EXPECT_EQ(player.setStatus(c.to), c.changed) << c.from << " -> " << c.to;
        EXPECT_EQ(rec.names.size(), c.changed ? 1u : 0u);
    }
    Friend player;
    for (const char* online : {"online", "ONLINE", "OnLine"}) {
        player.setStatus(online);
        EXPECT_TRUE(player.IsOnline()) << online;
    }
    // Case is ignored but blanks are not trimmed, so "online " is not online.
    for (const char* other : {"offline", "", "online "}) {
        player.setStatus(other);
        EXPECT_FALSE(player.IsOnline()) << other;
    }
}

TEST(FriendTest, NamesCollateCaseInsensitivelyThenLowerFirst) {
    // Plain byte order would put "Bob" first, since capitals come before small letters.
    EXPECT_LT(CollateNames("adam", "Bob"), 0);
    EXPECT_GT(CollateNames("Bob", "adam"), 0);
    // Case only breaks ties between otherwise equal names. "Abe" still precedes "abel" because the
    // shorter name wins before case is looked at.
    EXPECT_LT(CollateNames("abe", "Abe"), 0);
    EXPECT_LT(CollateNames("Abe", "abel"), 0);
    EXPECT_LT(CollateNames("", "a"), 0);
    EXPECT_EQ(CollateNames("", ""), 0);
    EXPECT_EQ(CollateNames("Zed", "Zed"), 0);
}

TEST(FriendTest, SorterPutsOnlineFirstThenName) {
    Friend zed(Gender::Male, "zed", "1", "z@x");
    Friend abe(Gender::Male, "abe", "2", "a@x");
    Friend Abe(Gender::Male, "Abe", "3", "A@x");
    Friend bob(Gender::Male, "bob", "4", "b@x");
    zed.setStatus("online");
    FriendListSorter sorter;
    // A difference in status gives exactly -1 or 1 and outranks the name, which would put zed
    // last. For names just the sign is checked.
    EXPECT_EQ(sorter.Compare(zed, abe), -1);
    EXPECT_EQ(sorter.Compare(abe, zed), 1);
    EXPECT_LT(sorter.Compare(Abe, bob), 0);
    EXPECT_GT(sorter.Compare(bob, Abe), 0);
}

class CurrentUserTest : public ::testing::Test {
protected:
    void TearDown() override { AppSettings::Reset(); }
};

TEST_F(CurrentUserTest, StartsWithItsDefaultsAndTakesOverTheDeckKey) {
    // Has to exist before the user, because the constructor itself writes the expected log lines.
    LogCapture capture;
    CurrentUser me(Gender::Male, "Me", "abc", "abc@chat.example/Mavrel");
    EXPECT_EQ(me.Level(), 1);
    EXPECT_EQ(me.MaxLevel(), 21);
    EXPECT_EQ(me.TotalAmritAllowed(), 21);
    EXPECT_EQ(me.ArenaName(), "1");
    EXPECT_EQ(me.ArenaBoot(), "1");
    EXPECT_EQ(me.FriendName(), "Me");
    // The key is "deck_characters" followed by the user's id, here "abc".
    EXPECT_EQ(AppSettings::deckCharacter(), "deck_charactersabc");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Inside Current User : Updating Name : Me"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 "Level of current user updated : old Level : 1 new Level : 1"));

    // The name lives in the override only: the empty text reads Friend's unset name.
    me.SetFriendName("");
    EXPECT_EQ(me.FriendName(), "");

    // With an empty id the constructor leaves the key alone, so the previous user's value remains.
    CurrentUser noId(Gender::Male, "x", "", "");
    EXPECT_EQ(AppSettings::deckCharacter(), "deck_charactersabc");
}

TEST_F(CurrentUserTest, SettersAlwaysNotify) {
    CurrentUser me(Gender::Male, "Me", "abc", "abc@x");
    // Attached after construction, so notifications from the constructor are not in the list.
    Recorder rec(me);
    me.SetMoney(0);
    me.SetMoney(0);
    // Announced as "TotalAmrit", not under the setter's own name; listeners must match that text.
    me.SetTotalAmritAllowed(30);
    me.SetFriendName("Me");
    // An empty arena name still notifies, but reads back as the default "1".
    me.SetArenaName("");
    EXPECT_EQ(rec.names, (std::vector<std::string>{"Money", "Money", "TotalAmrit", "FriendName",
                                                   "ArenaName"}));
    EXPECT_EQ(me.ArenaName(), "1");
    // Five billion does not fit in 32 bits, so gems need a 64-bit type all the way through.
    me.SetGems(5'000'000'000LL);
    EXPECT_EQ(me.Gems(), 5'000'000'000LL);
}

TEST(GuestAvatarDataTest, KeepsNameAndFile) {
    GuestAvatarData data("Guesty", "/data/player_avatar.png");
    EXPECT_EQ(data.getName(), "Guesty");
    EXPECT_EQ(data.getFileName(), "/data/player_avatar.png");
}

}  // namespace
}  // namespace mavrel
