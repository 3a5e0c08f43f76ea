/*
 * Checks how FriendStore keeps its players unique, ordered and searchable, and how
 * JidTOidConvertor takes ids out of addresses. Adding places a player by name, while
 * SortFriendList also brings online players to the front. The store hands out its own list by
 * reference, so a caller holding it sees later additions.
 */
#include "core/Friend.h"
#include "core/FriendStore.h"
#include "core/JidTOidConvertor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mavrel {
namespace {

// Without an address the player does not count as a game friend, which the filter test relies on.
std::shared_ptr<Friend> Player(std::string_view name, std::string_view id,
                               std::string_view address = "") {
    return std::make_shared<Friend>(Gender::Male, name, id, address);
}

std::vector<std::string> Names(const FriendStore::FriendList& list) {
    std::vector<std::string> names;
    for (const auto& p : list)
        names.push_back(p->FriendName());
    return names;
}

TEST(FriendStoreTest, AddKeepsOnePlayerPerIdIgnoringCase) {
    FriendStore store;
    EXPECT_FALSE(store.AddFriend(Player("first", "a1")));
    // The result says whether the id was already present, so true means nothing was added. "A1"
    // matches "a1", and the first player stays.
    EXPECT_TRUE(store.AddFriend(Player("second", "A1")));
    EXPECT_EQ(Names(store.RealBuddyList()), (std::vector<std::string>{"first"}));
}

TEST(FriendStoreTest, InsertsByNameAndEqualNamesGoAfter) {
    FriendStore store;
    // Kept in a variable because the two players named bob can be told apart only by pointer.
    auto firstBob = Player("bob", "1");
    store.AddFriend(Player("carl", "3"));
    store.AddFriend(Player("abe", "2"));
    store.AddFriend(firstBob);
    store.AddFriend(Player("bob", "4"));
    store.AddFriend(Player("Adam", "5"));
    // Case is ignored: "abe" precedes "Adam" because b sorts before d, whereas byte order would
    // put the capital A first.
    EXPECT_EQ(Names(store.RealBuddyList()),
              (std::vector<std::string>{"abe", "Adam", "bob", "bob", "carl"}));
    EXPECT_EQ(store.RealBuddyList()[2], firstBob);
}

TEST(FriendStoreTest, SortPutsOnlinePlayersFirstThenByName) {
    FriendStore store;
    auto carl = Player("carl", "3");
    store.AddFriend(Player("bob", "1"));
    store.AddFriend(carl);
    store.AddFriend(Player("abe", "2"));
    carl->setStatus("online");
    store.SortFriendList();
    // By name alone carl would be last; being online moves him ahead of abe and bob.
    EXPECT_EQ(Names(store.RealBuddyList()), (std::vector<std::string>{"carl", "abe", "bob"}));
    // The list is handed out live.
    FriendStore::FriendList& live = store.RealBuddyList();
    store.AddFriend(Player("aaron", "9"));
    EXPECT_EQ(live.size(), 4u);
}

TEST(FriendStoreTest, LookUps) {
    FriendStore store;
    auto p = Player("Pat", "id7", "pat@chat.example");
    p->FacebookId = "FB77";
    store.AddFriend(p);
    // Has neither address nor FacebookId, so a look-up that compared empty keys would wrongly
    // return this player instead of null.
    store.AddFriend(Player("Nobody", "n1"));

    EXPECT_EQ(store.GetFriend(""), nullptr);
    // Player ids and Facebook ids ignore case, but the node is compared exactly, so "Pat" does not
    // find "pat".
    EXPECT_EQ(store.GetFriend("ID7"), p);
    EXPECT_EQ(store.GetFriendByFbId("fb77"), p);
    EXPECT_EQ(store.GetFriendByFbId(""), nullptr);
    EXPECT_EQ(store.getFriendByNode("pat"), p);
    EXPECT_EQ(store.getFriendByNode("Pat"), nullptr);
    EXPECT_EQ(store.getFriendByNode(""), nullptr);
    // The resource after the slash is ignored, while the domain has to match.
    EXPECT_EQ(store.GetFriendByJabberId("pat@chat.example/Mavrel"), p);
    EXPECT_EQ(store.GetFriendByJabberId("pat@other.example"), nullptr);
    EXPECT_EQ(store.GetFriendByJabberId(std::string_view()), nullptr);
    EXPECT_EQ(store.GetFriendByJabberId(std::optional<Jid>()), nullptr);
}

TEST(FriendStoreTest, ClearEmptiesBothListsAndResetsTheDate) {
    FriendStore store;
    EXPECT_EQ(store.CreatedAt, FriendStore::kMinDate);
    store.AddFriend(Player("abe", "1"));
    // Fills the search result, so that clearing it has something to remove.
    store.FindFriendByName("a");
    store.CreatedAt = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    store.ClearStore();
    EXPECT_TRUE(store.RealBuddyList().empty());
    EXPECT_TRUE(store.FindList().empty());
    EXPECT_EQ(store.CreatedAt, FriendStore::kMinDate);
    // Far enough back that any real fetch time is more than 30 minutes later.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // Also guards the choice of kMinDate: with the lowest value the clock type can hold, this
    // subtraction would overflow.
    EXPECT_GT(now - store.CreatedAt, std::chrono::minutes(30));
}

TEST(FriendStoreTest, UnusedHelpersBehave) {
    FriendStore store;
    store.AddFriend(Player("Abe", "1", "abe@x"));
    store.AddFriend(Player("bob", "2"));
    store.AddFriend(Player("abel", "3"));
    store.FindFriendByName("AB");
    EXPECT_EQ(Names(store.FindList()), (std::vector<std::string>{"Abe", "abel"}));
    // An empty search text matches everybody.
    store.FindFriendByName("");
    EXPECT_EQ(store.FindList().size(), 3u);
    EXPECT_EQ(Names(FriendStore::GetGameFriends(store.RealBuddyList())),
              (std::vector<std::string>{"Abe"}));
    EXPECT_EQ(Names(FriendStore::GetNonGameFriends(store.RealBuddyList())),
              (std::vector<std::string>{"abel", "bob"}));
    // Normalize edits its argument in place and keeps the digits, dropping the plus sign, the
    // blanks and the dash.
    std::string phone = "+49 170-123 45";
    FriendStore::Normalize(phone);
    EXPECT_EQ(phone, "4917012345");
}

TEST(JidTOidConvertorTest, StripsTheFacebookPrefix) {
    // The prefix is optional: an id without it comes back unchanged.
    EXPECT_EQ(JidTOidConvertor::getIdFromNode("fb_123"), "123");
    EXPECT_EQ(JidTOidConvertor::getIdFromNode("123"), "123");
    EXPECT_EQ(JidTOidConvertor::getIdFromNode(""), "");
    // The id comes from the node alone: "fb_9@x/r" has node "fb_9", which gives "9". A missing
    // address yields no id rather than an empty one.
    EXPECT_EQ(JidTOidConvertor::getIdFromJabberId(Jid("fb_9@x/r")), "9");
    EXPECT_EQ(JidTOidConvertor::getIdFromJabberId(std::nullopt), std::nullopt);
    EXPECT_TRUE(JidTOidConvertor::isFacebookId(std::optional<Jid>(Jid("fb_1@x"))));
    EXPECT_FALSE(JidTOidConvertor::isFacebookId(std::optional<Jid>()));
    EXPECT_FALSE(JidTOidConvertor::isFacebookId(""));
}

}  // namespace
}  // namespace mavrel
