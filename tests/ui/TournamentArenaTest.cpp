/*
 * Checks the tournament panel, the arena panel and the daily bonus tiles without a server. MetaKit
 * supplies the application, lobby, engine and a recording shell, and the tests play the server's
 * part by enqueuing messages or raising the application's events. The tournament objects made here
 * are shared with the application, so changing a win count or state through the test's pointer
 * shows up in the panel. Some effects are visible at once and others only after the kit has been
 * stepped, which is why steps stand between actions and checks.
 */
#include "MetaKit.h"

#include "app/CallbackMessages.h"
#include "core/format/TimeParser.h"
#include "engine/Texture.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "protocol/meta/TournamentStruct.h"
#include "ui/lobby/CharacterElementScript.h"
#include "ui/meta/ArenaPanelScript.h"
#include "ui/meta/ChestBoxes.h"
#include "ui/meta/ChestTemplates.h"
#include "ui/meta/DailyBonusItem.h"
#include "ui/meta/OpenChestSuccessInfo.h"
#include "ui/meta/TournamentController.h"
#include "ui/meta/TournamentScreens.h"
#include "ui/meta/TournamentTemplates.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using metatest::MetaKit;
using C = CallbackMessages;
using engine::GameObject;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;
using std::chrono::seconds;

// Zero units are skipped rather than shown: 48 h and 7 s gives "2d 7Sec". The third unit is
// dropped, so 53 h 10 min is 2 d 5 h and loses its minutes. The day part has no leading space
// while the other parts bring their own, hence the double space in "Ends in:  45Sec". Spans under
// a second, and negative ones, leave the prefix alone.
TEST(TournamentTimeTest, AtMostTwoPartsLargestFirst) {
    struct Case {
        milliseconds span;
        const char* text;
    };
    const Case cases[] = {
        {hours(53) + minutes(10), "Ends in: 2d 5H"},
        {hours(3) + seconds(20), "Ends in:  3H 20Sec"},
        {seconds(45), "Ends in:  45Sec"},
        {hours(48) + seconds(7), "Ends in: 2d 7Sec"},
        {hours(48) + minutes(10) + seconds(7), "Ends in: 2d 10Min"},
        {milliseconds(400), "Ends in: "},
        {seconds(-5), "Ends in: "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TournamentController::setTime(c.span, "Ends in: "), c.text) << c.text;
}

// Builds a tournament of two games whose start and end are given in seconds from now, so a
// negative end has already passed. The chest id is what a later chest result is matched against,
// and the two prizes belong to one and two wins. setState() comes last because it derives the
// state from the values set before it.
std::shared_ptr<TournamentStruct> Tournament(const std::string& id, std::int64_t startIn,
                                             std::int64_t endIn) {
    auto t = std::make_shared<TournamentStruct>();
    t->tournamentId = id;
    t->tournamentName = "Cup " + id;
    t->chestId = "14";
    t->join_fee = 250;
    t->totalGame = 2;
    t->setTime(startIn);
    t->setEndTime(endIn);
    t->prizeList = {{"Small", EChestType::eChestTypeGold, 1, 0, 5, 1, 0},
                    {"Big", EChestType::eChestTypeLegendary, 2, 0, 10, 2, 1}};
    t->setState();
    return t;
}

// Leaves each test with a delivered list of one open, one future and one ended tournament, a built
// but unopened panel, and a chest row listening for opened chests.
class TournamentTest : public ::testing::Test {
protected:
    TournamentTest() {
        user = std::make_shared<CurrentUser>(Gender::Unknown, "Me", "me", "me@chat.test/res");
        // Arena 2 is high enough to join; with arena 1 the same kind of tile shows its lock
        // instead.
        user->SetArenaName("2");
        k.app->SetCurrentUser(user);
        auto list = std::make_shared<TournamentStruct>();
        cup = Tournament("t1", 0, 3600);
        // Two days and a little under 8 s once the panel shows.
        later = Tournament("t2", 2 * 86400 + 8, 4 * 86400);
        list->Add(cup);
        list->Add(later);
        list->Add(Tournament("t0", 0, -60));
        // The list arrives the way a server reply does, and the step handles the message before
        // tournamentInfo() is used below.
        k.app->Enqueue(C::MSG_GET_TOURNAMENT_SUCCESS, list);
        k.Step();
        k.app->tournamentInfo()->isTournamentEnable = true;
        panel = &BuildTournamentPanel(*k.lobby);
        row = &BuildChestBoxes(*k.lobby, 4);
        // Connects the chest result to the reveal. Without this handler, a claimed prize would not
        // reach the chest row in these tests.
        k.app->OnOpenChestSuccess.Add(
            [this](const OpenChestTaskData& r) { row->OpenChestReceievedPanel(r); });
        k.Step();
    }

    TournamentParentScreen& List() { return *panel->parentScreen.Get(); }
    TournamentEnterScreen& Progress() { return *panel->tournamentEnterScreenScript.Get(); }
    // Joins the names of the active buttons, so comparing with "Join" also proves that "Enter" and
    // "Lock" are hidden.
    std::string Buttons(const TournamentInfo& tile) {
        std::string shown;
        for (const char* b : {"Join", "Enter", "Lock"})
            if (tile.Object().FindChild(b)->ActiveSelf())
                shown += b;
        return shown;
    }

    // The kit is declared first and therefore destroyed last, after the tournaments and the user.
    // The raw pointers below refer to objects built in its lobby and own nothing.
    MetaKit k;
    std::shared_ptr<CurrentUser> user;
    std::shared_ptr<TournamentStruct> cup;
    std::shared_ptr<TournamentStruct> later;
    TournamentController* panel = nullptr;
    ChestBoxes* row = nullptr;
};

// Follows one tournament through its states: OPEN, IN_PROGRESS after the server's reply,
// TO_BE_CLAIM after the second win, and OPEN again once its prize has been opened.
TEST_F(TournamentTest, ARunGoesFromOpenThroughItsClaimToOpenAgain) {
    panel->OpenTournamentScreen(false);
    k.Step();
    auto tiles = List().Tiles();
    ASSERT_EQ(tiles.size(), 2u);  // the tournament that ended has no tile
    EXPECT_EQ(cup->tournamentState, TournamentStateEnum::OPEN);
    EXPECT_EQ(Buttons(*tiles[0]), "Join");
    EXPECT_FALSE(tiles[0]->IsGrey());
    EXPECT_EQ(tiles[0]->maxCardCountText->text, "10 Cards");
    EXPECT_EQ(later->tournamentState, TournamentStateEnum::CLOSED);
    EXPECT_TRUE(tiles[1]->IsGrey());
    EXPECT_EQ(tiles[1]->startTime->text, "Starts in: 2d 7Sec");

    // The click only sends the request and shows the wait notice. The state changes when the
    // success event is raised.
    tiles[0]->OnJoinTournamentClicked();
    EXPECT_EQ(k.shell.calls.back(), "wait:Waiting For Server");
    // The reply names the table, then the tournament.
    k.app->OnJoinTournamentTableSuccess.Raise("tournament-t1@game.test", "t1");
    EXPECT_EQ(cup->tournamentState, TournamentStateEnum::IN_PROGRESS);
    k.Step();
    ASSERT_TRUE(Progress().Object().ActiveInHierarchy());
    EXPECT_FALSE(List().Object().ActiveSelf());
    EXPECT_EQ(Progress().progressText->text, "Win Progress :0 / 2");
    EXPECT_EQ(MetaKit::Picture(Progress().chestImage.Get()), "woodenbox");
    EXPECT_TRUE(Progress().battleButton->ActiveSelf());
    EXPECT_FALSE(Progress().claimBtn->ActiveSelf());
    // The end was set 3600 s ahead at construction, and the little time since then is cut to whole
    // seconds, giving 59 min 59 s.
    EXPECT_EQ(Progress().endTimeText->text, "Ends in:  59Min 59Sec");

    // The setters redraw the progress screen themselves, so the chest and the crosses are checked
    // without a step. One win selects the first prize, whose type is gold.
    cup->setWinCount(1);
    EXPECT_EQ(MetaKit::Picture(Progress().chestImage.Get()), "goldbox");
    cup->setLoseCount(1);
    EXPECT_TRUE(Progress().crossArray[0]->ActiveSelf());
    EXPECT_FALSE(Progress().crossArray[1]->ActiveSelf());
    // Two wins out of totalGame 2 complete the run. setState() moves it to TO_BE_CLAIM and the
    // panel's chest type becomes that of the second prize, while the buttons are checked after the
    // next step.
    cup->setWinCount(2);
    cup->setState();
    EXPECT_EQ(cup->tournamentState, TournamentStateEnum::TO_BE_CLAIM);
    EXPECT_EQ(panel->m_chesType, EChestType::eChestTypeLegendary);
    k.Step();
    EXPECT_TRUE(Progress().claimBtn->ActiveSelf());
    EXPECT_FALSE(Progress().battleButton->ActiveSelf());
    k.StepFor(600);
    EXPECT_EQ(Progress().winText->text, "2");
    EXPECT_EQ(Progress().commonCardText->text, "10");
    EXPECT_EQ(Progress().progressSlider->Value(), 2.0f);

    // Another slot's result is not the prize.
    OpenChestTaskData other;
    // The slot type is right but slot 15 differs from the tournament's chest id 14, so the run
    // must stay claimable.
    other.slotType = ESlotType::eSlotTypeTournament;
    other.slotId = 15;
    k.app->OnOpenChestSuccess.Raise(other);
    EXPECT_EQ(cup->tournamentState, TournamentStateEnum::TO_BE_CLAIM);

    Progress().OnClaimClicked();
    OpenChestTaskData prize = other;
    prize.slotId = 14;
    prize.coingained = "500";
    k.app->OnOpenChestSuccess.Raise(prize);
    // The matching result resets the run and hides the panel within the event itself, before
    // another step.
    EXPECT_EQ(cup->tournamentState, TournamentStateEnum::OPEN);
    EXPECT_EQ(cup->winCount, 0);
    EXPECT_EQ(cup->looseCount, 0);
    EXPECT_FALSE(panel->Object().ActiveSelf());
    k.Step();
    auto* reveal = k.host->openChestSuccessInfo.Get();
    EXPECT_TRUE(reveal->Object().ActiveInHierarchy());
    // The win count is already back to 0 here, yet the reveal still shows the legendary chest that
    // was won.
    EXPECT_EQ(MetaKit::Picture(reveal->closedChestImage.Get()), "legendarybox");
    EXPECT_EQ(MetaKit::Picture(reveal->openChestImage.Get()), "legendaryboxopen");
}

TEST_F(TournamentTest, WhileOneRunsTheOthersAreGreyAndTheLowestArenaIsLocked) {
    // Sets the running state directly, skipping the join and its reply.
    cup->setTournamentState(TournamentStateEnum::IN_PROGRESS);
    auto open = Tournament("t3", 0, 500 * 86400);
    k.app->tournamentInfo()->Add(open);
    // True forces the list to show even though a run is in progress; with false, as further down,
    // the progress screen opens instead.
    panel->OpenTournamentScreen(true);
    k.Step();
    auto tiles = List().Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(Buttons(*tiles[0]), "Enter");
    EXPECT_TRUE(tiles[2]->IsGrey());
    // A tap on the grey tile's join, where it was drawn, says why instead
    // of joining.
    engine::Renderer renderer(k.engine);
    engine::RecordingPainter painter(1080, 1920);
    // Screen rectangles come from drawing, so a draw must precede ScreenRectOf and HitTest. The
    // hit test then shows that nothing lies over the button at its centre.
    renderer.Draw(painter);
    GameObject& join = *tiles[2]->joinBtn;
    const auto drawn = renderer.ScreenRectOf(join);
    ASSERT_TRUE(drawn.has_value());
    ASSERT_EQ(renderer.HitTest(drawn->Centre()), &join);
    // Press and release on the same object at the same point make the tap, and the step lets it
    // take effect.
    k.engine.GetInput().Press(join, drawn->Centre());
    k.engine.GetInput().Release(&join, drawn->Centre());
    k.Step();
    // The emptiness check comes first because back() on an empty vector is undefined.
    EXPECT_TRUE(k.shell.calls.empty() || k.shell.calls.back() != "wait:Waiting For Server");
    // The notification appeared after the first draw, so a second one is needed to give it a
    // rectangle.
    renderer.Draw(painter);
    EXPECT_TRUE(renderer.ScreenRectOf(tiles[2]->notificationText->Object()).has_value());
    EXPECT_EQ(tiles[2]->notificationText->text, TournamentInfo::kOneAtATime);
    // An end 300 days or more away shows no countdown.
    EXPECT_FALSE(tiles[2]->startTime->Object().ActiveSelf());

    // The tile is refreshed by hand after the arena change. The lock replaces the join button even
    // while another tournament runs.
    user->SetArenaName("1");
    tiles[2]->SetValueToUI();
    EXPECT_EQ(Buttons(*tiles[2]), "Lock");

    // Opening the panel unforced shows the run in progress.
    panel->DeactivatePanel();
    panel->OpenTournamentScreen(false);
    k.Step();
    EXPECT_TRUE(Progress().Object().ActiveInHierarchy());
    EXPECT_EQ(Progress().m_info, cup);
}

// Each arena covers a different case: the first is free, the second has seven characters so that
// its cards need a second row, and the third is marked as coming soon and has no unlock price.
std::vector<GetArenaDetailStruct> Arenas() {
    std::vector<GetArenaDetailStruct> arenas(3);
    arenas[0].id = 1;
    arenas[0].name = "Meadow";
    arenas[0].unlockCoin = "0";
    arenas[0].characterId = {1, 2};
    arenas[1].id = 2;
    arenas[1].name = "Forest";
    arenas[1].unlockCoin = "500";
    arenas[1].characterId = {3, 4, 5, 6, 7, 8, 9};
    arenas[2].id = 3;
    arenas[2].name = "Peaks";
    arenas[2].comngSoon = "csoon";
    arenas[2].characterId = {10};
    return arenas;
}

TEST(ArenaPanelTest, ArenasAboveThePlayersAreGreyAndTheListCentresOnHis) {
    MetaKit k;
    auto user = std::make_shared<CurrentUser>(Gender::Unknown, "Me", "me", "me@chat.test/res");
    user->SetArenaName("2");
    k.app->SetCurrentUser(user);
    auto fallback = std::make_shared<engine::Texture>(4, 2);
    fallback->name = "arena1";
    // Only arena 1 has a picture, so all three elements are expected to fall back to it.
    k.engine.GetResources().AddTexture("Arena/1", fallback);
    // Character 1 alone is in the catalogue; character 2 is left out to show what an unknown one
    // looks like.
    k.Catalogue({{1, "Scout", 1, 0, 10}});
    k.app->Enqueue(C::MSG_GET_ARENA_SUCCESS, Arenas());
    k.Step();
    auto& panel = BuildArenaPanel(*k.lobby);
    k.StepFor(1000);
    ASSERT_EQ(panel.ArenaElementList.size(), 3u);
    auto element = [&](int i) -> ArenaElement& { return *panel.ArenaElementList[i].Get(); };
    struct Case {
        int index;
        bool grey;
        bool glow;
        const char* money;
        bool trophy;
        int rows;
    };
    // The player is in arena 2, so only that element glows and only the one above it is grey, seen
    // as a material on its image. The trophy goes with a price and is hidden beside "Coming soon".
    const Case cases[] = {
        {0, false, false, "0+", true, 1},
        {1, false, true, "500+", true, 2},
        {2, true, false, "Coming soon", false, 1},
    };
    for (const Case& c : cases) {
        auto& e = element(c.index);
        EXPECT_EQ(e.arenaImg->material != nullptr, c.grey) << c.index;
        EXPECT_EQ(e.glowImg->ActiveSelf(), c.glow) << c.index;
        EXPECT_EQ(e.upgradeMoney->text, c.money) << c.index;
        EXPECT_EQ(e.trophy->ActiveSelf(), c.trophy) << c.index;
        EXPECT_EQ(e.charRowCount, c.rows) << c.index;
        EXPECT_EQ(e.arenaImg->sprite->texture, fallback) << c.index;
    }
    // The heading is made from the arena's number; the name "Forest" is not used for it.
    EXPECT_EQ(element(1).arenaName->text, "Arena 2");
    // Two rows, each a height of 260 plus a gap of 20, make 560.
    EXPECT_EQ(element(1).charGridBase->GetTransform().rectSize.y, 2 * (260 + 20));
    const auto card = [&](int arena, int i) -> characterElementScript& {
        return *element(arena)
                    .Cards()[static_cast<std::size_t>(i)]
                    ->GetComponent<characterElementScript>();
    };
    // Greying reaches the cards too: those of the arena above the player carry a material, those
    // of a reached arena don't.
    EXPECT_NE(card(2, 0).cardimage->material, nullptr);
    EXPECT_EQ(card(0, 0).cardimage->material, nullptr);
    // Without its face a card stands in as its character, a figure of its
    // own colour, under the name the catalogue gives it where it knows it.
    EXPECT_EQ(card(0, 0).cardimage->standIn, engine::StandIn::DeckTile("", 1));
    EXPECT_EQ(card(0, 1).cardimage->standIn, engine::StandIn::DeckTile("", 2));
    const auto name = [&](int arena, int i) {
        return card(arena, i).Object().FindChild("NameText")->GetComponent<engine::Label>()->text;
    };
    EXPECT_EQ(name(0, 0), "Scout");
    EXPECT_EQ(name(0, 1), "");
    // The list scrolls inside the panel to the player's arena, from the top.
    auto& content = *panel.scrollPanel;
    auto& view = *content.Parent()->GetComponent<engine::ScrollView>();
    // The distance the list can scroll, its height less that of the view around it. It must be
    // positive, as it is divided by below.
    const float room =
        content.GetTransform().rectSize.y - content.Parent()->GetTransform().rectSize.y;
    ASSERT_GT(room, 0);
    // The elements run down from the list's top, the first at it.
    const auto& first = element(0).GetTransform();
    EXPECT_FLOAT_EQ(first.localPosition.y + first.rectSize.y / 2,
                    content.GetTransform().rectSize.y / 2);
    // Position 1 is the top and lower values lie further down. Arena 2 is one element and one gap
    // below the first, so with a step of 400 and a room of 1000 this would be 0.6. The check below
    // 1 makes sure the expected position is not simply the top.
    const float centred = 1 - (first.rectSize.y + ArenaPanelScript::kGap) / room;
    EXPECT_LT(centred, 1);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, centred);

    // Shown again: the same elements, brought to his arena again from the top.
    panel.Object().SetActive(false);
    panel.Object().SetActive(true);
    k.StepFor(1000);
    EXPECT_EQ(panel.ArenaElementList.size(), 3u);
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, centred);

    // An arena number outside the list leaves it at the top.
    user->SetArenaName("9");
    panel.Object().SetActive(false);
    panel.Object().SetActive(true);
    k.StepFor(1000);
    EXPECT_EQ(view.NormalizedPosition().y, 1);
}

// The delay grows by 0.1 s a day from zero, so day 7 waits 0.6 s. On day 1 the check mark follows
// its tile by 0.2 s. The tolerance absorbs floating-point rounding.
TEST(DailyBonusTest, EachDayPopsInATenthOfASecondAfterTheOneBefore) {
    MetaKit k;
    auto& first = BuildDailyBonusItem(*k.lobby);
    auto& seventh = BuildDailyBonusItem(*k.lobby);
    first.setDayAndAmount(1, 100, 1);
    first.SetPreviousDay(1);
    seventh.SetSeventhDay(7, false);
    EXPECT_EQ(first.dayText->text, "DAY 1");
    EXPECT_EQ(first.tileScale->delay, 0);
    EXPECT_NEAR(first.checkScale->delay, 0.2, 1e-9);
    EXPECT_NEAR(seventh.tileScale->delay, 0.6, 1e-9);
    EXPECT_TRUE(seventh.goSeventhDay->FindChild("Pot")->ActiveSelf());
    EXPECT_FALSE(seventh.goSeventhDay->FindChild("Today")->ActiveSelf());
}

}  // namespace
}  // namespace mavrel
