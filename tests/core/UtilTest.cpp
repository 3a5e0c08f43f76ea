#include "core/utils/Util.h"

#include "FakeSession.h"
#include "HelperTestEnv.h"
#include "core/Const.h"
#include "core/CurrentUser.h"
#include "core/TableView.h"
#include "core/widgets/AlertDialog.h"
#include "device/FakePluginInterface.h"
#include "device/Files.h"
#include "engine/Texture.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using testing_fakes::FakeSession;
using testing_fakes::HelperTest;

std::string Png(int w, int h) {
    engine::Texture t(w, h);
    auto png = t.EncodePng();
    return std::string(png.begin(), png.end());
}

TEST(ChestTypes, ExactNamesElseSilver) {
    const struct {
        const char* id;
        int type;
    } cases[] = {{"golden_chest", 4},
                 {"silver_chest", 3},
                 {"magical_chest", 5},
                 {"super_magical_chest", 6},
                 {"legendary_chest", 7},
                 {"Golden_chest", 3},
                 {"", 3},
                 {"wooden_chest", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(Util::GetChestType(c.id), c.type) << c.id;
}

TEST(LinkTexts, Base64RoundTripAndBadInput) {
    for (std::string text : {"", "table@game.host/1", "ünïcödé ✓"})
        EXPECT_EQ(Util::Decrypt(Util::Encrypt(text)), text);
    EXPECT_EQ(Util::Encrypt("abc"), "YWJj");
    for (const char* bad : {"YWJ", "YW!j", "Y===", "=YWJ", "YW=j", "YWJj\n"})
        EXPECT_EQ(Util::Decrypt(bad), "") << bad;
}

class UtilSceneTest : public HelperTest {};

TEST_F(UtilSceneTest, ChestPicturesComeFromTheChestFolder) {
    auto texture = std::make_shared<engine::Texture>(4, 2);
    Engine().GetResources().AddTexture("chestbox/magicalboxopen", texture);
    Engine().GetResources().AddTexture("chestbox/goldboxlocked", texture);
    for (int type : {0, 5, 9}) {
        auto sprite = Util::getchestBoxImg(type, "open");
        ASSERT_NE(sprite, nullptr) << type;
        EXPECT_EQ(sprite->texture, texture);
        EXPECT_FLOAT_EQ(sprite->pivot.x, 0.5f);
        EXPECT_FLOAT_EQ(sprite->rect.width, 4);
    }
    EXPECT_NE(Util::getchestBoxImg(4, "locked"), nullptr);
    EXPECT_EQ(Util::getchestBoxImg(1, "open"), nullptr);
}

TEST_F(UtilSceneTest, ArenaPicturesStayInTheArenaFolder) {
    std::filesystem::create_directories(folder / "Arena");
    files::WriteAllAtomic(folder / "Arena" / "3.png", Png(3, 1));
    files::WriteAllAtomic(folder / "escape.png", Png(1, 1));
    files::WriteAllAtomic(folder / "Arena" / "bad.png", "not a picture");
    auto arena = Util::getArenaTexture("3");
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->Width(), 3);
    EXPECT_EQ(Util::getArenaTexture("../escape"), nullptr);
    EXPECT_EQ(Util::getArenaTexture("bad"), nullptr);
    EXPECT_EQ(Util::getArenaTexture("4"), nullptr);
}

TEST_F(UtilSceneTest, PriceColourFollowsTheGems) {
    FakeSession session;
    session.user = std::make_unique<CurrentUser>(Gender::Male, "Me", "", "me@chat");
    session.user->SetGems(50);
    auto& label = Engine().CreateObject("Price").AddComponent<engine::Label>();
    Util::modifyTextColor(label, 50);
    EXPECT_EQ(label.color, engine::Color::White());
    Util::modifyTextColor(label, 51);
    EXPECT_EQ(label.color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(UtilSceneTest, AlertAndLoadingOverlays) {
    auto& dialogObject = Engine().CreateObject("Alert");
    dialogObject.SetTag(std::string(Const::TAG_ALERT_DIALOG));
    auto& dialog = dialogObject.AddComponent<AlertDialog>();
    dialog.Label_ = &Engine().CreateObject("Text", &dialogObject).AddComponent<engine::Label>();
    Util::showAlertDialog("Could not buy the theme");
    EXPECT_TRUE(dialogObject.ActiveSelf());
    EXPECT_EQ(dialog.Label_->text, "Could not buy the theme");
    dialog.closeDialogue();
    EXPECT_FALSE(dialogObject.ActiveSelf());

    auto& parent = Engine().CreateObject("Canvas");
    parent.SetTag("ParentPanel");
    Engine().RegisterTemplate("LoadingPanel", [](engine::GameObject& root) {
        root.GetTransform().localPosition = {5, 5, 0};
    });
    Util::ShowSceneLoadingDialog();
    engine::GameObject* panel = Engine().Find("Canvas/LoadingPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTransform().localPosition.x, 0);
    Util::HideSceneLoadingDialog();
    EXPECT_EQ(Engine().Find("Canvas/LoadingPanel"), nullptr);
}

TEST(PluginCalls, GoToTheInstalledPlugin) {
    FakePluginInterface plugin;
    plugin.networkAvailable = false;
    EXPECT_FALSE(Util::IsNetworkAvailable());
    EXPECT_TRUE(Util::ResgisterNetworkReceiver());
    EXPECT_TRUE(Util::DestroyNetworkReceiver());
    EXPECT_EQ(Util::DecodeUrl("a%20b"), "decoded:a%20b");
    EXPECT_EQ(plugin.calls,
              (std::vector<std::string>{"isNetworkAvailable", "registerNetworkReceiver",
                                        "destroyNetworkReceiver", "decodeUrl"}));
}

class FakeTableView : public TableView {
public:
    FakeTableView(int mine, int seats) : mine_(mine), seats_(seats) { TableView::Register(this); }
    ~FakeTableView() override { TableView::Register(nullptr); }
    int myIndex() const override { return mine_; }
    int maxPlayers() const override { return seats_; }

private:
    int mine_;
    int seats_;
};

TEST(SeatFunctions, RelativeSeatsCountFromTheOwnSeatRoundTheTable) {
    struct Case {
        int mine;
        int seat;
        int relative;
    };
    const Case cases[] = {
        {3, 3, 1},  {3, 4, 2}, {3, 5, 3}, {3, 1, 4}, {3, 2, 5},  // five seats, own seat 3
        {1, 1, 1},  {1, 5, 5}, {5, 1, 2}, {5, 5, 1}, {0, 4, 4},
        {-1, 2, 2},  // seated nowhere: unchanged
    };
    for (const Case& c : cases) {
        FakeTableView view(c.mine, 5);
        EXPECT_EQ(Util::getRelativeIndex(c.seat), c.relative) << c.mine << " " << c.seat;
        EXPECT_EQ(Util::getAbsoluteIndex(c.relative), c.seat) << c.mine << " " << c.relative;
    }
    // Without a table view the player is seated nowhere.
    EXPECT_EQ(Util::getRelativeIndex(4), 4);
    EXPECT_FLOAT_EQ(Util::getCardClippingValue(1), 0.84f);
}

TEST(SeatFunctions, FixedValuesPerRelativeSeat) {
    FakeTableView view(2, 5);
    const int angles[] = {0, 20, 30, 130, -130, -45, 0};
    const float clipping[] = {0, 0.73f, 0.96f, 2.18f, 2.18f, 0.96f, 0};
    const std::pair<float, float> names[] = {
        {0, 0},         {-0.47f, 0.47f}, {-1.87f, -1.23f}, {-1.69f, -1.04f}, {1.005f, 1.67f},
        {1.21f, 1.83f}, {0, 0}};
    for (int seat = 0; seat <= 6; ++seat) {
        EXPECT_EQ(Util::getTableCardRotationAngle(seat), angles[seat]) << seat;
        EXPECT_FLOAT_EQ(Util::getCardClippingValue(seat), clipping[seat]) << seat;
        EXPECT_EQ(Util::getPlayerChipsNameClippingValue(seat), names[seat]) << seat;
    }
}

TEST_F(UtilSceneTest, SeatObjectsMoveToTheirPlaces) {
    auto& table = Engine().CreateObject("Table");
    table.GetTransform().localPosition = {10, 0, 0};
    auto& pos = Engine().CreateObject("Pos2", &table);
    pos.GetTransform().localPosition = {1, 2, 3};
    EXPECT_EQ(Util::getPlayerPositionAt(2), (engine::Vector3{11, 2, 3}));
    EXPECT_FALSE(Util::getPlayerPositionAt(3).has_value());

    auto& stack = Engine().CreateObject("Player_Stack1");
    auto& chips = Engine().CreateObject("ChipsPos4", &table);
    chips.GetTransform().localEulerAngles = {0, 90, 0};
    Util::resetChipsPos(1, 4);
    EXPECT_EQ(stack.GetTransform().WorldPosition(), (engine::Vector3{10, 0, 0}));
    EXPECT_EQ(stack.GetTransform().localEulerAngles, (engine::Vector3{0, 90, 0}));
    Util::resetChipsPos(1, 5);  // no such place: stays
    EXPECT_EQ(stack.GetTransform().WorldPosition(), (engine::Vector3{10, 0, 0}));

    auto& hand = Engine().CreateObject("Hand");
    auto& card = Engine().CreateObject("PlayerCards2", &hand);
    auto& places = Engine().CreateObject("Places", &table);
    Engine().CreateObject("PlayerCardsPos3", &places).GetTransform().localPosition = {0, 5, 0};
    Util::resetCardPos(hand, places, 2, 3);
    EXPECT_EQ(card.GetTransform().WorldPosition(), (engine::Vector3{10, 5, 0}));
    EXPECT_EQ(card.GetTransform().localEulerAngles, (engine::Vector3{0, 130, 0}));
    Util::resetCardPos(hand, places, 7, 3);  // no such card: nothing happens
}

}  // namespace
}  // namespace mavrel
