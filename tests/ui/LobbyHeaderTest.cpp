// The lobby's header and home as a player reads them, from what a frame
// draws: the name once and readable, no filler, the player's stand-in where
// his picture is not known, rows across the home panel, the sign-in offered
// once.
#include "DrawnScreen.h"
#include "LobbyFixture.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/battle/BattleScreenServices.h"
#include "ui/lobby/MainMenu.h"
#include "ui/lobby/MainMenuCenterScript.h"
#include "ui/lobby/MainMenuPanelTemplates.h"
#include "ui/lobby/MainMenuPlayerName.h"
#include "ui/lobby/MainMenuTemplates.h"
#include "ui/meta/MetaWidgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace mavrel {
namespace {

using Kind = engine::RecordingPainter::Kind;

// Behind the prefix stand 32 hex digits, the length the header test's pattern looks for, so a name
// written unshortened would be caught.
constexpr const char* kGuestId = "Guest_4f2a9c0e5d7b4e1f8a3c6b2d9e0f1a7c";

// Returns a real encoded picture of one colour, so the code under test has bytes it can decode,
// unlike the default picture, which counts as none.
std::vector<std::uint8_t> Png(int width, int height) {
    engine::Texture picture(width, height);
    picture.Fill({0.2f, 0.6f, 0.3f, 1});
    return picture.EncodePng();
}

// Builds the main menu on a bare canvas over the lobby fixture and reads the result from recorded
// draw calls. Tests change the user or the settings first and then call Start, so the first frames
// already show that state.
class LobbyHeaderTest : public ::testing::Test {
protected:
    LobbyHeaderTest() {
        auto& canvas = lobby.kit.Make("LobbyCanvas");
        menu = &BuildMainMenu(canvas, {1080, 1920});
        home = menu->CenterScript();
        // The shell is told which object is the main panel, since the screens reach it through the
        // shell.
        lobby.shell->SetMainPanelObjectRef(&menu->Object());
    }

    void Start() {
        lobby.kit.Step();
        lobby.kit.Step();
    }

    // Every text the frame writes.
    std::vector<std::string> Texts() {
        // Draws a new frame on each call and keeps its texts in drawing order, duplicates
        // included, so a name written twice is counted twice.
        std::vector<std::string> texts;
        for (const auto& call : screen.Draw().Calls())
            if (call.kind == Kind::Text)
                texts.push_back(call.text);
        return texts;
    }

    engine::GameObject& Top() { return *menu->Object().FindChild("TopBar"); }
    engine::GameObject& Avatar() { return home->profilImage->Object(); }

    testkit::LobbyFixture lobby;
    // Takes the engine out of the lobby fixture, so it has to stay declared after it.
    testkit::DrawnScreen screen{lobby.kit.engine};
    MainMenu* menu = nullptr;
    MainMenuCenterScript* home = nullptr;
};

// The prefix matches in either case, and up to four characters after it are kept in capitals:
// "7fccd91c..." becomes "7FCC", and "ab" becomes "AB". With nothing behind the prefix, or with an
// ordinary name there, the text stays whole.
TEST(ShownPlayerNameTest, AGuestsLoginIdReadsAsGuestAndFourCharactersOtherNamesAsTheyAre) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {
        {kGuestId, "Guest 4F2A"},
        {"GUEST_7fccd91c525c331673edf3dad1caca66", "Guest 7FCC"},
        {"Guest_ab", "Guest AB"},
        {"Ann", "Ann"},
        {"Guest_", "Guest_"},
        {"Guest_Mary Ann", "Guest_Mary Ann"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownPlayerName(c.name), c.shown) << c.name;
}

TEST_F(LobbyHeaderTest, TheHeaderWritesTheNameOnceWithCoinsGemsAndLevelAndNoFiller) {
    lobby.user->SetFriendName(kGuestId);
    Start();
    const auto all = Texts();
    EXPECT_EQ(std::count(all.begin(), all.end(), "Guest 4F2A"), 1) << "the name, once";
    // "4F2A" is too short to match; only an id written out in full has 32 hex digits in a row.
    const std::regex rawId("[0-9a-fA-F]{32}");
    for (const auto& text : all) {
        EXPECT_EQ(text.find('*'), std::string::npos) << text;
        EXPECT_FALSE(std::regex_search(text, rawId)) << text;
    }

    const auto top = screen.TextsIn(Top());
    // "Lvl 4" follows from the level the fixture sets. The two amounts are taken from their
    // labels, so the test checks that they are drawn once without fixing how they are formatted.
    for (const std::string& shown : {std::string("Guest 4F2A"), std::string("Lvl 4"),
                                     menu->ChipsText->text, menu->GemsText->text}) {
        EXPECT_EQ(std::count(top.begin(), top.end(), shown), 1) << shown;
    }
    // The fixture gives 1500 coins and 30 gems, so equal texts would mean that one label shows the
    // other's amount.
    EXPECT_NE(menu->ChipsText->text, menu->GemsText->text);
    // Each amount has its icon drawn beside it.
    for (const char* icon : {"CoinIcon", "GemIcon", "LevelBadge"}) {
        EXPECT_FALSE(screen.CallsIn(*Top().FindChild(icon)).empty()) << icon;
    }
}

TEST_F(LobbyHeaderTest, AnUnknownPictureDrawsThePlayersStandInAndAKnownOneItself) {
    lobby.user->SetFriendName("Ann");
    Start();
    // The default picture (nothing fetched yet) counts as none.
    ASSERT_EQ(lobby.user->AvatarImage(), Friend::DEFAULT_IMAGE_MALE());
    // Without a picture the avatar is an ellipse with the initial of "Ann" and no texture.
    auto calls = screen.CallsIn(Avatar());
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(),
                             [](const auto& c) { return c.kind == Kind::Texture; }));
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const auto& c) { return c.kind == Kind::FillEllipse; }));
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& c) {
        return c.kind == Kind::Text && c.text == "A";
    })) << "the player's initial";

    // The picture arrives after the header is up, as a fetched one would; the step lets the header
    // take it over before the next frame is drawn.
    lobby.user->SetAvatarImage(std::make_shared<const std::vector<std::uint8_t>>(Png(8, 8)));
    lobby.kit.Step();
    calls = screen.CallsIn(Avatar());
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const auto& c) { return c.kind == Kind::Texture; }));
}

// The other screens that show a player's picture from its bytes: a list
// row's picture and the battle's panels.
TEST_F(LobbyHeaderTest, OtherScreensTakeTheDefaultPictureForNoneToo) {
    auto& row = lobby.kit.Make("Row");
    // The row and its picture are made by hand outside the menu, so they need sizes of their own
    // to cover an area.
    row.GetTransform().rectSize = {300, 300};
    auto& picture = lobby.kit.Make("UserImage", &row);
    picture.GetTransform().rectSize = {200, 200};
    auto& image = picture.AddComponent<engine::Image>();
    const engine::Ref<engine::Image> ref(&image);
    // A real picture is shown first so that the next call has something to clear, as on a reused
    // row.
    ASSERT_TRUE(meta::ShowPicture(ref, Png(4, 4)));
    ASSERT_NE(image.sprite, nullptr);
    // A recycled row that now shows a player with no picture of his own.
    EXPECT_TRUE(meta::ShowPicture(ref, *Friend::DEFAULT_IMAGE_MALE()));
    EXPECT_EQ(image.ShownSprite(), nullptr);
    const auto calls = screen.CallsIn(picture);
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(),
                             [](const auto& c) { return c.kind == Kind::Texture; }));
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const auto& c) { return c.kind == Kind::FillEllipse; }));

    // The battle's panels get their sprite by another route, which has to treat the default bytes
    // as no picture too.
    EXPECT_EQ(ScreenShell().spriteFromBytes(*Friend::DEFAULT_IMAGE_MALE()), nullptr);
    EXPECT_NE(ScreenShell().spriteFromBytes(Png(4, 4)), nullptr);
}

TEST_F(LobbyHeaderTest, TheHomeRowsSpanThePanelsWidthWithoutOverlapping) {
    // The second row below looks up chest boxes by path, so they have to be built before the
    // frames run.
    BuildHomeChestRow(*home);
    Start();
    const auto panel = screen.Where(*menu->MenuPanel);
    ASSERT_TRUE(panel.has_value());
    // A row may stop short of each edge by a tenth of the panel: 108 on a panel 1080 wide.
    const float margin = panel->width * 0.1f;
    // A missing or undrawn control is recorded as a failure and yields an empty rectangle, so the
    // remaining controls are still checked.
    const auto where = [&](const char* name) {
        auto* object = menu->MenuPanel->FindChild(name);
        EXPECT_NE(object, nullptr) << name;
        auto at = object != nullptr ? screen.Where(*object) : std::nullopt;
        EXPECT_TRUE(at.has_value()) << name << " is drawn";
        return at.value_or(engine::Rect{});
    };
    const std::vector<std::vector<const char*>> rows = {
        {"ArenaImage", "ArenaName"},
        {"ChestBox/ChestBoxes/FreeChest", "ChestBox/ChestBoxes/CrownChest",
         "ChestBox/ChestBoxes/WinChest1"},
        {"BattleButton", "ChallengeButton", "TournamentButton"},
        {"ProfileButton", "SettingButton", "LeaderBoardButton", "AchievementButton"},
        {"MessageButton", "BattleReportButton", "WatchVideoButton"},
    };
    // Collects controls across rows, so each one is compared with those of the rows above as well
    // as with its neighbours.
    std::vector<engine::Rect> placed;
    for (const auto& row : rows) {
        // Both start at the opposite edge of the panel, so the first control of the row replaces
        // them.
        float left = panel->x + panel->width, right = panel->x;
        for (const char* name : row) {
            const engine::Rect r = where(name);
            left = std::min(left, r.x);
            right = std::max(right, r.x + r.width);
            // The comparisons are strict, so controls that only touch pass: one ending at 200 and
            // another starting at 200 do not overlap.
            for (const auto& other : placed)
                EXPECT_FALSE(r.x < other.x + other.width && other.x < r.x + r.width &&
                             r.y < other.y + other.height && other.y < r.y + r.height)
                    << name << " overlaps another control";
            placed.push_back(r);
        }
        EXPECT_LE(left, panel->x + margin) << row.front() << "'s row starts at the left";
        // The arena row ends with the sign-in button, which only a guest has.
        if (row.front() != std::string("ArenaImage")) {
            EXPECT_GE(right, panel->x + panel->width - margin)
                << row.front() << "'s row reaches the right";
        }
    }
}

TEST_F(LobbyHeaderTest, AGuestIsOfferedTheGoogleSignInOnceEvenWhileThePromptShows) {
    // Set before the panel is shown again, because the offer depends on the player being a guest.
    AppSettings::Instance().SetGuestId("guest-1");
    // The panel offers the sign-in each time it is shown.
    menu->MenuPanel->SetActive(false);
    // Hiding and showing the panel gives it a further occasion to offer the sign-in, which must
    // not add a second one.
    menu->MenuPanel->SetActive(true);
    Start();
    // Runs the manual clock on, so that the prompt is up before the frame is read.
    lobby.kit.StepFor(3000);
    ASSERT_TRUE(home->googleLoginPopup->ActiveInHierarchy()) << "the prompt shows";
    const auto all = Texts();
    // The whole frame is counted, so a sign-in button still drawn beneath the prompt with the same
    // words would make it 2.
    EXPECT_EQ(std::count(all.begin(), all.end(), "Sign in with google"), 1);
    EXPECT_FALSE(screen.TextsIn(*home->googleLoginPopup).empty()) << "the prompt says something";
}

}  // namespace
}  // namespace mavrel
