#include "app/Seam.h"
#include "device/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "ui/LegacyPanelFixture.h"
#include "ui/lobby/InertSubPanels.h"
#include "ui/lobby/LobbyButtonDownloads.h"
#include "ui/lobby/MainMenuPanel.h"
#include "ui/lobby/UserProfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

using Entry = ZolviGameButtonsOrderStruct;
using Type = Entry::ButtonType;

Entry Button(Type type, int index, std::string zip = {}) {
    Entry e;
    e.buttonType = type;
    e.buttonIndex = index;
    if (!zip.empty()) {
        e.zipName = zip;
        e.imgUrl = "http://127.0.0.1/" + zip + ".zip";
    }
    return e;
}

class RecordingDownloads : public LobbyButtonDownloads {
public:
    int DownloadableBtnCnt() override { return count; }
    void SetDownloadableBtnCnt(int value) override { count = value; }
    void EnqueDownloadQueue(const Entry& entry) override { queued.push_back(*entry.zipName); }

    int count = -1;
    std::vector<std::string> queued;
};

class MainMenuPanelTest : public LegacyPanelTest {
protected:
    MainMenuPanelTest() : panel(BuildMainMenuPanel(parentPanel)) { kit.Step(); }

    std::vector<std::string> TableOrder() const {
        std::vector<std::string> names;
        for (auto* child : panel.table->Children()) {
            if (!child->IsDestroyPending())
                names.push_back(child->Name() + (child->ActiveSelf() ? "" : "(hidden)"));
        }
        return names;
    }
    void Store(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
        std::filesystem::create_directories(file.parent_path());
        files::WriteAllAtomic(file, std::string(bytes.begin(), bytes.end()));
    }

    MainMenuPanel& panel;
};

TEST_F(MainMenuPanelTest, TheServerOrderNamesPlacesAndHidesTheTableButtons) {
    panel.UpdateOrder(std::vector<Entry>{Button(Type::PRIVATE, 3), Button(Type::TOURNY, 2),
                                         Button(Type::VARIATION, 1), Button(Type::PUBLIC, 1)});
    EXPECT_EQ(TableOrder(), (std::vector<std::string>{"1_publicTable", "2_tourneyTable",
                                                      "3_privateTable", "VariationTable"}))
        << "index 1 is the first sibling; kinds the panel does not place are skipped";

    // Without a public entry its button is hidden; without a tournament
    // entry that button stays as it was.
    panel.UpdateOrder(std::vector<Entry>{Button(Type::PRIVATE, 1)});
    EXPECT_EQ(TableOrder(), (std::vector<std::string>{"1_privateTable", "1_publicTable(hidden)",
                                                      "2_tourneyTable", "VariationTable"}));
    panel.UpdateOrder(std::nullopt);
    EXPECT_EQ(TableOrder().size(), 4u);
}

TEST_F(MainMenuPanelTest, PromotionButtonsAreMadeAnewAndOnlyTheLastIsRemembered) {
    panel.UpdateOrder(std::vector<Entry>{Button(Type::PROMOTION, 3), Button(Type::PUBLIC, 1),
                                         Button(Type::PROMOTION, 2)});
    auto order = TableOrder();
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "1_publicTable");
    EXPECT_EQ(order[1], "2_promotionTable");
    EXPECT_EQ(order[2], "3_promotionTable");
    EXPECT_EQ(panel.promotionTable->Name(), "3_promotionTable") << "the last one made, by index";
    engine::Ref<engine::GameObject> older = panel.table->FindChild("2_promotionTable");
    ASSERT_TRUE(older);

    panel.UpdateOrder(std::vector<Entry>{Button(Type::PROMOTION, 2)});
    kit.Step();
    EXPECT_FALSE(older) << "the older button of that index is destroyed first";
    int twos = 0;
    for (const auto& name : TableOrder())
        twos += name == "2_promotionTable" ? 1 : 0;
    EXPECT_EQ(twos, 1);

    panel.UpdateOrder(std::vector<Entry>{Button(Type::PUBLIC, 1)});
    EXPECT_FALSE(panel.promotionTable->ActiveSelf()) << "no promotion entry hides the last one";
}

TEST_F(MainMenuPanelTest, APromotionIsDressedFromItsArchiveFolder) {
    const engine::Color red{1, 0, 0, 1};
    Store(folder / "summer" / "circle.png", Png(red));
    Store(folder / "summer" / "chips.png", Png(red, 3));
    Store(folder / "summer" / "text_holder_bace.png", Png(red, 4));
    auto entry = Button(Type::PROMOTION, 1, "summer");
    entry.promotionName = "Big win";
    entry.promotionSubName = "today only";
    panel.UpdateOrder(std::vector<Entry>{entry});
    kit.Frames(2);

    auto& button = *panel.promotionTable.Get();
    auto texture = [](engine::GameObject* o) {
        return o->GetComponent<engine::RawImage>()->texture;
    };
    ASSERT_NE(texture(&button), nullptr);
    EXPECT_EQ(texture(&button)->Width(), 2);
    EXPECT_EQ(texture(button.Child(0)), nullptr) << "a missing picture is skipped";
    EXPECT_EQ(texture(button.Child(2))->Width(), 3);
    EXPECT_EQ(texture(button.Child(3)->Child(1))->Width(), 4);
    EXPECT_EQ(button.Child(3)->Child(0)->GetComponent<engine::Label>()->text, "BIG WIN");
    EXPECT_EQ(button.Child(3)->Child(1)->Child(0)->GetComponent<engine::Label>()->text,
              "TODAY ONLY");

    panel.buttonCount = 1;
    panel.UpdateOrder(std::vector<Entry>{Button(Type::PROMOTION, 1, "summer")});
    kit.Frames(2);
    EXPECT_EQ(texture(panel.promotionTable.Get()), nullptr) << "counted buttons stay bare";
}

TEST_F(MainMenuPanelTest, OnlyMissingArchivesWithAnAddressAreQueued) {
    RecordingDownloads downloads;
    ScopedSeam<LobbyButtonDownloads> seam{downloads};
    Store(folder / "stored.zip", {1, 2, 3});
    Entry noAddress = Button(Type::PROMOTION, 1, "bare");
    noAddress.imgUrl.reset();
    panel.DownLoadImage({noAddress, Button(Type::PROMOTION, 2, "stored"),
                         Button(Type::PROMOTION, 3, "fresh"), Button(Type::PUBLIC, 4)});
    EXPECT_EQ(downloads.count, 1);
    EXPECT_EQ(downloads.queued, (std::vector<std::string>{"fresh"}));
    EXPECT_EQ(panel.btnOrder.size(), 4u);

    downloads.queued.clear();
    panel.DownLoadImage({Button(Type::PROMOTION, 2, "stored")});
    EXPECT_EQ(downloads.count, 0) << "every archive already present";
    EXPECT_TRUE(downloads.queued.empty());
}

TEST_F(MainMenuPanelTest, EachSubPanelButtonMakesAFreshCopyUnderTheParentPanel) {
    for (const char* name : {"ChatPanel", "SoundSettingPanel", "DailyBonus", "InviteFriends"})
        kit.engine.RegisterTemplate(name, [](engine::GameObject&) {});
    // Each button of the panel, pressed as the player would.
    struct Case {
        const char* button;
        const char* copy;
        engine::GameObject* (*made)(const MainMenuPanel&);
    };
    const Case cases[] = {
        {"UserProfileButton", "UserProfile",
         [](const MainMenuPanel& p) { return p.userProfilePanelObj.Get(); }},
        {"ChatButton", "ChatPanel", [](const MainMenuPanel& p) { return p.chatPanelObj.Get(); }},
        {"LeaderBoardButton", "LeaderBoardPanel",
         [](const MainMenuPanel& p) { return p.leaderBoardPanelObj.Get(); }},
        {"SettingButton", "SettingPanel",
         [](const MainMenuPanel& p) { return p.settingPanelObj.Get(); }},
        {"DailyBonusButton", "DailyBonus",
         [](const MainMenuPanel& p) { return p.dalyBonusPanel.Get(); }},
        {"InviteFriendsButton", "InviteFriends",
         [](const MainMenuPanel& p) { return p.getInvitableFriendsObj.Get(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        kit.GetInput().Click(*panel.Object().FindChild(c.button));
        auto* copy = c.made(panel);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Name(), c.copy);
        EXPECT_EQ(copy->Parent(), &parentPanel);
    }
    panel.SoundOptions();
    EXPECT_EQ(panel.settingPanelObj->Name(), "SoundSettingPanel");
}

TEST_F(MainMenuPanelTest, TwoSettingsPanelsAndHideAllHidesOnlyTheSecond) {
    panel.OnSettingButtonClicked();
    auto* first = panel.settingPanelObj.Get();
    panel.OnSettingButtonClicked();
    auto* second = panel.settingPanelObj.Get();
    ASSERT_NE(first, second);
    panel.hideAllPanels();
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());

    auto& other = kit.Make("Other", &parentPanel);
    other.SetActive(false);
    panel.OnSettingButtonClicked();
    auto* third = panel.settingPanelObj.Get();
    panel.showPanel(other);
    EXPECT_TRUE(other.ActiveSelf());
    EXPECT_FALSE(third->ActiveSelf());
}

TEST_F(MainMenuPanelTest, EmptySubPanelsIgnoreTheBackKeyAndCloseKeepingTheirObject) {
    panel.OnLeaderBoardButtonClicked();
    auto* board = panel.leaderBoardPanelObj.Get();
    kit.Step();
    kit.GetInput().PressBackKey();
    kit.Frames(2);
    EXPECT_TRUE(board->ActiveSelf()) << "the back key does not reach it";
    EXPECT_TRUE(panel.IsOffline());

    board->GetComponent<LeaderBoardPanel>()->HandleBackButtonPressedEvent();
    kit.Step();
    EXPECT_TRUE(board->IsAlive()) << "the object stays";
    EXPECT_FALSE(board->ActiveSelf());
    EXPECT_EQ(board->GetComponent<LeaderBoardPanel>(), nullptr) << "only its behaviour goes";
}

TEST_F(MainMenuPanelTest, TheProfilePanelClosesOnTheBackKeyAndGoes) {
    panel.OnUserProfileButtonClicked();
    kit.Step();
    ASSERT_TRUE(panel.userProfilePanelObj);
    kit.GetInput().PressBackKey();
    kit.Frames(2);
    EXPECT_FALSE(panel.userProfilePanelObj) << "closed and destroyed";
}

}  // namespace
}  // namespace mavrel
