#include "DrawnScreen.h"
#include "core/Friend.h"
#include "engine/Texture.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/ui/RawImage.h"
#include "ui/meta/InfiniteInviteListPopulator.h"
#include "ui/meta/InfiniteItemBehavior.h"
#include "ui/meta/MetaTemplates.h"

#include <gtest/gtest.h>

#include <set>

namespace mavrel {
namespace {

class InviteListTest : public ::testing::Test {
protected:
    InviteListTest() {
        RegisterMetaTemplates(kit.engine);
        list = &BuildInviteListPanel(kit.Make("Lobby"));
        kit.Step();  // the list starts and empties the entries
    }
    // The friend list is static and outlives the panel, so without this the friends of one test
    // would show up in the next.
    ~InviteListTest() override { InfiniteInviteListPopulator::allFriendList().clear(); }

    // Call it after the constructor, whose step empties the entries. Number 2 becomes "F102" with
    // id "id2" and level "2", so a row's texts tell which entry it holds.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            auto player = std::make_shared<Friend>(Gender::Male, "F" + std::to_string(100 + i),
                                                   "id" + std::to_string(i), "");
            player->Level = std::to_string(i);
            InfiniteInviteListPopulator::allFriendList().push_back(player);
        }
    }
    // Runs the engine on until the rows exist and are bound; the pool is read only after this.
    void Build() { kit.StepFor(40); }

    // Names come in pool order, which is not the order on screen once rows have been recycled.
    // Passing false includes the hidden rows.
    std::vector<std::string> Names(bool activeOnly = true) const {
        std::vector<std::string> names;
        for (auto& ref : list->pool.rows)
            if (!activeOnly || ref->ActiveSelf())
                names.push_back(ref->GetComponent<InviteFrndItem>()->UserName->text);
        return names;
    }

    engine::EngineTestKit kit;
    InfiniteInviteListPopulator* list = nullptr;
};

TEST_F(InviteListTest, WithNoEntryTenPlaceholderRowsAreMadeAndHidden) {
    Build();
    ASSERT_EQ(list->pool.rows.size(), 10u);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(Names(false)[3], "user3");
    // The "L." prefix marks a placeholder; a row bound to a friend reads "lv. " instead, as the
    // next test shows.
    EXPECT_EQ(list->pool.rows[3]->GetComponent<InviteFrndItem>()->UserLevel->text, "L.3");
    // The ten hidden rows add nothing to the content height.
    EXPECT_EQ(list->scrollView->ContentSize().y, 20);
}

TEST_F(InviteListTest, FourEntriesBindFourRowsAndHideTheRest) {
    Fill(4);
    Build();
    EXPECT_EQ(Names(), (std::vector<std::string>{"F100", "F101", "F102", "F103"}));
    EXPECT_EQ(list->pool.rows[2]->GetComponent<InviteFrndItem>()->UserLevel->text, "lv. 2");
    EXPECT_EQ(list->pool.rows[2]->GetComponent<InviteFrndItem>()->userId, "id2");
}

TEST_F(InviteListTest, ThirtyEntriesScrollToTheEndAndStop) {
    Fill(30);
    Build();
    auto& content = *list->listParent.Get();
    std::set<std::string> bound;
    for (const auto& name : Names())
        bound.insert(name);
    // Forty moves are more than the 20 entries beyond the first ten rows need, so the last ones
    // push past the end, where lowerIndex has to stay at 30.
    for (int step = 0; step < 40; ++step) {
        content.GetTransform().localPosition.y += 100;
        // Position and velocity are set by hand and onMove is called directly, in place of a drag.
        // The positive velocity goes with the growing y.
        list->scrollView->velocity.y = 1;
        list->onMove();
        for (const auto& name : Names())
            bound.insert(name);
    }
    EXPECT_EQ(list->pool.lowerIndex, 30);
    // Thirty different names seen on only ten row objects show that each entry was bound at some
    // point and that rows were reused.
    EXPECT_EQ(bound.size(), 30u);
    EXPECT_EQ(list->pool.rows.size(), 10u);
}

TEST_F(InviteListTest, APlayersAvatarShowsOnItsRowInTheNextFixedStep) {
    Fill(2);
    auto& player = *InfiniteInviteListPopulator::allFriendList()[1];
    player.SetJid("p1@127.0.0.1");
    // The avatar is given as PNG bytes before the rows are built, so turning it into a sprite is
    // left to the list.
    player.SetAvatarImage(
        std::make_shared<const std::vector<std::uint8_t>>(engine::Texture(3, 3).EncodePng()));
    Build();
    kit.StepFor(100);
    auto* item = list->pool.rows[1]->GetComponent<InviteFrndItem>();
    ASSERT_NE(item->UserImage->sprite, nullptr);
    EXPECT_EQ(item->UserImage->sprite->pivot.x, 0);
    // Row and friend hold the same sprite, not two separately decoded ones.
    EXPECT_EQ(player.FriendImage, item->UserImage->sprite);
}

// The default picture is nobody's own: a friend row given it draws the
// friend's stand-in, his initial on his colour, not the grey silhouette.
TEST(FriendRowPicture, TheDefaultPictureDrawsTheFriendsStandIn) {
    engine::EngineTestKit kit;
    const auto picture = Friend::DEFAULT_IMAGE_MALE();
    ASSERT_TRUE(picture);
    auto& root = kit.Make("Lobby");
    root.GetTransform().rectSize = {1080, 1920};
    auto& inviteRow = kit.engine.CreateObject("InviteRow", &root);
    auto& invite = BuildInviteListRow(inviteRow);
    // The rows sit 300 above and 300 below the centre, so that neither is drawn over the other
    // when the greys are checked.
    inviteRow.GetTransform().localPosition = {0, 300, 0};
    invite.setUserName("Asha");
    invite.setUserImage(*picture);
    auto& friendRow = kit.engine.CreateObject("FriendRow", &root);
    auto& facebook = BuildFacebookFriendRow(friendRow);
    friendRow.GetTransform().localPosition = {0, -300, 0};
    friendRow.GetTransform().rectSize = {600, 100};
    facebook.setName("Bela");
    facebook.setUserImage(*picture);
    kit.Step();
    testkit::DrawnScreen drawn(kit.engine);
    // The image is kept by reference because DrawnScreen is asked about the object itself. An
    // invite row could show a picture through a material or a sprite, so both count as textured;
    // the friend row is checked for a material.
    const struct {
        engine::GameObject& image;
        engine::StandIn standIn;
        bool textured;
    } rows[] = {
        {invite.UserImage->Object(), invite.UserImage->standIn,
         invite.UserImage->material != nullptr || invite.UserImage->sprite != nullptr},
        {facebook.userImage->Object(), facebook.userImage->standIn,
         facebook.userImage->material != nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.image.Parent()->Name());
        EXPECT_FALSE(row.textured) << "the silhouette is not drawn";
        EXPECT_EQ(row.standIn.kind, engine::StandIn::Kind::Avatar);
        EXPECT_FALSE(drawn.InGreys(row.image)) << "drawn in the friend's colour";
    }
    // The caption carries the whole name, although only the initial is drawn.
    EXPECT_EQ(rows[0].standIn.caption, "Asha");
    EXPECT_EQ(rows[1].standIn.caption, "Bela");
}

TEST_F(InviteListTest, BackKeyClosesAndDestroysThePanel) {
    Build();
    // Taken before the key press, because list goes away with the panel and must not be read
    // afterwards. The Ref turns false once its object is destroyed.
    const engine::Ref<engine::GameObject> panel = list->rootPanel;
    ASSERT_TRUE(panel);
    kit.GetInput().PressBackKey();
    // Two steps let the key be handled and the destruction finish before the checks.
    kit.Step();
    kit.Step();
    EXPECT_FALSE(panel) << "closing the panel destroys it with the list";
    EXPECT_EQ(kit.engine.Find("InviteListPanel"), nullptr);
}

}  // namespace
}  // namespace mavrel
