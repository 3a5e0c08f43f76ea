/*
 * Checks how the battle screen shows a result, the spells in play and the quick chat. The result
 * and lane tests are driven by case structs holding both the input and the expected scene: the
 * body builds the input, makes one call on the screen, then compares objects found by path. The
 * result test also paints the whole scene into a recording painter and looks for the outcome's
 * emblem in it. The chat tests instead depend on time and order, since the list is polled while
 * the kit steps, and use counts go to settings installed globally for one test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BattleScreenFixture.h"
#include "core/AppSettings.h"
#include "device/MemoryKeyValueStore.h"
#include "device/ProtectedKeyStore.h"
#include "engine/paint/PlaceholderName.h"
#include "engine/paint/Placeholders.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "testkit/TempDir.h"
#include "ui/battle/PdmUIScript.h"
#include "ui/battle/SpellActivatedParent.h"

#include <algorithm>
#include <cmath>

namespace mavrel::screentest {
namespace {

using ::testing::ElementsAre;

ZolviGamePlayerStruct Entry(const std::string& player, std::int32_t wins,
                            std::vector<cardInfoStruct> used = {}) {
    ZolviGamePlayerStruct e;
    e.m_playerId = player;
    e.winCount = wins;
    e.cardUsedInfo = std::move(used);
    return e;
}

// The fields from draw to chest go into the result; those from chips on are what the scene must
// show for it.
struct ResultCase {
    const char* name;
    const char* draw;
    const char* winner;
    const char* amount;
    bool chest;
    // The amount's text with its sign added: 25 becomes +25, while -10 and 0 stay as they are.
    std::string chips;
    engine::Color chipsColour;
    bool chestShown;
    // Local x of ChipsParent: 30 where the chest is shown, -30 where it is not.
    float x;
    bool particle;
    const char* shown;  // Winner, Loser or Draw
};

class ResultTest : public BattleScreenTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(ResultTest, TheResultScreenShowsTheOutcome) {
    const ResultCase& c = GetParam();
    Running(BattleTable({1, 2, 3, 4, 5, 6}, 6));
    ZolviGameResultStruct result;
    result.draw = c.draw;
    result.m_winnerPlayerId = c.winner;
    result.m_winAmount = c.amount;
    // The loss case also carries a chest and expects it hidden, so having a chest is not enough to
    // show one.
    if (c.chest) {
        ChestSlot chest;
        chest.chestID = "2";
        result.m_winChestDetails = chest;
    }
    result.m_players = {Entry(kMe, 2, {{"Pair", 3}, {"High Card", 1}}),
                        Entry(kOpp, 1, {{"Pair", 2}})};
    // Each case passes 2 and 1, the loss and the draw too. The outcome therefore has to come from
    // the result's draw and winner fields, not from comparing scores.
    screen->showResultUI(result, 2, 1);

    EXPECT_EQ(manager->gameState(), GameState::RESULT);
    EXPECT_TRUE(Find("ResultDialog").ActiveSelf());
    EXPECT_FALSE(Find("GameStartingPanel").ActiveSelf());
    // Exactly one outcome shows, in the game's words.
    const std::pair<const char*, const char*> outcomes[] = {
        {"Winner", "Victory"}, {"Loser", "Defeat"}, {"Draw", "Draw"}};
    for (const auto& [outcome, words] : outcomes) {
        auto& object = Find(std::string("ResultDialog/") + outcome);
        EXPECT_EQ(object.ActiveSelf(), std::string(outcome) == c.shown) << outcome;
        EXPECT_EQ(object.FindChild("Text")->GetComponent<engine::Label>()->text, words);
    }
    auto& chips = *Find("ChipsParent/ChipsWon").GetComponent<engine::Label>();
    EXPECT_EQ(chips.text, c.chips);
    if (*c.amount != '\0') {
        EXPECT_EQ(chips.color, c.chipsColour);
    }
    EXPECT_EQ(Find("ChipsParent/ChestImage").ActiveSelf(), c.chestShown);
    EXPECT_FLOAT_EQ(Find("ResultDialog/ChipsParent").GetTransform().localPosition.x, c.x);
    EXPECT_EQ(Find("ResultDialog/WinParticle/Burst").ActiveSelf(), c.particle);
    auto& score = *Find("ResultDialog/FinalScore").GetComponent<engine::Label>();
    EXPECT_EQ(score.text, "2-1");
    const engine::Color expected = std::string(c.shown) == "Draw"     ? screen->grayColor
                                   : std::string(c.shown) == "Winner" ? screen->blueColor
                                                                      : screen->redColor;
    EXPECT_EQ(score.color, expected);
    EXPECT_EQ(Find("ResultDialog/BottomGlow").GetComponent<engine::Image>()->color, expected);

    // The outcome's picture, with no file of its own, is drawn as the
    // outcome's emblem in the outcome's colour: its shapes, in order, not a
    // plain fill.
    const int outcome = std::string(c.shown) == "Draw"     ? engine::StandIn::kDrawn
                        : std::string(c.shown) == "Winner" ? engine::StandIn::kWon
                                                           : engine::StandIn::kLost;
    engine::Renderer renderer(kit.GetEngine());
    engine::RecordingPainter frame(1080, 1920);
    renderer.Draw(frame);
    // The emblem is repainted into this exact rectangle, so the test stops here if the glow was
    // not drawn.
    const auto glow = renderer.ScreenRectOf(Find("ResultDialog/OuterGlow"));
    ASSERT_TRUE(glow.has_value());
    // A separate painter draws the emblem alone. Its list of calls is the pattern to look for in
    // the full frame.
    engine::RecordingPainter emblem;
    engine::PaintPlaceholderShapes(
        emblem, engine::ResolvePicture(engine::StandIn::Emblem(outcome), "", false, ""), *glow,
        expected);
    // std::search finds an empty pattern anywhere, and a single fill could match by chance; more
    // than three calls rule both out.
    ASSERT_GT(emblem.Calls().size(), 3u);
    // Two calls match when their kinds are equal and their position, width and red, green and blue
    // differ by less than 0.01. Height and alpha are not compared.
    const auto alike = [](const engine::RecordingPainter::Call& a,
                          const engine::RecordingPainter::Call& b) {
        const auto near = [](float x, float y) { return std::abs(x - y) < 0.01f; };
        return a.kind == b.kind && near(a.rect.x, b.rect.x) && near(a.rect.y, b.rect.y) &&
               near(a.rect.width, b.rect.width) && near(a.color.r, b.color.r) &&
               near(a.color.g, b.color.g) && near(a.color.b, b.color.b);
    };
    // The emblem's calls have to appear as one unbroken run, so anything painted between its
    // shapes fails the check.
    const bool drawn =
        std::search(frame.Calls().begin(), frame.Calls().end(), emblem.Calls().begin(),
                    emblem.Calls().end(), alike) != frame.Calls().end();
    EXPECT_TRUE(drawn) << "the " << c.shown << " emblem is drawn";

    // The HUD goes; its score panel stays on top of the canvas.
    EXPECT_FALSE(Find("HudParent").ActiveSelf());
    auto& panel = Find("ScorePanel");
    // As a sibling of HudParent, not a child, the panel is not switched off with the HUD. Indices
    // start at 0, so ChildCount minus 1 is the last place.
    EXPECT_EQ(panel.Parent(), Find("HudParent").Parent());
    EXPECT_EQ(panel.SiblingIndex(), int(panel.Parent()->ChildCount()) - 1);

    // Rows with both players' counts; the rest hidden.
    auto& rows = Find("ResultDialog/ResultCardInfoParent");
    EXPECT_TRUE(rows.Child(0)->ActiveSelf());
    EXPECT_EQ(rows.Child(0)->FindChild("HandName")->GetComponent<engine::Label>()->text, "Pair");
    EXPECT_EQ(rows.Child(0)->FindChild("UsedCountMy")->GetComponent<engine::Label>()->text, "3");
    EXPECT_EQ(rows.Child(0)->FindChild("UsedCountOpp")->GetComponent<engine::Label>()->text, "2");
    EXPECT_TRUE(rows.Child(1)->ActiveSelf());
    EXPECT_EQ(rows.Child(1)->FindChild("UsedCountOpp")->GetComponent<engine::Label>()->text, "0")
        << "a shorter opponent list";
    EXPECT_FALSE(rows.Child(2)->ActiveSelf());
}

const engine::Color kGreen{0, 1, 0, 1};
const engine::Color kRed{1, 0, 0, 1};

// The two wins differ only in the chest: with it the chest image shows and the chips stand at 30,
// without it they stand at -30. The particle burst is expected for wins alone.
INSTANTIATE_TEST_SUITE_P(Outcomes, ResultTest,
                         ::testing::Values(ResultCase{"a win with a chest", "", kMe, "25", true,
                                                      "+25", kGreen, true, 30, true, "Winner"},
                                           ResultCase{"a win without a chest", "", kMe, "25", false,
                                                      "+25", kGreen, false, -30, true, "Winner"},
                                           ResultCase{"a loss", "", kOpp, "-10", true, "-10", kRed,
                                                      false, -30, false, "Loser"},
                                           ResultCase{"a draw", "yes", "", "0", false, "0", kGreen,
                                                      false, -30, false, "Draw"}),
                         battletest::CaseName());

TEST_F(BattleScreenTest, TheGameOverTextShowsWhenTheBattleEndsAndGoesWhenItRunsAgain) {
    Running(BattleTable({1, 2, 3, 4, 5, 6}, 6));
    auto& text = Find("GameOverText");
    EXPECT_FALSE(text.ActiveInHierarchy());
    // The state is changed directly on the manager, without showResultUI, so the text has to
    // follow the state alone.
    manager->changeState(GameState::RESULT);
    EXPECT_TRUE(text.ActiveInHierarchy());
    EXPECT_EQ(text.GetComponent<engine::Label>()->text, "Game Over");
    // A late echo that undoes the end runs the battle on.
    manager->changeState(GameState::RUNNING);
    EXPECT_FALSE(text.ActiveInHierarchy());
}

TEST_F(BattleScreenTest, ATournamentResultHidesRematchAndChat) {
    const float row = Find("ResultDialog/HomeBtn").GetTransform().localPosition.y;
    screen->updateRematchBtn();
    EXPECT_FALSE(Find("ResultDialog/RematchBtn").ActiveSelf());
    EXPECT_FALSE(Find("ResultDialog/ChatButton").ActiveSelf());
    // Home moves to the middle of its row.
    EXPECT_FLOAT_EQ(Find("ResultDialog/HomeBtn").GetTransform().localPosition.x, 0);
    EXPECT_FLOAT_EQ(Find("ResultDialog/HomeBtn").GetTransform().localPosition.y, row);
}

struct IndicatorCase {
    const char* name;
    std::int32_t angle;
    std::int32_t lane;
    bool mine;
    const char* indicator;
};

class IndicatorTest : public BattleScreenTest,
                      public ::testing::WithParamInterface<IndicatorCase> {};

TEST_P(IndicatorTest, ASpellShowsInItsLanesIndicator) {
    const IndicatorCase& c = GetParam();
    Running(BattleTable({1, 2, 3}, 3));
    // Set before the spell is activated, since the angle decides which side a lane appears on.
    game()->cameraAngle = c.angle;
    screen->spellActivateUI("Freeze", 10, 12, c.lane, "1001", c.mine);
    auto* parent = screen->spellActivateParentScript.Get();
    std::vector<std::string> shown;
    for (auto* indicator : parent->Object().GetComponentsInChildren<SpellActivateUI>(true)) {
        if (!indicator->Object().ActiveSelf())
            continue;
        shown.push_back(indicator->Object().Name());
        // Without a picture of its own the spell's sign stands in.
        EXPECT_EQ(indicator->spellImage->standIn.kind, engine::StandIn::Kind::Spell);
    }
    EXPECT_THAT(shown, ElementsAre(c.indicator));
}

// At angle 0 lane 1 is on the right and lane 3 on the left; at 180 the two swap and lane 2 stays
// in the centre. The opponent's indicators turn the same way: lane 1 is OpponentRight0 at 0 and
// OpponentLeft0 at 180.
INSTANTIATE_TEST_SUITE_P(
    Lanes, IndicatorTest,
    ::testing::Values(IndicatorCase{"mine in lane one", 0, 1, true, "Right0"},
                      IndicatorCase{"mine in lane two", 0, 2, true, "Center0"},
                      IndicatorCase{"mine in lane three", 0, 3, true, "Left0"},
                      IndicatorCase{"turned camera lane one", 180, 1, true, "Left0"},
                      IndicatorCase{"turned camera lane three", 180, 3, true, "Right0"},
                      IndicatorCase{"turned camera lane two", 180, 2, true, "Center0"},
                      IndicatorCase{"theirs turned lane one", 180, 1, false, "OpponentLeft0"},
                      IndicatorCase{"theirs in lane one", 0, 1, false, "OpponentRight0"}),
    battletest::CaseName());

TEST_F(BattleScreenTest, IndicatorsTakeSpellsUntilFullAndLeaveByCardId) {
    Running(BattleTable({1, 2, 3}, 3));
    // The centre lane has two indicators on my side. Both take card 1001, so an id can be held
    // twice, and the spell of 1003 finds no place.
    screen->spellActivateUI("Freeze", 10, 12, 2, "1001", true);
    screen->spellActivateUI("Freeze", 11, 13, 2, "1001", true);
    screen->spellActivateUI("Freeze", 12, 14, 2, "1003", true);  // no indicator left
    auto& first = *Find("Center/Center0").GetComponent<SpellActivateUI>();
    auto& second = *Find("Center/Center1").GetComponent<SpellActivateUI>();
    EXPECT_EQ(first.cardId, "1001");
    EXPECT_EQ(second.cardId, "1001");
    EXPECT_EQ(first.spellImage->ShownSprite()->name, "Freeze");

    // The timer goes to the first of my indicators with this id; the second keeps its full 1.0.
    screen->updateDeployTimer(0.25f, "1001");
    EXPECT_FLOAT_EQ(first.timerImage->FillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(second.timerImage->FillAmount(), 1.0f) << "only the first";
    screen->spellActivateUI("Freeze", 10, 12, 2, "2001", false);
    screen->updateDeployTimer(0.5f, "2001");
    EXPECT_FLOAT_EQ(Find("OpponentCenter/OpponentCenter0")
                        .GetComponent<SpellActivateUI>()
                        ->timerImage->FillAmount(),
                    1.0f)
        << "an opponent's spell keeps its timer";

    // Unlike the timer, removal reaches both indicators holding the id, so the two centre ones
    // come free together.
    screen->spellDestroyed("1001");
    EXPECT_TRUE(first.isSlotEmpty);
    EXPECT_TRUE(second.isSlotEmpty);
    EXPECT_FALSE(first.Object().ActiveSelf());
    screen->spellDestroyed("");
    EXPECT_FALSE(
        Find("OpponentCenter/OpponentCenter0").GetComponent<SpellActivateUI>()->isSlotEmpty);
}

// Settings over a memory store, for the quick chat's use counts.
struct InstalledSettings {
    // The body runs after the members are built, and the destructor's body before they are
    // destroyed, so the settings are installed only while the store and keys exist.
    InstalledSettings() { AppSettings::Install(store, keys, "1.0"); }
    ~InstalledSettings() { AppSettings::Reset(); }
    // Members are built in the order they are declared: folder has to come before keys, which is
    // given its path.
    testkit::ScopedDataFolder folder;
    ProtectedKeyStore keys{folder.path()};
    MemoryKeyValueStore store;
};

TEST_F(BattleScreenTest, QuickChatListsTheMostUsedWordedFirstAndSendsToTheOpponent) {
    InstalledSettings settings;
    // The server's entry without words is left out.
    chat.list = {
        {"a", "A", 3}, {"b", "B", 0}, {"c", "C", 5}, {"e", "pdmMsg5", 9, false}, {"d", "D", 0}};
    chat.hasList = true;
    // The list is polled once a second, so 1100 ms covers one poll. hasList has to be set before
    // this.
    kit.StepFor(1100);
    Running(BattleTable({1, 2, 3}, 3));
    auto& grid = Find("ChatHolder/ParentGrid");
    std::vector<std::string> order;
    for (auto* entry : grid.Children())
        order.push_back(entry->GetComponent<PdmElement>()->messageText->text);
    // Counts of 5 and 3 put C and A first; B and D, both at 0, keep their order in the list. The
    // wordless entry is absent in spite of its 9.
    EXPECT_THAT(order, ElementsAre("C", "A", "B", "D"));
    EXPECT_TRUE(grid.ActiveSelf());

    Find("QuickChat/ChatHolder").SetActive(true);  // the player opens the list
    kit.GetInput().Click(*grid.Child(1));
    EXPECT_THAT(chat.sent, ElementsAre(std::string(kOpp) + "|A"));
    // The second click brings the stored count for a to 2. It counts these clicks alone and does
    // not start from the list's 3.
    kit.GetInput().Click(*grid.Child(1));
    EXPECT_EQ(AppSettings::Instance().GetCurrentfrequency("a"), 2) << "for the next login's order";
    EXPECT_EQ(grid.Child(1)->GetComponent<PdmElement>()->Id, "a") << "this battle's order stays";
    auto& mine = Find("QuickChat/MyChat");
    auto& theirs = Find("QuickChat/OpponentChat");
    EXPECT_TRUE(mine.ActiveSelf());
    EXPECT_EQ(mine.GetComponentInChildren<engine::Label>(true)->text, "A");

    screen->onChatReceived(Jid(std::string(kOpp) + "/x"), "hello");
    EXPECT_TRUE(theirs.ActiveSelf());
    EXPECT_EQ(theirs.GetComponentInChildren<engine::Label>(true)->text, "hello");
    EXPECT_EQ(mine.GetComponentInChildren<engine::Label>(true)->text, "A") << "untouched";

    kit.StepFor(3500);
    EXPECT_FALSE(mine.ActiveSelf()) << "bubbles fade out by themselves";
    EXPECT_FALSE(theirs.ActiveSelf());
}

TEST_F(BattleScreenTest, QuickChatWaitsForTheListEverySecond) {
    auto& grid = Find("ChatHolder/ParentGrid");
    // At least one poll passes without a list and must leave the grid empty and hidden; polling
    // has to go on for the next step to fill it.
    kit.StepFor(1500);
    EXPECT_EQ(grid.ChildCount(), 0u);
    EXPECT_FALSE(grid.ActiveSelf());
    chat.hasList = true;
    chat.list = {{"a", "A", 0}};
    kit.StepFor(1100);
    EXPECT_EQ(grid.ChildCount(), 1u);
    EXPECT_TRUE(grid.ActiveSelf());
}

}  // namespace
}  // namespace mavrel::screentest
