/*
 * Drives a ChatPanel built from code and checks whose picture it gives, how its quick chat list
 * opens and how its title bar slides in. The fixture builds the panel and steps one frame; the
 * tests then call the panel's methods directly and step further frames so that its animations can
 * run. Only the picture test needs a running battle.
 */
#include <gtest/gtest.h>

#include "BattleScreenFixture.h"
#include "core/widgets/ColorData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "match/session/ZolviGamePlayer.h"
#include "ui/battle/ChatPanel.h"

namespace mavrel::screentest {
namespace {

class ChatPanelSeatsTest : public BattleScreenTest {
protected:
    ChatPanelSeatsTest() {
        auto& root = kit.Make("ChatPanel");
        ChatPanel::RegisterTemplates(kit.GetEngine());
        panel = &ChatPanel::BuildTree(root);
        auto& bar = kit.Make("Bar", &root);
        // The bar is a separate object wired to the scroll view by hand; the quick chat test reads
        // its value through this pointer.
        panel->scrollRect->verticalBar = &bar.AddComponent<engine::ScrollBar>();
        kit.Step(kFrameMs);
    }
    ChatPanel* panel = nullptr;
};

TEST_F(ChatPanelSeatsTest, ASeatedPlayersPictureElseTheDefault) {
    Running(BattleTable({1, 2, 3}, 3));
    const auto picture = std::make_shared<const std::vector<std::uint8_t>>(
        std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'});
    game()->OpponentPlayer()->contact->SetAvatarImage(picture);
    // The id carries a suffix after the opponent's address, and the seat must still be found.
    EXPECT_EQ(panel->GetAvatarImage(std::string(kOpp) + "/x"), picture);
    EXPECT_EQ(panel->GetAvatarImage("stranger@chat.example"), Friend::DEFAULT_IMAGE_MALE());
    // With the battle view gone, the seated opponent too falls back to the default picture.
    kit.GetEngine().Destroy(view->Object());
    kit.Step(kFrameMs);
    EXPECT_EQ(panel->GetAvatarImage(kOpp), Friend::DEFAULT_IMAGE_MALE()) << "no table";
}

TEST_F(ChatPanelSeatsTest, TheQuickChatListFadesInAtItsTopAndThenToggles) {
    auto& right = *panel->RightBG;
    auto& items = *panel->scrollRect;
    // Scrolled away from the top and still moving, so that the reset to 1 and the stop at 0 can be
    // seen.
    items.SetNormalizedPosition({0, 0.2f});
    items.velocity = {0, 40};
    panel->OnQuickJoinPressed();
    EXPECT_FALSE(panel->QuickChatButton->Interactable()) << "while it opens";
    EXPECT_TRUE(right.Object().ActiveSelf());
    EXPECT_FLOAT_EQ(right.color.a, 0);
    kit.Step(kFrameMs);
    EXPECT_FLOAT_EQ(right.color.a, 0) << "one frame for the layout";
    kit.Step(kFrameMs);
    EXPECT_FLOAT_EQ(right.color.r, ColorData::CHAT_RIGHT_BG.r);
    EXPECT_FLOAT_EQ(right.color.a, 1);
    EXPECT_FLOAT_EQ(items.NormalizedPosition().y, 1);
    EXPECT_FLOAT_EQ(items.velocity.y, 0);
    EXPECT_FLOAT_EQ(items.verticalBar->Value(), 1);
    EXPECT_TRUE(panel->QuickChatButton->Interactable());

    panel->OnQuickJoinPressed();
    EXPECT_FALSE(right.Enabled()) << "shown: its picture is switched";
    panel->OnQuickJoinPressed();
    EXPECT_TRUE(right.Enabled());
}

TEST_F(ChatPanelSeatsTest, TheTitleBarSlidesLeftByItsWidthOnceTheBackgroundIsIn) {
    auto& header = *panel->LeftHeader;
    // x goes from 100 to 100 - 300 = -200, and y stays.
    header.GetTransform().localPosition = {100, 20, 0};
    header.GetTransform().rectSize = {300, 40};
    panel->inputField->Object().SetActive(false);
    panel->onBGTweenFinished();
    EXPECT_TRUE(panel->inputField->Object().ActiveSelf());
    kit.StepFor(500, kFrameMs);
    EXPECT_FLOAT_EQ(header.GetTransform().localPosition.x, -200);
    EXPECT_FLOAT_EQ(header.GetTransform().localPosition.y, 20);
}

}  // namespace
}  // namespace mavrel::screentest
