/*
 * Drives two deck tutorials, the change tour and the upgrade tour, over a small lobby and checks
 * which overlay every step leaves up. A test builds a tour from the links, calls Initialize with a
 * card id, activates the tour's object and steps the kit, after which the opening message is up.
 * Presses on the hints, or direct calls of the tour's handlers, then move it on, and Shown turns
 * what is visible into one string to compare. Analytics calls land in a recorder behind a seam, so
 * the order of the logged events can be checked too.
 */
#include "DeckFixture.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "ui/lobby/CardCollection.h"
#include "ui/lobby/CardDeckDetail.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/CharacterdetailUi.h"
#include "ui/lobby/DeckTutorialController.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mavrel::deck_testing {
namespace {

// Records one short word per call in call order, so a whole tour can be compared with a single
// list.
class TourAnalytics : public Analytics {
public:
    void LogOnDeckLaunch() override { events.push_back("launch"); }
    void LogOkMsz() override { events.push_back("ok"); }
    void LogOnDeckClick() override { events.push_back("deck"); }
    void LogTailBtnClick() override { events.push_back("hand"); }
    void LogChangeBtnClick() override { events.push_back("change"); }
    void LogMakeDefaultCard() override { events.push_back("default"); }
    void LogContinuePlayingMsz() override { events.push_back("continue"); }
    void LogTutorialDeckFinish() override { events.push_back("finish"); }
    std::vector<std::string> events;
};

// The lobby's tab bar along the bottom of the 1080 x 1920 design.
constexpr float kTabBarHeight = 64;

// Shown puts "continue:" in front of this text when the tour stands at its closing message.
const std::string kContinue =
    "Congratulations, You just made your first <color=magenta>DECK EDIT</color>. Now your Deck "
    "is stronger than previous one. Keep managing your Deck to make your each card combinations "
    "the <color=magenta>STRONGEST</color> and win many more battles";

class DeckTutorialTest : public DeckFixture {
protected:
    DeckTutorialTest() {
        // The fourth value marks the default card of a hand: the pure sequence popup opens on card
        // 2 and the high card popup on card 4. Cards 3 and 5 lack it and are the ones the tours
        // are started for. Card 9 belongs to no hand and serves the test of that case.
        for (const TestCard& c : std::vector<TestCard>{{1, HandType::Trail, 6, true},
                                                       {2, HandType::PureSequence, 5, true},
                                                       {3, HandType::PureSequence, 4},
                                                       {4, HandType::HighCard, 1, true},
                                                       {5, HandType::HighCard, 1},
                                                       {9, HandType::Nothing, 0}})
            Add(c);
        links.deckBtn = &kit.Make("DeckBtn", lobby);
        // Away from the origin, so a hint left at the origin would not pass for one placed on the
        // button.
        links.deckBtn->GetTransform().localPosition = {300, -500, 0};
        links.deckBtnToggle = &links.deckBtn->AddComponent<engine::Toggle>();
        links.deckPanel = &kit.Make("DeckPanel", lobby);
        // Hidden at first, so that finding it active later proves the tour opened it.
        links.deckPanel->SetActive(false);
        links.deckScreen = &BuildCardDeckPanel(*links.deckPanel);
        links.host = host;
        links.deckScreen->defaultTiles[1]->Object().GetTransform().localPosition = {120, 40, 0};
    }

    // What the tour shows: the message with its button, or the one hint up.
    std::string Shown(DeckTutorialBase& tour) {
        // The message takes precedence: while it is up, hints are not looked at. The prefix is
        // decided by okBtn alone, "ok:" when it is active and "continue:" otherwise.
        if (tour.sadhuMessageParent->ActiveSelf())
            return std::string(tour.okBtn->ActiveSelf() ? "ok:" : "continue:") +
                   tour.SadhuMessageText->text;
        // Names are joined with no separator, so two hints up at once would read
        // "DeckClickHintTrailBtnClickHint" and fail the comparison. An empty result means that no
        // overlay is up.
        std::string hints;
        for (engine::GameObject* child : tour.Object().Children()) {
            if (child->ActiveSelf())
                hints += child->Name();
        }
        return hints;
    }

    // Raises the click event on the hint itself, without a hit test, so it does not matter what is
    // drawn over the hint.
    static void Press(const engine::Ref<engine::GameObject>& hint) {
        hint->GetComponent<engine::Button>()->onClick.Raise();
    }

    TourAnalytics analytics;
    // Declared after the recorder it refers to, so it is destroyed before it.
    ScopedSeam<Analytics> seam{analytics};
    DeckTutorialLinks links;
};

// Card 3 is a pure sequence card while card 2 is that hand's default, so the tour has a default to
// change.
TEST_F(DeckTutorialTest, TheChangeTourRunsFromTheMessageToTheNewDefault) {
    auto& tour = BuildDeckTutorial(*lobby, links);
    tour.Initialize(3);
    tour.Object().SetActive(true);
    kit.Step();
    EXPECT_TRUE(links.deckPanel->ActiveSelf());
    EXPECT_EQ(Shown(tour),
              "ok:Congratulations, You just unlocked <color=magenta>NEW CHARACTER</color>. Lets "
              "<color=magenta>CHANGE</color> your default <color=magenta>PURE SEQUENCE</color> "
              "character with your New Character.");
    // The message stands in the screen above the tab bar, which it points
    // the player to.
    {
        // The painter has the size of the design, so rectangles come out in design units and the
        // message must end at or above 1920 - 64 = 1856.
        engine::RecordingPainter painter{1080, 1920};
        engine::Renderer renderer{kit.engine};
        renderer.Draw(painter);
        const auto box = renderer.ScreenRectOf(*tour.sadhuMessageParent);
        ASSERT_TRUE(box.has_value());
        EXPECT_GE(box->y, 0);
        EXPECT_LE(box->y + box->height, 1920 - kTabBarHeight);
    }

    tour.OnOkBtnClicked();
    EXPECT_EQ(Shown(tour), "DeckClickHint");
    // World positions are compared because the hint and the button hang under different parents.
    EXPECT_EQ(tour.deckClickParentObj->GetTransform().WorldPosition(),
              links.deckBtn->GetTransform().WorldPosition());

    // One press on the hint does two things: it switches the deck button's toggle on and moves the
    // tour along.
    Press(tour.deckClickParentObj);
    EXPECT_TRUE(links.deckBtnToggle->IsOn());
    EXPECT_EQ(Shown(tour), "TrailBtnClickHint");
    EXPECT_EQ(tour.trailBtnClickText->text,
              "Click <color=magenta>PURE SEQUENCE</color> button to <color=magenta>CHANGE</color> "
              "your <color=magenta>DEFAULT</color> Card.");
    EXPECT_EQ(tour.trailBtnClickParent->GetTransform().WorldPosition(),
              tour.handButtons[1]->GetTransform().WorldPosition());

    Press(tour.trailBtnClickParent);
    kit.Step();
    CardDeckDetail& popup = *host->cardDeckDetail;
    ASSERT_TRUE(popup.Object().ActiveInHierarchy());
    // The popup opens on the hand's current default, card 2, not on card 3 that the tour was
    // started for.
    EXPECT_EQ(popup.Id, 2);
    EXPECT_EQ(Shown(tour), "ChangeBtnClickHint");

    Press(tour.changeBtnClickParent);
    EXPECT_TRUE(popup.IsChangeCharacterToDefalutInProgress());
    EXPECT_EQ(Shown(tour), "MakeDefaultCardHint");

    // The tour moves on here without a press on its hint: clicking the tile makes card 3 the
    // default, and that change is what advances it.
    popup.cardCollection->ShownTiles().at(0)->onClickCard();
    EXPECT_TRUE(catalogue->GetCharacterState(3));
    EXPECT_EQ(Shown(tour), "continue:" + kContinue);

    tour.OnContinuePlayingBtnClicked();
    EXPECT_FALSE(tour.Object().ActiveSelf());
    // Comparing the whole list also catches an event that is logged twice or out of turn.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"launch", "ok", "deck", "hand", "change",
                                                          "default", "continue", "finish"}));
}

// Card 5 is a high card whose hand has card 4 as default. The tour closes on the upgrade click, so
// its log stops at "change", with no "continue" or "finish".
TEST_F(DeckTutorialTest, TheUpgradeTourEndsAtTheUpgradeButtonWithoutItsClosingMessage) {
    auto& tour = BuildDeckUpgradeTutorial(*lobby, links);
    tour.Initialize(5);
    tour.Object().SetActive(true);
    kit.Step();
    EXPECT_EQ(Shown(tour),
              "ok:Congratulations, You just open <color=magenta>FIRST CHEST</color>. Lets "
              "<color=magenta>UPGRADE</color> your <color=magenta>HIGH CARD</color> Character.");
    tour.OnOkBtnClicked();
    EXPECT_EQ(Shown(tour), "DeckClickHint");
    tour.onDeckBtnClicked();
    EXPECT_EQ(Shown(tour), "TrailBtnClickHint");
    EXPECT_EQ(tour.trailBtnClickText->text,
              "Click <color=magenta>HIGH CARD</color> button to <color=magenta>UPGRADE</color> "
              "your <color=magenta>FIRST</color> Card.");
    kit.Step();
    const auto button = tour.handButtons[5]->GetTransform().WorldPosition();
    // This tour's hint stands 25 units to the left of the hand's button, while the change tour
    // puts its hint exactly on it.
    EXPECT_FLOAT_EQ(tour.trailBtnClickParent->GetTransform().WorldPosition().x, button.x - 25);
    tour.onTrailBtnClicked();
    kit.Step();
    EXPECT_EQ(host->cardDeckDetail->Id, 4);
    EXPECT_EQ(Shown(tour), "InfoBtnClickHint");
    Press(tour.infoBtnClickParent);
    kit.Step();
    EXPECT_TRUE(host->characterDetailUiScript->Object().ActiveInHierarchy());
    EXPECT_EQ(Shown(tour), "UpgradeCardHint");
    tour.OnUpgradeBtnClicked();
    EXPECT_FALSE(tour.Object().ActiveSelf());
    EXPECT_EQ(analytics.events,
              (std::vector<std::string>{"launch", "ok", "deck", "hand", "change"}));
}

TEST_F(DeckTutorialTest, ACardWithoutAHandLeavesTheHintAndOpensNoPopup) {
    auto& tour = BuildDeckTutorial(*lobby, links);
    tour.Initialize(9);
    tour.Object().SetActive(true);
    kit.Step();
    EXPECT_NE(tour.okMessageStr.find("<color=magenta>NOTHING</color>"), std::string::npos);
    // A marker position, set before the steps that would place the hint. Finding it unchanged
    // shows that the tour moved the hint to no button.
    tour.trailBtnClickParent->GetTransform().localPosition = {7, 8, 0};
    tour.OnOkBtnClicked();
    tour.onDeckBtnClicked();
    kit.Step();
    EXPECT_EQ(tour.trailBtnClickParent->GetTransform().localPosition, (engine::Vector3{7, 8, 0}));
    tour.onTrailBtnClicked();
    kit.Step();
    EXPECT_FALSE(host->IsAnyPopUpActive());
    // The tour still goes on to its next hint, although no popup opened for that hint to point
    // into.
    EXPECT_EQ(Shown(tour), "ChangeBtnClickHint");
}

TEST_F(DeckTutorialTest, ADefaultChangeAnywhereAdvancesTheTourByOneStep) {
    auto& tour = BuildDeckTutorial(*lobby, links);
    tour.Initialize(3);
    tour.Object().SetActive(true);
    kit.Step();
    // Card 5 is a high card and the tour is about card 3, so this shows that a default change
    // counts as a step whichever card it names.
    catalogue->FireOnChangeDefaultCard(5);
    EXPECT_EQ(Shown(tour), "DeckClickHint");
    catalogue->FireOnChangeDefaultCard(5);
    EXPECT_EQ(Shown(tour), "TrailBtnClickHint");
    // An inactive tour does not move.
    tour.Object().SetActive(false);
    // Fired while the tour is off. The same hint after reactivation shows that neither the event
    // nor the reactivation moved it.
    catalogue->FireOnChangeDefaultCard(5);
    tour.Object().SetActive(true);
    EXPECT_EQ(Shown(tour), "TrailBtnClickHint");
}

TEST_F(DeckTutorialTest, ASecondActivationShowsOnlyTheLastOverlay) {
    auto& tour = BuildDeckTutorial(*lobby, links);
    tour.Initialize(3);
    tour.Object().SetActive(true);
    kit.Step();
    // The OK handler advances from whatever step the tour is on, so five calls run through the
    // deck, hand, change and make-default hints to the closing message.
    for (int i = 0; i < 5; ++i)
        tour.OnOkBtnClicked();
    ASSERT_EQ(Shown(tour), "continue:" + kContinue);
    tour.OnContinuePlayingBtnClicked();

    tour.Initialize(5);
    tour.Object().SetActive(true);
    kit.Step();
    // Initialize with another card does not rewind the tour: it is still on its last step, and the
    // message says nothing of card 5.
    EXPECT_EQ(Shown(tour), "continue:" + kContinue);
    tour.OnOkBtnClicked();
    // One more advance goes past the last overlay and leaves nothing up.
    EXPECT_EQ(Shown(tour), "");
    // Two activations, one launch event.
    EXPECT_EQ(std::count(analytics.events.begin(), analytics.events.end(), "launch"), 1);
}

}  // namespace
}  // namespace mavrel::deck_testing
