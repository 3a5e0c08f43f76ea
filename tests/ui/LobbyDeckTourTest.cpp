// The deck tours in the program's lobby: the lobby scene places them, the
// shell holds them for the chest reveal, and a started tour is drawn over
// the menu and taken through by taps where it was drawn.
#include "ProgramLobby.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "match/tutorial/Tutorial.h"
#include "testkit/FrameSteps.h"
#include "ui/lobby/DeckTutorialController.h"
#include "ui/meta/ChestTutorial.h"

#include <gtest/gtest.h>

#include <string>

namespace mavrel {
namespace {

class LobbyDeckTourTest : public ::testing::Test, protected testkit::ProgramLobby {
protected:
    // A frame drawn, then a tap where `object` was drawn on whatever is
    // drawn on top there, as the window hands a click to the engine.
    void Tap(engine::GameObject& object) {
        renderer.Draw(painter);
        const auto drawn = renderer.ScreenRectOf(object);
        ASSERT_TRUE(drawn.has_value()) << object.Name() << " was not drawn";
        const engine::Vector2 at = drawn->Centre();
        engine::GameObject* hit = renderer.HitTest(at);
        ASSERT_EQ(hit, &object) << "on top at " << object.Name() << ": "
                                << (hit != nullptr ? hit->Name() : "nothing");
        engine.GetInput().Press(*hit, at);
        engine.GetInput().Release(hit, at);
        engine.Step(1.0 / 30);
    }

    // Frames as the window runs them: each drawn, so what follows a drawn
    // control (a hint) sees where it stands.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            renderer.Draw(painter);
            engine.Step(1.0 / 30);
        }
    }

    engine::Renderer renderer{engine};
    engine::RecordingPainter painter{1080, 1920};
};

TEST_F(LobbyDeckTourTest, TheLobbyPlacesBothToursAndTheChangeTourRunsByTaps) {
    AppSettings::Instance().AddOrUpdateValue(Tutorial::showTutorialPlayerPref, 1);
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); })) << Stalled();
    auto* shell = MainApplication::mApp;
    ASSERT_NE(shell, nullptr);
    engine::GameObject* change = shell->deckTutController.Get();
    engine::GameObject* upgrade = shell->deckCharUpgradeTutController.Get();
    ASSERT_NE(change, nullptr);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_NE(upgrade->GetComponent<DeckCharUpgradeTutorialController>(), nullptr);
    EXPECT_FALSE(change->ActiveSelf());
    EXPECT_FALSE(upgrade->ActiveSelf());

    // As the chest reveal starts a tour once its last item was shown.
    auto* reveal = change->GetComponent<ChestTutorial>();
    ASSERT_NE(reveal, nullptr) << "the reveal can start the lobby's tour";
    reveal->Initialize(104);
    change->SetActive(true);
    engine.Step(1.0 / 30);
    auto& tour = *change->GetComponent<DeckTutorialController>();
    ASSERT_TRUE(tour.sadhuMessageParent->ActiveInHierarchy());
    EXPECT_EQ(tour.SadhuMessageText->text.rfind("Congratulations, You just unlocked", 0), 0u)
        << tour.SadhuMessageText->text;

    Tap(*tour.okBtn);
    ASSERT_TRUE(tour.deckClickParentObj->ActiveInHierarchy());
    EXPECT_FALSE(tour.sadhuMessageParent->ActiveInHierarchy());
    auto* deck = tour.deckBtn.Get();
    ASSERT_NE(deck, nullptr);
    EXPECT_FALSE(deck->GetComponent<engine::Toggle>()->IsOn());
    // The hint over the deck button takes the tap and opens the deck.
    Tap(*tour.deckClickParentObj);
    EXPECT_TRUE(deck->GetComponent<engine::Toggle>()->IsOn());
    ASSERT_TRUE(tour.trailBtnClickParent->ActiveInHierarchy());
    // Once the deck has slid in, the next hint lies on the new character's
    // hand's place (the Mage's, Sequence, the third), on top, and takes the
    // tap too.
    Frames(60);
    const auto place = renderer.ScreenRectOf(*tour.handButtons[2]);
    const auto hint = renderer.ScreenRectOf(*tour.trailBtnClickParent);
    ASSERT_TRUE(place && hint);
    EXPECT_NEAR(hint->Centre().x, place->Centre().x, 2);
    EXPECT_NEAR(hint->Centre().y, place->Centre().y, 2);
    Tap(*tour.trailBtnClickParent);
    // That place holds no default yet, so the new character's own
    // card-class popup opens, and the tour goes on to its Change button.
    Frames(10);
    ASSERT_NE(tour.changeBtn.Get(), nullptr);
    EXPECT_TRUE(tour.changeBtn->ActiveInHierarchy()) << "the card-class popup is open";
    EXPECT_TRUE(tour.changeBtnClickParent->ActiveInHierarchy());
}

}  // namespace
}  // namespace mavrel
