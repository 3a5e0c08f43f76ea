/*
 * Writes battle histories to the signed-in player's history file, opens the battle report popup
 * through its host and checks the rows it builds, from their texts and colours to where each part
 * is drawn. The fixture builds host and screen and signs the player in; a test then saves its
 * reports and opens the popup, in that order, because the rows come from the file as it stands on
 * opening. Drawing tests measure screen rectangles instead of trusting the layout's own numbers.
 * The other tests cover a missing, an unreadable and a changed history.
 */
#include "core/BattleReportCodec.h"
#include "core/CurrentUser.h"
#include "core/Friend.h"
#include "core/SaveLoadUpdateData.h"
#include "device/DataFolder.h"
#include "device/Files.h"
#include "engine/Texture.h"
#include "engine/ui/ScrollView.h"
#include "ui/DrawnScreen.h"
#include "ui/MetaHarness.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/BattleReportScript.h"
#include "ui/meta/MetaTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace mavrel {
namespace {

// The opponent's name doubles as the battle id, so reports with different opponents also have
// different ids. Everything else is fixed, which lets the tests expect texts such as "3-1" and
// "+20".
ResultSaveStruct Report(std::string opponent, std::string result = "Victory") {
    ResultSaveStruct r;
    // Copied before the next line moves the name away; in the other order the id would be read
    // from a moved-from string.
    r.unique_BattleID = opponent;
    r.oppName = std::move(opponent);
    r.resultText = std::move(result);
    r.myScore = "3";
    r.oppScore = "1";
    r.myTrophy = "120";
    r.oppTrophy = "80";
    r.trophyChange = "+20";
    // Only hands that were played are listed. The rows translate the keys, "puresequence" to "Pure
    // Sequence", and write 0 for a hand left out.
    r.myStats = {{"puresequence", 2}, {"trail", 1}};
    r.oppStats = {{"highcard", 4}};
    return r;
}

class BattleReportTest : public ::testing::Test {
protected:
    // The templates are registered before the screens are built, and the player is signed in
    // before any test opens the popup, since the history belongs to a player.
    BattleReportTest() {
        RegisterMetaTemplates(h.kit.engine);
        host = &BuildSubScreenPopUps(h.Make("Menu"));
        screen = &BuildBattleReportScreen(*host->BattleReportScreen);
        h.kit.Step();
        h.SignIn("Me", "me");
    }

    // The name is made from "me", the second argument given to SignIn. The two must stay equal, or
    // Save would fill a file the popup does not read.
    std::filesystem::path History() const {
        return DataFolder::Path() / SaveLoadUpdateData::FileNameFor("me");
    }
    // Replaces the whole history. A test that adds a result must pass the earlier reports again.
    void Save(const std::vector<ResultSaveStruct>& reports) const {
        files::WriteAllAtomic(History(), BattleReportCodec::Encode(reports));
    }
    // The frame after the click lets the popup settle before a test looks at its rows.
    void Open() {
        host->OnBattleReportClicked();
        h.kit.Step();
    }
    // Gives the rows in child order, which is the order the reports were saved in: index 0 is the
    // oldest and the last one the newest, though the newest stands at the top. The pointers are
    // good only while the popup is open, so tests ask again after reopening.
    std::vector<BattleReportContent*> Rows() const {
        std::vector<BattleReportContent*> rows;
        for (auto* child : screen->scrollPanel->Children())
            rows.push_back(child->GetComponent<BattleReportContent>());
        return rows;
    }
    // Finds the label naming the hand and reads the count from that label's first child. A hand
    // without a label gives "?", which cannot be mistaken for a hand that is there with the count
    // "0".
    static std::string Count(const std::vector<engine::Ref<engine::Label>>& labels,
                             const std::string& hand) {
        for (const auto& label : labels)
            if (label->text == hand)
                return label->Object().Child(0)->GetComponent<engine::Label>()->text;
        return "?";
    }

    // Declared first because the objects behind the two pointers below are built in its engine.
    // The pointers own nothing.
    MetaHarness h;
    SubScreenPopUps* host = nullptr;
    BattleReportScript* screen = nullptr;
};

// The cut starts only at the thirteenth character: 13 letters become 11 and a blank, while 12
// letters stay whole and still get the blank. A name that just fits therefore ends up longer than
// one that was cut.
TEST(BattleReportNames, CutPastTwelveCharactersToElevenAndABlank) {
    EXPECT_EQ(BattleReportContent::ShortName("ABCDEFGHIJKLM"), "ABCDEFGHIJK ");
    EXPECT_EQ(BattleReportContent::ShortName("ABCDEFGHIJKL"), "ABCDEFGHIJKL ");
    EXPECT_EQ(BattleReportContent::ShortName("Bo"), "Bo ");
}

// No file is written here, so a missing history has to count as an empty one.
TEST_F(BattleReportTest, WithoutAHistoryOnlyTheNoBattlesObjectShows) {
    Open();
    EXPECT_TRUE(screen->noBattleMsg->ActiveSelf());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(BattleReportTest, ResultsShowNewestOnTopWithCountsScoreAndColours) {
    // Saved oldest first. The newest report carries the 13-letter name, so the shortening is seen
    // on a real row too.
    Save({Report("A", "Defeat"), Report("B", "Draw"), Report("ABCDEFGHIJKLM")});
    Open();
    EXPECT_FALSE(screen->noBattleMsg->ActiveSelf());
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Local y grows upwards, so a greater value means a row nearer the top.
    auto y = [](BattleReportContent* row) { return row->Object().GetTransform().localPosition.y; };
    EXPECT_GT(y(rows[2]), y(rows[1]));
    EXPECT_GT(y(rows[1]), y(rows[0]));
    // Each row takes its own height and a gap of 10.
    const float step = screen->rowTemplateHeight + 10;
    EXPECT_FLOAT_EQ(screen->scrollPanel->GetTransform().rectSize.y, 3 * step);
    // Positions count from the middle of the panel. With a step of 100 the panel is 300 high, its
    // top edge is at 150 and the newest row's centre lies half a step below that, at 100.
    EXPECT_FLOAT_EQ(y(rows[2]), 3 * step * 0.5f - step * 0.5f);

    auto& last = *rows[2];
    EXPECT_EQ(last.opponentName->text, "ABCDEFGHIJK ");
    EXPECT_EQ(last.scoreText->text, "3-1");
    EXPECT_EQ(last.wonTrophy->text, "+20");
    EXPECT_EQ(last.resultText->color, BattleReportContent::kVictory);
    EXPECT_EQ(rows[0]->resultText->color, BattleReportContent::kDefeat);
    // "Draw" is neither a victory nor a defeat, and such a result is written in white.
    EXPECT_EQ(rows[1]->resultText->color, engine::Color::White());
    EXPECT_EQ(Count(last.myCardSetCount, "Pure Sequence"), "2");
    EXPECT_EQ(Count(last.myCardSetCount, "Pair"), "0");
    EXPECT_EQ(Count(last.oppCardSetCount, "High Card"), "4");
    EXPECT_EQ(last.oppVcard->sprite, nullptr) << "no picture saved: the layout's stays";
}

// Collects the rectangles that rows are really drawn in and compares them pairwise, then checks
// the headings and the two pictures. Two rows are saved so that parts of neighbouring rows can
// collide as well.
TEST_F(BattleReportTest, RowsWordsCountsIconsAndPicturesAreDrawnApart) {
    Save({Report("A"), Report("B")});
    Open();
    ASSERT_EQ(Rows().size(), 2u);
    testkit::DrawnScreen drawn(h.kit.engine);
    auto* list = screen->scrollPanel->Parent();
    auto& view = *list->GetComponent<engine::ScrollView>();
    struct Drawn {
        std::string what;
        engine::Rect rect;
    };
    // The comparisons are strict, so parts that merely touch do not overlap: one from x 0 to 10
    // and another starting at 10 are apart.
    const auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    // The list at its top and at its end: each row is seen whole once.
    for (const float scrolled : {1.0f, 0.0f}) {
        SCOPED_TRACE(scrolled);
        // A vertical position of 1 is the top of the list and 0 its end.
        view.SetNormalizedPosition({0, scrolled});
        const auto shown = drawn.Where(*list);
        ASSERT_TRUE(shown.has_value());
        // True only for a rectangle wholly inside the view, since cutting it to the view then
        // changes nothing. Parts the view clips are left to the other scroll position.
        const auto seen = [&](const engine::Rect& r) { return engine::Intersect(*shown, r) == r; };
        std::vector<Drawn> parts;
        std::vector<engine::Rect> pictures;
        for (auto* row : Rows()) {
            for (auto* count :
                 {row->myTotalTrophy.Get(), row->oppTotalTrophy.Get(), row->wonTrophy.Get()}) {
                auto* icon = count->Object().FindChild("Trophy");
                ASSERT_NE(icon, nullptr);
                const auto at = drawn.Where(*icon);
                ASSERT_TRUE(at.has_value()) << "the trophy beside " << count->text;
                if (seen(*at))
                    parts.push_back({"trophy of " + count->text, *at});
            }
            for (auto* picture : {row->MyVcard.Get(), row->oppVcard.Get()}) {
                const auto at = drawn.Where(picture->Object());
                ASSERT_TRUE(at.has_value());
                // Kept even when the picture is partly out of view, so that its initial is still
                // recognised as part of it below.
                pictures.push_back(*at);
                if (seen(*at))
                    parts.push_back({picture->Object().Name(), *at});
            }
        }
        // A stand-in's initial is part of its picture.
        const auto inPicture = [&](const engine::Rect& r) {
            return std::any_of(pictures.begin(), pictures.end(),
                               [&](const engine::Rect& p) { return engine::Intersect(p, r) == r; });
        };
        std::size_t texts = 0;
        for (const auto& call : drawn.CallsIn(*list))
            if (call.kind == engine::RecordingPainter::Kind::Text && !call.text.empty() &&
                call.text != "Replay" && !inPicture(call.rect) && seen(call.rect)) {
                parts.push_back({"\"" + call.text + "\"", call.rect});
                ++texts;
            }
        // At least one whole row: six hand names and six counts a side under
        // its heading, the opponent, result, score and three trophy counts.
        EXPECT_GE(texts, 32u);
        // Nothing of a row is drawn over another part of it or of the other row.
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlap(parts[i].rect, parts[j].rect))
                    << parts[i].what << " over " << parts[j].what;
    }
    // Each hand table says whose it is: a heading inside the row right over
    // the table, the player's own "You", the opponent's his name as the row
    // writes it. Each is looked at where the list shows it whole.
    int headings = 0;
    for (const float scrolled : {1.0f, 0.0f}) {
        view.SetNormalizedPosition({0, scrolled});
        const auto shown = drawn.Where(*list);
        ASSERT_TRUE(shown.has_value());
        for (auto* row : Rows()) {
            const auto rowAt = drawn.Where(row->Object());
            ASSERT_TRUE(rowAt.has_value());
            for (auto [heading, table, says] :
                 {std::tuple{row->myHandsHeading.Get(), "MyHands", std::string("You")},
                  std::tuple{row->oppHandsHeading.Get(), "OppHands", row->opponentName->text}}) {
                SCOPED_TRACE(table);
                ASSERT_NE(heading, nullptr);
                EXPECT_EQ(heading->text, says);
                const auto at = drawn.Where(heading->Object());
                const auto grid = drawn.Where(*row->Object().FindChild(table));
                ASSERT_TRUE(at && grid);
                EXPECT_EQ(engine::Intersect(*at, *rowAt), *at) << "inside the row";
                // Screen y grows downwards, unlike the local positions of the rows, so the
                // heading's lower edge must not pass the table's upper one. Half a unit is allowed
                // for rounding.
                EXPECT_LE(at->y + at->height, grid->y + 0.5f) << "over its table";
                EXPECT_LT(grid->y - (at->y + at->height), 20) << "right over it";
                // Only what is drawn depends on the view; the position checks above hold for a
                // clipped heading as well.
                if (engine::Intersect(*at, *shown) != *at)
                    continue;
                ++headings;
                // Drawn without the blank the name ends in.
                const std::string written = says.substr(0, says.find_last_not_of(' ') + 1);
                const auto texts = drawn.TextsIn(heading->Object());
                EXPECT_NE(std::find(texts.begin(), texts.end(), written), texts.end())
                    << written << " drawn";
            }
        }
    }
    // Two rows with two headings each make four. A heading that is whole at both scroll positions
    // counts twice, hence a lower bound.
    EXPECT_GE(headings, 4) << "both rows' headings were seen";
    // The two players' pictures stand side by side, the player's own first.
    const auto mine = drawn.Where(Rows()[0]->MyVcard->Object());
    const auto theirs = drawn.Where(Rows()[0]->oppVcard->Object());
    ASSERT_TRUE(mine && theirs);
    EXPECT_NEAR(mine->Centre().y, theirs->Centre().y, 1);
    EXPECT_LT(mine->x, theirs->x);
}

// The default picture is nobody's own: each player is drawn as his
// stand-in, his initial on a colour, never as a grey square.
TEST_F(BattleReportTest, TheDefaultPictureDrawsEachPlayersStandIn) {
    h.app->GetCurrentUserPtr()->SetAvatarImage(Friend::DEFAULT_IMAGE_MALE());
    auto report = Report("Zed");
    // The report holds the picture itself and not a pointer to it, so the default image is copied
    // in. Both players then carry the same picture and only their initials, from "Me" and "Zed",
    // tell them apart.
    report.oppImage = *Friend::DEFAULT_IMAGE_MALE();
    Save({report});
    Open();
    ASSERT_EQ(Rows().size(), 1u);
    testkit::DrawnScreen drawn(h.kit.engine);
    for (auto [picture, initial] :
         {std::pair{Rows()[0]->MyVcard.Get(), "M"}, std::pair{Rows()[0]->oppVcard.Get(), "Z"}}) {
        SCOPED_TRACE(initial);
        EXPECT_EQ(picture->sprite, nullptr);
        EXPECT_EQ(picture->standIn.kind, engine::StandIn::Kind::Avatar);
        EXPECT_FALSE(drawn.InGreys(picture->Object()));
        EXPECT_EQ(drawn.TextsIn(picture->Object()), std::vector<std::string>{initial});
    }
}

// Rows past the popup's room scroll inside a view that lies within the popup,
// the newest first.
TEST_F(BattleReportTest, ALongHistoryScrollsInsideThePopup) {
    Save({Report("A"), Report("B"), Report("C")});
    Open();
    ASSERT_EQ(Rows().size(), 3u);
    auto* list = screen->scrollPanel->Parent();
    auto* view = list->GetComponent<engine::ScrollView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->horizontal);
    testkit::DrawnScreen drawn(h.kit.engine);
    const auto popup = drawn.Where(*host->BattleReportScreen);
    const auto shown = drawn.Where(*list);
    ASSERT_TRUE(popup && shown);
    EXPECT_GE(shown->y, popup->y);
    EXPECT_LE(shown->y + shown->height, popup->y + popup->height);
    // The right side is the height of all three rows with their gaps. Were the view as high as
    // that, there would be nothing to scroll and the last check would prove nothing.
    EXPECT_LT(shown->height, 3 * (screen->rowTemplateHeight + 10)) << "the rows run past the view";
    // Measured anew on each call, since scrolling moves the row on the screen.
    const auto newest = [&] { return drawn.Where(Rows()[2]->Object())->y; };
    const float top = newest();
    EXPECT_NEAR(top, shown->y, screen->rowTemplateHeight) << "the newest row shows first";
    view->SetNormalizedPosition({0, 0});
    EXPECT_LT(newest(), top) << "scrolled to the end, the rows move up";
}

TEST_F(BattleReportTest, TheOpponentsPictureShowsWhenSaved) {
    auto report = Report("A");
    // Any picture that decodes will do, so a tiny one is encoded on the spot.
    report.oppImage = engine::Texture(2, 2).EncodePng();
    Save({report});
    Open();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_NE(Rows()[0]->oppVcard->sprite, nullptr);
}

TEST_F(BattleReportTest, AnUnreadableHistoryIsKeptAsideAndLoggedNeverDeleted) {
    // Written past the codec, so that decoding has to fail.
    files::WriteAllAtomic(History(), "not a history");
    Open();
    EXPECT_TRUE(screen->noBattleMsg->ActiveSelf());
    EXPECT_TRUE(h.log.Contains(LogLevel::Error, "could not be read"));
    auto aside = History();
    // The suffix is appended to the file name itself, where the / operator would start a new path
    // component. The copy therefore lies beside the history.
    aside += ".bad-1";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(files::ReadAll(aside), "not a history");
}

TEST_F(BattleReportTest, RowsLiveWhileOpenAndAResultSavedMeanwhileShowsNextTime) {
    Save({Report("A")});
    Open();
    ASSERT_EQ(Rows().size(), 1u);
    screen->OnCrossButtonClicked();
    h.kit.Step();
    EXPECT_FALSE(host->Object().ActiveSelf());
    EXPECT_TRUE(Rows().empty());
    // The first report is saved again along with the new one. Two rows afterwards show that
    // opening reads the file anew and does not add to the rows of the last time.
    Save({Report("A"), Report("B")});
    Open();
    EXPECT_EQ(Rows().size(), 2u);
}

}  // namespace
}  // namespace mavrel
