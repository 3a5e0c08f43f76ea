#include "BattleLoopbackFixture.h"
#include "KnightDeckSnapshot.h"
#include "NamedObject.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "match/game/GameManager.h"
#include "ui/battle/BattleScreenTemplates.h"
#include "ui/battle/DeployControls.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/PlayerUIScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace mavrel {
namespace {

using ::testing::Contains;

// The battle scene as the client builds it, with the real battle screen
// from its templates: the player plays through the engine's input only.
class BattleSceneScreenTest : public battletest::BattleLoopbackFixture {
protected:
    BattleSceneScreenTest() {
        RegisterBattleScreenTemplates(*h.engine);
        for (const char* name : {"Knight", "Giant", "Freeze", "Scout"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            h.engine->GetResources().AddSprite(std::string("CharacterSprites/character/") + name,
                                               sprite);
        }
    }

    GamePlayUIScreen& Screen() { return *GamePlayUIScreen::Screen(); }
    engine::Input& Input() { return h.engine->GetInput(); }
    bool Shown(const char* path) {
        const auto* object = battletest::Named(*Canvas(), path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    std::string Text(const char* path) {
        const auto* object = battletest::Named(*Canvas(), path);
        const auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->text : "(none)";
    }
    engine::GameObject* Canvas() { return h.engine->Find("BattleCanvas"); }

    // The card slot showing `card`, or null.
    PlayerUIScript* SlotOf(std::int32_t card) {
        for (const auto& slot : Screen().playerUIScriptArray) {
            if (slot->m_CardIndex == card)
                return slot.Get();
        }
        return nullptr;
    }
    // Taps the three cards once the row shows them all.
    void ChooseCards(const std::vector<std::int32_t>& cards) {
        ASSERT_TRUE(RunUntil(
            [&] {
                return std::all_of(cards.begin(), cards.end(),
                                   [&](std::int32_t c) { return SlotOf(c) != nullptr; });
            },
            100));
        for (std::int32_t card : cards)
            Input().Press(SlotOf(card)->Object());
        ASSERT_EQ(Screen().getNumberOfSelectedCards(), 3);
    }
    // Where the camera shows lane building `id`.
    engine::Vector2 LaneOnScreen(std::int32_t id) {
        const auto* camera = engine::Camera::Main(*h.engine);
        const auto* target = h.engine->Find("Building" + std::to_string(id));
        if (camera == nullptr || target == nullptr)
            throw std::logic_error("the battle scene has no camera or building");
        const auto at = camera->WorldToScreenPoint(target->GetTransform().localPosition);
        return {at.x, at.y};
    }
    // Drags a control of the screen onto a lane building, then holds the
    // clock until the server's echo has placed the deploy, so no deploy
    // lands in the past.
    void DeployBy(engine::GameObject& control, std::int32_t building) {
        const std::int32_t before = Battle().deployCounter();
        const auto lane = LaneOnScreen(building);
        Input().Press(control);
        Input().Drag(lane);
        Input().EndDrag(lane);
        Input().Release(nullptr, lane);
        ASSERT_TRUE(DeployedAndPlaced(before)) << "deploy " << before + 1;
    }
    void DeployHand(const std::vector<std::int32_t>& cards, std::int32_t building) {
        ChooseCards(cards);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Screen().characterSelectedId(), 101) << "the Knight";
        DeployBy(Screen().selectedCharacterUI->Object(), building);
    }

    ScopedFixtureOverride deck{"table/snapshot.xml", battletest::KnightDeckSnapshot()};
};

TEST_F(BattleSceneScreenTest, AWholeBattlePlayedOnTheRealScreenMatchesTheServersLog) {
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(JoinRunningBattle());
    // The scene's screen is the battle's, filled from the server's table.
    ASSERT_NE(GamePlayUIScreen::Screen(), nullptr);
    EXPECT_EQ(Seam<GamePlayUI>::Instance(), GamePlayUIScreen::Screen());
    ASSERT_EQ(Screen().spellItemArray[0]->spellType, SpellType::FREEZE);
    ASSERT_EQ(Screen().addCharacterItemArray[0]->elementId, 101);
    const std::string table = ZolviDemoGame::getInstance()->getTableId();

    // Hands of one suit deploy knights; the server grants a spell after the
    // first deploy and its opponent's Scout comes after the second.
    DeployHand({2, 4, 6}, 1);
    if (HasFatalFailure())
        return;
    DeployHand({3, 5, 7}, 2);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(RunUntil([&] { return Battle().battle().FindUnit("1001") != nullptr; }, 0));
    const Character* scout = Battle().battle().FindUnit("1001");
    EXPECT_FALSE(scout->IsMe);
    EXPECT_EQ(scout->elementId, 102) << "the server's table names the opponent's unit";
    EXPECT_EQ(scout->buildingId, 4);

    // Freeze on the Scout's lane, the saved Knight, then three more hands,
    // the last of hearts.
    DeployBy(Screen().spellItemArray[0]->Object(), 1);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(Battle().battle().spellList().size(), 1u);
    DeployBy(Screen().addCharacterItemArray[0]->Object(), 3);
    if (HasFatalFailure())
        return;
    const std::vector<std::vector<std::int32_t>> hands = {{8, 10, 12}, {9, 11, 13}, {15, 17, 19}};
    const std::int32_t lanes[] = {3, 1, 2};
    for (std::size_t i = 0; i < hands.size(); ++i) {
        SCOPED_TRACE(i);
        DeployHand(hands[i], lanes[i]);
        if (HasFatalFailure())
            return;
    }
    std::int32_t knights = 0;
    for (const auto& unit : Battle().battle().playerList())
        knights += unit->IsMe && unit->elementId == 101 ? 1 : 0;
    EXPECT_EQ(knights, 6);

    ASSERT_TRUE(PlayUntil(table, [&] { return Shown("ResultDialog"); }));
    EXPECT_EQ(Battle().gameState(), GameState::RESULT);
    EXPECT_TRUE(Shown("Winner"));
    EXPECT_FALSE(Shown("Loser"));
    EXPECT_FALSE(Shown("HudParent"));
    EXPECT_EQ(Text("FinalScore"), "3-1") << "the result's win counts";
    EXPECT_EQ(Text("ChipsWon"), "+50");
    EXPECT_THAT(h.shell.calls, Contains("menuScreen:0"));

    ExpectTheServerAgreesWithTheLog(table);

    // Back in the lobby the screen has gone and no longer stands for the battle.
    h.engine->LoadScene(0);
    Frame(0);
    Frame(0);
    EXPECT_EQ(Seam<GamePlayUI>::Instance(), nullptr);
    EXPECT_EQ(GamePlayUIScreen::Screen(), nullptr);
}

}  // namespace
}  // namespace mavrel
