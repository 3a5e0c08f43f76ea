/*
 * Drives the battle screen's panels through the fixture and checks what the scene then holds. Most
 * tests give a table to Running, call the screen or one of its scripts, then find objects by path
 * and read their labels, active flags, tweens or drawn rectangles. The opponent's picture passes
 * from one game to the next through the static GamePlayUIScreen::rematchImage, which outlives a
 * test, so a test that sets it has to leave it null. The badge test builds its own small scene
 * instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleScreenFixture.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text3D.h"
#include "match/session/RunningMatchOfModel.h"
#include "ui/battle/DeployControls.h"
#include "ui/battle/GameStartingInfo.h"
#include "ui/battle/ShowCardIndexSpawnedView.h"
#include "ui/battle/SpriteSheetScript.h"

namespace mavrel::screentest {
namespace {

// Passing true searches inactive children too, so hidden labels can be read. The result is
// dereferenced unchecked: the object must have a label to find.
std::string Text(engine::GameObject& object) {
    return object.GetComponentInChildren<engine::Label>(true)->text;
}

TEST_F(BattleScreenTest, TheStartPanelShowsTheMessageTrophiesAndPicturesOfTheSeries) {
    auto table = BattleTable({1, 2, 3}, 3);
    table.m_seats[0].m_money = "120";
    table.m_seats[1].m_money = "80";
    Running(table);
    auto& panel = Find("GameStartingPanel");
    panel.SetActive(true);
    screen->gameStartingParentScript->setMessage("Good luck");
    EXPECT_TRUE(Find("GameStartingPanel/Message").ActiveSelf());
    EXPECT_EQ(Text(Find("GameStartingPanel/Message")), "Good luck");
    EXPECT_EQ(Text(Find("GameStartingPanel/MyTrophy")), "120");
    EXPECT_EQ(Text(Find("GameStartingPanel/OppTrophy")), "80");
    EXPECT_TRUE(Find("GameStartingPanel/MyTrophy").ActiveSelf());
    screen->gameStartingParentScript->setMessage("");
    EXPECT_FALSE(Find("GameStartingPanel/Message").ActiveSelf());

    // The next game of the series keeps the opponent's old picture and shows
    // no trophies.
    Find("GameStartingPanel/MyTrophy").SetActive(false);
    // Both the rematch state and the static picture have to be in place before setValuesToUI,
    // which reads them when it fills the panel.
    game()->setGameState(ZolviGameState::GAMESTATE_GAME_REMATCH);
    GamePlayUIScreen::rematchImage = FaceOf("earlier");
    screen->gameStartingParentScript->setValuesToUI();
    EXPECT_FALSE(Find("GameStartingPanel/MyTrophy").ActiveSelf());
    EXPECT_EQ(screen->opponentPlayerSprite->name, "earlier");
    EXPECT_EQ(Find("GameStartingPanel/OpponentPlayerImage")
                  .GetComponent<engine::Image>()
                  ->ShownSprite()
                  ->name,
              "earlier");
    // Using the picture also clears it, so it cannot turn up again in a later game.
    EXPECT_EQ(GamePlayUIScreen::rematchImage, nullptr);
}

TEST_F(BattleScreenTest, TheStartAnimationSlidesThePanelsIn) {
    Running(BattleTable({1, 2, 3, 4, 5, 6}, 6));
    screen->AnimateStartGameUI(false);
    auto& score = *Find("GamePlayUI/ScorePanel").GetComponent<engine::TweenPosition>();
    EXPECT_TRUE(score.Enabled());
    // A tween's from is its resting place plus an offset. The score panel and the card panel come
    // from opposite sides, +120 and -200 in y.
    EXPECT_FLOAT_EQ(score.from.y, score.to.y + 120);
    EXPECT_DOUBLE_EQ(score.delay, 0);
    EXPECT_DOUBLE_EQ(score.duration, 1);
    auto& cards = *Find("GamePlayUI/CardPanel").GetComponent<engine::TweenPosition>();
    // A delay of 1 equals the score panel's duration, so the cards set off as the score panel
    // arrives.
    EXPECT_DOUBLE_EQ(cards.delay, 1);
    EXPECT_FLOAT_EQ(cards.from.y, cards.to.y - 200);
    auto& slot = *Slot(0).GetComponent<engine::TweenPosition>();
    // The slot's delay is checked as a range, one third either side of the card panel's 1, rather
    // than as an exact value.
    EXPECT_GE(slot.delay, 2.0 / 3);
    EXPECT_LE(slot.delay, 4.0 / 3);
    EXPECT_FLOAT_EQ(slot.from.y, slot.to.y - 320);
}

TEST_F(BattleScreenTest, AStartAnimationAskedTooEarlyWaitsForTheTable) {
    // A second canvas that is given no table plays the screen that is asked before its data
    // arrives.
    auto& other = *kit.GetEngine().Instantiate("BattleCanvas");
    auto* early = other.GetComponentInChildren<GamePlayUIScreen>(true);
    early->canvasGrp->alpha = 0;
    early->AnimateStartGameUI(false);
    EXPECT_TRUE(early->isAnimateUIRequired);
    EXPECT_FLOAT_EQ(early->canvasGrp->alpha, 0);
}

TEST_F(BattleScreenTest, AGrantedCharacterGoesOnlyToTheFirstEmptySlotWhenItIsOpen) {
    Running(BattleTable({1, 2, 3}, 3));
    screen->AddCharacterToSaveList(2);
    for (const auto& slot : screen->addCharacterItemArray)
        EXPECT_TRUE(slot->isSlotEmpty) << "every slot locked";
    // One call opens one slot. Slot 0 then takes character 2, while character 1 finds slot 1, the
    // first empty one, still locked.
    screen->unlockSaveCharSlot();
    screen->AddCharacterToSaveList(2);
    EXPECT_EQ(screen->addCharacterItemArray[0]->elementId, 2);
    screen->AddCharacterToSaveList(1);
    EXPECT_TRUE(screen->addCharacterItemArray[1]->isSlotEmpty) << "the next empty one is locked";
    // Use is reported by element id, not by slot number: the slot holding 2 empties and its label
    // goes back to its idle text.
    screen->AddedCharacterUtilized(2);
    EXPECT_TRUE(screen->addCharacterItemArray[0]->isSlotEmpty);
    EXPECT_EQ(Text(Find("SavedSlot0/CharacterName")), "save");
}

TEST_F(BattleScreenTest, TheSpellSlotsAndWhatTheyHoldAreDrawnInsideTheSpellPanel) {
    Running(BattleTable({1, 2, 3}, 3));
    // Freeze comes twice: the second one gets slot 2 to itself instead of joining the first in
    // slot 0.
    for (SpellType spell : {SpellType::FREEZE, SpellType::CARPET_BOMB, SpellType::FREEZE})
        screen->AddSpell(static_cast<std::int32_t>(spell));
    engine::Renderer renderer(kit.GetEngine());
    engine::RecordingPainter painter(1080, 1920);
    renderer.Draw(painter);
    // EXPECT does not stop the test, so a missing object falls back to an empty rectangle and the
    // remaining parts are still checked.
    const auto drawn = [&](const std::string& path) {
        const auto rect = renderer.ScreenRectOf(Find(path));
        EXPECT_TRUE(rect.has_value()) << path << " is drawn";
        return rect.value_or(engine::Rect{});
    };
    const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    };
    const engine::Rect panel = drawn("SpellPanel");
    // Screen y grows downwards here: below holds the bottom edge of the slot before, starting from
    // the panel's top.
    float below = panel.y;
    for (int i = 0; i < 3; ++i) {
        const std::string slotPath = "SpellParent/SpellSlot" + std::to_string(i);
        const engine::Rect slot = drawn(slotPath);
        EXPECT_TRUE(inside(slot, panel)) << slotPath;
        EXPECT_GE(slot.y, below - 0.5f) << slotPath << " lies under the one before";
        below = slot.y + slot.height;
        for (const char* part : {"SpellImage", "SpellName", "Count"}) {
            const std::string path = "SpellSlot" + std::to_string(i) + "/" + part;
            EXPECT_TRUE(inside(drawn(path), slot)) << path;
        }
    }
    EXPECT_EQ(Text(Find("SpellSlot2/SpellName")), "Freeze");
}

TEST_F(BattleScreenTest, TheResultButtonsAskForTheRematchOrTheExit) {
    Running(BattleTable({1, 2, 3}, 3));
    // The rematch click copies this picture into rematchImage, so it has to be set first.
    screen->opponentPlayerSprite = FaceOf("opponent");
    controller.calls.clear();
    Find("ResultDialog").SetActive(true);
    kit.GetInput().Click(Find("ResultDialog/RematchBtn"));
    ASSERT_NE(GamePlayUIScreen::rematchImage, nullptr);
    EXPECT_EQ(GamePlayUIScreen::rematchImage->name, "opponent");
    EXPECT_EQ(controller.calls, (std::vector<std::string>{std::string("again:") + kTable}));
    EXPECT_EQ(battleShell.calls.back(), "scene:mavrel");
    GamePlayUIScreen::rematchImage = nullptr;

    kit.GetInput().Click(Find("ResultDialog/LeaveButton"));
    EXPECT_EQ(screenShell.exitDialogs, 1);
    // The start panel's cross: the exit dialog outside a rematch series,
    // else the rematch is called off.
    game()->setGameState(ZolviGameState::GAMESTATE_GAME_RUNNING);
    screen->gameStartingParentScript->OnCrossClicked();
    EXPECT_EQ(screenShell.exitDialogs, 2);
    game()->setGameState(ZolviGameState::GAMESTATE_GAME_REMATCH);
    screen->gameStartingParentScript->OnCrossClicked();
    EXPECT_EQ(game()->QueuedRequests().back().m_event,
              OutgoingNetworkEventForGame::SEND_CANCEL_REMATCH);
}

// The battle report keeps the picture the player saw, not the contact's.
TEST_F(BattleScreenTest, TheReportTakesTheOpponentPictureTheScreenShows) {
    Running(BattleTable({1, 2, 3}, 3));
    auto opponent = game()->OpponentPlayer();
    ASSERT_NE(opponent, nullptr);
    if (opponent->contact)
        opponent->contact->FriendImage = FaceOf("contact");
    screen->opponentPlayerSprite = FaceOf("shown");
    RunningMatchOfModel match;
    ASSERT_NE(match.opponentPlayerSprite(), nullptr);
    EXPECT_EQ(match.opponentPlayerSprite()->name, "shown");
    // With no picture on the screen the match returns null instead of falling back to the
    // contact's.
    screen->opponentPlayerSprite = nullptr;
    EXPECT_EQ(match.opponentPlayerSprite(), nullptr);
}

TEST(ShowCardIndexSpawnedTest, TheBadgeShowsTheHandsCardsAndNameAndHidesWithoutAName) {
    engine::EngineTestKit kit;
    auto& badge = kit.Make("Badge");
    std::vector<engine::RawImage*> faces;
    for (int i = 0; i < 3; ++i) {
        auto& card = kit.Make("Card" + std::to_string(i), &badge);
        faces.push_back(&card.AddComponent<engine::RawImage>());
        card.AddComponent<SpriteSheetScript>();
    }
    auto& name = kit.Make("Name", &badge).AddComponent<engine::Text3D>();
    auto& script = badge.AddComponent<ShowCardIndexSpawnedView>();
    script.combinationNameText = &name;
    script.isActivated = true;
    kit.Step();
    script.setInfo({1, 14, 3}, "Pair");
    EXPECT_TRUE(badge.ActiveSelf());
    EXPECT_EQ(name.text, "Pair");
    // For both cards checked, the sheet index is the card number plus 12: 14 gives 26 and, below,
    // 5 gives 17.
    EXPECT_EQ(script.cardArray[1]->index, 26);

    script.setInfo({5, 6}, "");
    EXPECT_FALSE(badge.ActiveSelf());
    EXPECT_EQ(script.cardArray[0]->index, 17) << "its cards are still set";
    // Two cards were given for three faces. ActiveSelf reads the face's own flag, so hiding the
    // badge alone would not satisfy this.
    EXPECT_FALSE(script.cardArray[2]->Object().ActiveSelf());
}

}  // namespace
}  // namespace mavrel::screentest
