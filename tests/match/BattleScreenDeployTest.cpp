/*
 * Checks what the player can drag or buy in a battle: the chosen hand's token, granted spells,
 * saved characters, and the purchase of spells and save slots. Tests press, drag and click through
 * the engine's input, then compare what the recording controller and analytics received with what
 * the screen shows, such as lit lanes, hints, prices and the card row. A drop on a building leads
 * to a spawn request, while a drop elsewhere sends nothing. The purchase tests run as tables of
 * cases on the same fixture, whose helpers read the scene by path.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleScreenFixture.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/StandIn.h"
#include "match/game/Building.h"
#include "match/session/ZolviGamePlayer.h"
#include "ui/battle/BattleScreenTemplates.h"
#include "ui/battle/DeployControls.h"

namespace mavrel::screentest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// In unlock order (the sequence keeps equal ticks in card order): a pair of
// twos with a three first.
const std::vector<std::int32_t> kPairOfTwos{2, 3, 15, 20, 21, 22, 23, 24, 25};

// Shared helpers for the drag and purchase tests. They expect a battle already started with
// Running, since they read its manager, screen and scene objects.
class DeployTest : public BattleScreenTest {
protected:
    // Needs kPairOfTwos on the table: the first three slots then hold 2, 3 and 15, and 15 % 13 is
    // 2, so the hand is a pair of twos with a three and chooses character 2.
    void ChooseHand() {
        Tap(0);
        Tap(1);
        Tap(2);
        ASSERT_EQ(screen->characterSelectedId(), 2);
    }
    engine::GameObject& Token() { return Find("CardPanel/CharacterSelected"); }
    // Ids come in the manager's building order, which the ordered matchers in the tests rely on.
    std::vector<std::int32_t> Highlighted() {
        std::vector<std::int32_t> lit;
        for (const auto& b : manager->buildings()) {
            if (b->selected)
                lit.push_back(b->Id);
        }
        return lit;
    }
    // An inactive hint reads as empty text, so a stale label left on a hidden hint is not mistaken
    // for a message.
    std::string Hint() {
        auto& hint = Find("GamePlayUI/NotEnoughExiler");
        return hint.ActiveSelf() ? hint.GetComponentInChildren<engine::Label>(true)->text : "";
    }
    std::string Text(const std::string& path) {
        return Find(path).GetComponentInChildren<engine::Label>(true)->text;
    }
    // Casts away const because the manager hands out a read-only player. The tests here only read
    // totalGems through it.
    ZolviGamePlayer& Own() { return *const_cast<ZolviGamePlayer*>(manager->myInfo()); }
    std::string ButtonPicture(const std::string& path) {
        const engine::Sprite* shown = Find(path).GetComponent<engine::Image>()->ShownSprite();
        return shown != nullptr ? shown->name : "(none)";
    }
    // Gives each button state a sprite with its own name. Called after Running, it does not redraw
    // the buttons: they keep their starting faces until the screen next refreshes them.
    void SetButtonSprites() {
        screen->buySpellAllowedSprite = FaceOf("allowed");
        screen->restrictBuySpellSprite = FaceOf("restricted");
        screen->buySaveCharSlotAllowedSprite = FaceOf("slotAllowed");
        screen->restrictBuySaveCharSlotSprite = FaceOf("slotRestricted");
    }
};

TEST_F(DeployTest, DraggingTheTokenOverABuildingLightsItsLaneAndDroppingDeploys) {
    Running(BattleTable(kPairOfTwos, 9));
    ChooseHand();
    auto& input = kit.GetInput();
    input.Press(Token());
    input.Drag(ScreenOf(2));
    EXPECT_THAT(Highlighted(), ElementsAre(2));
    EXPECT_TRUE(Find("CharacterSelected/DummySprite").ActiveSelf()) << "the copy follows";
    // Moving on to another building must put out the lane lit before, so the list holds 3 alone
    // and not 2 and 3.
    input.Drag(ScreenOf(3));
    EXPECT_THAT(Highlighted(), ElementsAre(3));
    input.EndDrag(ScreenOf(3));
    input.Release(nullptr, ScreenOf(3));

    EXPECT_THAT(controller.calls, ElementsAre("spawn:1001"));
    EXPECT_THAT(Highlighted(), IsEmpty());
    EXPECT_FALSE(Find("CharacterSelected/DummySprite").ActiveSelf());
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(screen->getNumberOfSelectedCards(), 0);
    // The row began as 2, 3, 15, 20, 21, 22. The hand's three slots take the waiting 23, 24 and
    // 25, and the other cards do not move.
    EXPECT_EQ(Row(), (std::vector<std::int32_t>{23, 24, 25, 20, 21, 22}))
        << "the hand left the row";
}

TEST_F(DeployTest, DroppingTheTokenElsewhereSaysNoLaneSelected) {
    Running(BattleTable(kPairOfTwos, 9));
    ChooseHand();
    auto& input = kit.GetInput();
    input.Press(Token());
    // A screen point with no building under it, so no lane lights and the drop has no target.
    input.Drag({5, 5});
    EXPECT_THAT(Highlighted(), IsEmpty());
    input.EndDrag({5, 5});
    EXPECT_THAT(controller.calls, IsEmpty());
    EXPECT_EQ(Hint(), "No lane selected");
    EXPECT_THAT(analytics.events, ElementsAre("laneNotTouched"));
    EXPECT_EQ(screen->getNumberOfSelectedCards(), 3) << "the hand stays chosen";
}

TEST_F(DeployTest, TheTokenWithTooFewCardsIsRefusedByTheBattle) {
    Running(BattleTable(kPairOfTwos, 9));
    Tap(0);
    auto& input = kit.GetInput();
    // The drop is on a valid lane, which leaves the single chosen card as the reason for the
    // refusal.
    input.Press(Token());
    input.Drag(ScreenOf(1));
    input.EndDrag(ScreenOf(1));
    EXPECT_THAT(controller.calls, IsEmpty());
    EXPECT_EQ(Hint(), "Not enough cards");
}

TEST_F(DeployTest, AGrantedSpellIsDraggedOntoALane) {
    Running(BattleTable(kPairOfTwos, 9));
    screen->AddSpell(static_cast<std::int32_t>(SpellType::FREEZE));
    screen->AddSpell(static_cast<std::int32_t>(SpellType::CARPET_BOMB));
    auto& freeze = *Find("SpellParent/SpellSlot0").GetComponent<SpellitemUI>();
    auto& bomb = *Find("SpellParent/SpellSlot1").GetComponent<SpellitemUI>();
    EXPECT_EQ(freeze.spellType, SpellType::FREEZE);
    EXPECT_EQ(Text("SpellSlot0/SpellName"), "Freeze");
    EXPECT_EQ(freeze.spellImage->ShownSprite()->name, "Freeze");
    // The set-up cleared every slot, the empty ones too: none owes a spell.
    EXPECT_EQ(Text("SpellSlot2/Count"), "0");

    auto& input = kit.GetInput();
    // The bomb is dropped off the lanes first. That must clear its selection without sending
    // anything, so the freeze dropped afterwards is the one spawn in the controller's list.
    input.Press(bomb.Object());
    input.Drag(ScreenOf(2));
    EXPECT_THAT(Highlighted(), ElementsAre(1, 2, 3, 4, 5, 6)) << "a carpet bomb lights all";
    input.EndDrag({5, 5});
    EXPECT_FALSE(bomb.isSpellSelected);

    input.Press(freeze.Object());
    input.Drag(ScreenOf(1));
    EXPECT_THAT(Highlighted(), ElementsAre(1));
    input.EndDrag(ScreenOf(1));
    EXPECT_THAT(controller.calls, ElementsAre("spawn:1001"));
    EXPECT_FALSE(freeze.isSpellSelected);
    auto& indicators = Find("SpellActivatedParent/Right/Right0");
    EXPECT_TRUE(indicators.ActiveSelf()) << "my lane-1 spell shows on the right";
}

TEST_F(DeployTest, AGrantedSpellWithEverySlotFullIsDropped) {
    Running(BattleTable(kPairOfTwos, 9));
    // The screen has three spell slots, so the fourth grant finds none free and must not replace a
    // held spell.
    for (int i = 0; i < 4; ++i)
        screen->AddSpell(static_cast<std::int32_t>(SpellType::FREEZE));
    int held = 0;
    for (const auto& slot : screen->spellItemArray)
        held += slot->isSlotEmpty ? 0 : 1;
    EXPECT_EQ(held, 3);
}

struct SpellPurchase {
    const char* name;
    const char* gems;
    // Prices of successive spells, separated by commas: the first is charged now and the next
    // becomes the button's label.
    const char* prices;
    bool tutorial;
    std::int64_t gemsAfter;
    std::vector<std::string> sent;
    std::vector<std::string> events;
    // The label after the click: the next price after a purchase, the unchanged price after a
    // refusal, and "0" when the list is empty.
    std::string priceText;
    std::string picture;
};

class BuySpellTest : public DeployTest, public ::testing::WithParamInterface<SpellPurchase> {};

TEST_P(BuySpellTest, BuyingASpell) {
    const SpellPurchase& c = GetParam();
    auto table = BattleTable(kPairOfTwos, 9);
    table.m_seats[0].m_gems = c.gems;
    table.m_seats[0].m_spellPriceCSV = c.prices;
    Running(table);
    // Set after Running, so that the battle starts normally and only the purchase sees the
    // tutorial state.
    if (c.tutorial)
        game()->setGameState(ZolviGameState::GAMESTATE_TUTORIAL);
    SetButtonSprites();
    // Drops earlier calls, so the comparison covers the click alone.
    controller.calls.clear();
    kit.GetInput().Click(Find("GamePlayUI/BuySpell"));
    EXPECT_EQ(Own().totalGems, c.gemsAfter);
    EXPECT_EQ(controller.calls, c.sent);
    EXPECT_EQ(analytics.events, c.events);
    EXPECT_EQ(Text("BuySpell/SpellBuyDiamondCost"), c.priceText);
    EXPECT_EQ(ButtonPicture("GamePlayUI/BuySpell"), c.picture);
}

// With 30 gems the first spell costs 10 and leaves 20, which just meets the next price of 20, so
// the button stays allowed. With 25 the 15 left fall short and it turns restricted. An empty price
// list is not a free spell: nothing is charged or sent. In the tutorial the gems and the label
// change as usual, but no request or event goes out.
INSTANTIATE_TEST_SUITE_P(
    Prices, BuySpellTest,
    ::testing::Values(
        SpellPurchase{
            "affordable", "30", "10,20", false, 20, {"spell:10"}, {"spell:10"}, "20", "allowed"},
        SpellPurchase{"the next is not affordable",
                      "25",
                      "10,20",
                      false,
                      15,
                      {"spell:10"},
                      {"spell:10"},
                      "20",
                      "restricted"},
        // Nothing bought, the button keeps the face the screen showed at start.
        SpellPurchase{
            "too few gems", "5", "10,20", false, 5, {}, {}, "10", std::string(kBuyRefusedFace)},
        SpellPurchase{
            "price list exhausted", "30", "", false, 30, {}, {}, "0", std::string(kBuyAllowedFace)},
        SpellPurchase{
            "the tutorial sends nothing", "30", "10,20", true, 20, {}, {}, "20", "allowed"}),
    battletest::CaseName());

TEST_F(DeployTest, AnExhaustedSpellPriceShowsTheAllowedPictureAndNoHint) {
    auto table = BattleTable(kPairOfTwos, 9);
    table.m_seats[0].m_spellPriceCSV = "";
    Running(table);
    SetButtonSprites();
    // Asked for directly, because SetButtonSprites alone leaves the old face on the button.
    screen->checkBuySpellAvailable();
    EXPECT_EQ(ButtonPicture("GamePlayUI/BuySpell"), "allowed");
    // 330 frames of 33 ms are about 10.9 s, past the point where the hint would appear if a spell
    // could be bought.
    Frame(330);
    EXPECT_FALSE(Find("BuySpell/BuySpellParticle").ActiveSelf());
}

TEST_F(DeployTest, TheBuySpellHintBlinksEveryTenSecondsWhileASpellIsAffordable) {
    Running(BattleTable(kPairOfTwos, 9));
    auto& hint = *Find("BuySpell/BuySpellParticle").GetComponent<engine::ParticleEmitter>();
    // 300 frames of 33 ms come to 9.9 s, so the hint is still hidden here and appears within the
    // next three frames.
    Frame(300);  // ten seconds
    EXPECT_FALSE(hint.Object().ActiveSelf());
    Frame(3);
    EXPECT_TRUE(hint.Object().ActiveSelf());
    // Compared with its own earlier state, as the test does not fix whether the hint begins lit or
    // dark. The wait that follows must span one change only, since two would bring back the same
    // state.
    const bool first = hint.IsEmitting();
    Frame(304);  // ten seconds of 33 ms frames and one more
    EXPECT_NE(hint.IsEmitting(), first);
}

struct SlotPurchase {
    const char* name;
    bool tutorial;
    std::vector<std::string> sent;
    std::vector<std::string> events;
};

class BuySlotTest : public DeployTest, public ::testing::WithParamInterface<SlotPurchase> {};

// The table gives 50 gems and no open slot. The first slot costs 20, which leaves 30, and slots
// unlock one at a time from the left, so the second stays locked.
TEST_P(BuySlotTest, ABoughtSlotUnlocksAndTakesTheHandsCharacter) {
    const SlotPurchase& c = GetParam();
    auto table = BattleTable(kPairOfTwos, 9);
    table.m_seats[0].m_gems = "50";
    Running(table);
    if (c.tutorial)
        game()->setGameState(ZolviGameState::GAMESTATE_TUTORIAL);
    controller.calls.clear();
    auto& first = *Find("AddCharacterParent/SavedSlot0").GetComponent<AddCharacterItemUI>();
    auto& second = *Find("AddCharacterParent/SavedSlot1").GetComponent<AddCharacterItemUI>();
    ASSERT_TRUE(first.isLocked);

    kit.GetInput().Click(Find("GamePlayUI/BuySaveCharSlot"));
    EXPECT_EQ(Own().totalGems, 30);
    EXPECT_EQ(controller.calls, c.sent);
    EXPECT_EQ(analytics.events, c.events);
    EXPECT_FALSE(first.isLocked);
    EXPECT_TRUE(second.isLocked);
    EXPECT_EQ(Text("BuySaveCharSlot/SaveCharSlotCost"), "30");
}

// Unlike a spell, a slot bought in the tutorial is still sent and logged, so both cases expect the
// same calls.
INSTANTIATE_TEST_SUITE_P(
    Battles, BuySlotTest,
    ::testing::Values(SlotPurchase{"a battle", false, {"slot:20"}, {"slot:20"}},
                      SlotPurchase{"the tutorial", true, {"slot:20"}, {"slot:20"}}),
    battletest::CaseName());

// The event is logged before or regardless of the price check, so it appears even though 10 gems
// do not cover the 20 asked. Nothing is sent, charged or unlocked.
TEST_F(DeployTest, ASlotTooDearIsLoggedAsAskedForAndNotBought) {
    auto table = BattleTable(kPairOfTwos, 9);
    table.m_seats[0].m_gems = "10";
    Running(table);
    controller.calls.clear();
    kit.GetInput().Click(Find("GamePlayUI/BuySaveCharSlot"));
    EXPECT_EQ(analytics.events, std::vector<std::string>{"slot:20"});
    EXPECT_TRUE(controller.calls.empty());
    EXPECT_EQ(Own().totalGems, 10);
    EXPECT_TRUE(Find("AddCharacterParent/SavedSlot0").GetComponent<AddCharacterItemUI>()->isLocked);
}

TEST_F(DeployTest, ALockedSlotSaysWhatItCostsAndAnOpenOneSavesTheHand) {
    auto table = BattleTable(kPairOfTwos, 9);
    table.m_seats[0].m_saveCharSlotAvaialble = 1;
    Running(table);
    auto& open = Find("AddCharacterParent/SavedSlot0");
    auto& locked = Find("AddCharacterParent/SavedSlot1");
    kit.GetInput().Press(locked);
    EXPECT_THAT(screenShell.toasts, ElementsAre("Slot is locked. Buy slot by using 20 diamonds."));

    // Pressing an open slot with no hand saves nothing, yet it is logged, which is why "add"
    // appears twice in the events below.
    kit.GetInput().Press(open);
    EXPECT_THAT(controller.calls, IsEmpty()) << "no hand chosen";
    ChooseHand();
    kit.GetInput().Press(open);
    EXPECT_THAT(controller.calls, ElementsAre("save:2"));
    auto& slot = *open.GetComponent<AddCharacterItemUI>();
    EXPECT_EQ(slot.elementId, 2);
    EXPECT_EQ(Text("SavedSlot0/CharacterName"), "Guard");
    EXPECT_EQ(screen->getNumberOfSelectedCards(), 0);
    // Saving spends the cards just as a deploy does: the three slots refill from the waiting
    // cards.
    EXPECT_EQ(Row(), (std::vector<std::int32_t>{23, 24, 25, 20, 21, 22}));
    EXPECT_THAT(analytics.events, ElementsAre("addLocked", "add", "add"));

    // Dragged onto a lane, the saved character deploys and leaves the row.
    auto& input = kit.GetInput();
    input.Press(open);
    input.Drag(ScreenOf(2));
    EXPECT_THAT(Highlighted(), IsEmpty()) << "no lane lights under a saved character";
    input.EndDrag(ScreenOf(2));
    // The save is still in flight, so the deploy waits in the queue.
    const auto queued = game()->QueuedRequests();
    ASSERT_FALSE(queued.empty());
    EXPECT_EQ(queued.back().m_event, OutgoingNetworkEventForGame::SEND_PLAYER_SPAWN);
    // Marks the spawn as coming from a saved slot and not from a hand of cards.
    EXPECT_TRUE(std::get<PlayerSpawnInfo>(queued.back().m_data).isSavedCharacterSpawned);
    // The cards were spent when the character was saved, so deploying it leaves the row as it was.
    EXPECT_EQ(Row(), (std::vector<std::int32_t>{23, 24, 25, 20, 21, 22}));
}

// A face of one colour inside its rim (all that a server without art sends)
// shows nothing of what it stands for: a spell slot shows the spell's sign
// and a saved slot the unit's figure, under the sprite's name. A face that
// is a picture is shown, and a slot not bought shows a padlock.
TEST_F(DeployTest, AFaceOfOneColourGivesWayToTheSpellsSignAndTheUnitsFigure) {
    // Builds a 16 by 16 face: one fill colour with a grey rim one pixel wide, drawn along rows and
    // columns 0 and 15. The rim must not count as a picture by itself.
    const auto face = [](engine::Color inside, bool picture) {
        auto texture = std::make_shared<engine::Texture>(16, 16);
        texture->Fill(inside);
        for (int i = 0; i < 16; ++i) {
            for (int edge : {0, 15}) {
                texture->SetPixel(i, edge, {0.2f, 0.2f, 0.2f, 1});
                texture->SetPixel(edge, i, {0.2f, 0.2f, 0.2f, 1});
            }
        }
        // One white pixel inside the rim is enough to make the face a picture.
        if (picture)
            texture->SetPixel(8, 8, {1, 1, 1, 1});
        return texture;
    };
    const auto flat = face({0.6f, 0.4f, 0.3f, 1}, false);
    const auto drawn = face({0.3f, 0.4f, 0.6f, 1}, true);
    auto& resources = kit.GetEngine().GetResources();
    // Both faces are registered before the battle starts, under the names that the spell and
    // character 2 use. Freeze gets the flat face and Guard the drawn one.
    resources.AddSprite("CharacterSprites/character/Freeze",
                        engine::Sprite::Create(flat, {0, 0, 16, 16}, {0.5f, 0.5f}, "Freeze"));
    resources.AddSprite("CharacterSprites/character/Guard",
                        engine::Sprite::Create(drawn, {0, 0, 16, 16}, {0.5f, 0.5f}, "Guard"));
    auto table = BattleTable(kPairOfTwos, 9);
    table.m_seats[0].m_saveCharSlotAvaialble = 1;
    Running(table);

    screen->AddSpell(static_cast<std::int32_t>(SpellType::FREEZE));
    const auto& freeze = *Find("SpellParent/SpellSlot0").GetComponent<SpellitemUI>();
    // The replacement sprite keeps the spell's name but has no texture; the picture to draw is
    // described by standIn instead.
    const engine::Sprite* sign = freeze.spellImage->ShownSprite();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->name, "Freeze");
    EXPECT_EQ(sign->texture, nullptr) << "the flat face is drawn";
    EXPECT_EQ(freeze.spellImage->standIn,
              engine::StandIn::Of(engine::StandIn::Kind::Spell, "Freeze",
                                  static_cast<int>(SpellType::FREEZE)));
    EXPECT_EQ(freeze.dummySprite->standIn, freeze.spellImage->standIn) << "the dragged copy";

    auto& open = *Find("AddCharacterParent/SavedSlot0").GetComponent<AddCharacterItemUI>();
    const auto& locked = *Find("AddCharacterParent/SavedSlot1").GetComponent<AddCharacterItemUI>();
    // One slot is open from the start, so the two unfilled slots must differ: one empty, one
    // locked.
    EXPECT_EQ(open.characterImage->standIn.kind, engine::StandIn::Kind::EmptySlot);
    EXPECT_EQ(locked.characterImage->standIn.kind, engine::StandIn::Kind::LockedSlot);
    ChooseHand();
    kit.GetInput().Press(open.Object());
    ASSERT_EQ(open.elementId, 2);
    ASSERT_NE(open.characterImage->ShownSprite(), nullptr);
    EXPECT_EQ(open.characterImage->ShownSprite()->texture, drawn) << "a picture is shown";
    EXPECT_EQ(open.characterImage->standIn,
              engine::StandIn::Of(engine::StandIn::Kind::Unit, "Guard", 2));
    // Once its character is used, the slot returns to the open, empty state and its label asks for
    // a save again; it does not lock.
    open.characterUtilized();
    EXPECT_EQ(open.characterImage->standIn.kind, engine::StandIn::Kind::EmptySlot);
    EXPECT_EQ(Text("SavedSlot0/CharacterName"), "save");
}

}  // namespace
}  // namespace mavrel::screentest
