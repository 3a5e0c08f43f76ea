// The lobby's popups and sub-screens read as the game's: each opened by taps
// where its controls were drawn says at its top which screen it is, no count
// is drawn without the words or the picture that say what it counts, the
// profile says whose it is and the settings write the Google state once.
// Against the test server, as a new guest past the tutorial sees them.
#include "DrawnScreen.h"
#include "ProgramLobby.h"
#include "app/MainApp.h"
#include "core/CurrentUser.h"
#include "core/characters/CharacterUIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "match/tutorial/Tutorial.h"
#include "testkit/FrameSteps.h"
#include "ui/lobby/CharacterElementScript.h"
#include "ui/lobby/MainMenuPlayerName.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/GameMessageScript.h"
#include "ui/meta/ProfileScreenScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mavrel {
namespace {

using Call = engine::RecordingPainter::Call;
using Kind = engine::RecordingPainter::Kind;

constexpr std::string_view kMenu = "LobbyCanvas/MainPanel/ViewPort/ScrollView/Content/MenuPanel/";
constexpr std::string_view kPopups = "LobbyCanvas/SubScreenPopUps/";

// A text made of a count and its marks only: "3", "+20", "0+", "5 / 10"; a
// date ("12/29/2026") counts nothing.
bool BareNumber(std::string_view text) {
    if (std::count(text.begin(), text.end(), '/') >= 2)
        return false;
    bool digit = false;
    for (unsigned char c : text) {
        if (std::isdigit(c) != 0)
            digit = true;
        else if (std::isalpha(c) != 0)
            return false;
    }
    return digit;
}

bool Words(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

// `other` stands on `count`'s line, within `reach` of it.
bool Beside(const engine::Rect& count, const engine::Rect& other, float reach) {
    const float gapX =
        std::max({0.0f, other.x - (count.x + count.width), count.x - (other.x + other.width)});
    const bool sameLine = other.y < count.y + count.height && count.y < other.y + other.height;
    return sameLine && gapX <= reach;
}

// The counts among `calls` with neither words nor a picture beside them.
std::vector<std::string> BareCounts(const std::vector<Call>& calls) {
    std::vector<std::string> bare;
    for (const Call& count : calls) {
        if (count.kind != Kind::Text || !BareNumber(count.text))
            continue;
        const bool said = std::any_of(calls.begin(), calls.end(), [&](const Call& other) {
            if (&other == &count)
                return false;
            if (other.kind == Kind::Text)
                return Words(other.text) && Beside(count.rect, other.rect, 420);
            // A picture: an icon's shapes or texture, no wider than a tile.
            const bool picture = other.kind == Kind::FillEllipse ||
                                 other.kind == Kind::FillPolygon || other.kind == Kind::Texture;
            return picture && other.rect.width < 260 && Beside(count.rect, other.rect, 150);
        });
        if (!said)
            bare.push_back(count.text);
    }
    return bare;
}

class PopupLooksTest : public ::testing::Test, protected testkit::ProgramLobby {
protected:
    void SetUp() override {
        AppSettings::Instance().AddOrUpdateValue(Tutorial::showTutorialPlayerPref, 1);
        ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); }))
            << Stalled();
        Settle(60);
    }

    void Settle(int frames = 20) {
        for (int i = 0; i < frames; ++i)
            engine.Step(1.0 / 30);
    }

    // Taps the controls at `paths` in turn, each where it was drawn.
    ::testing::AssertionResult TapAll(const std::vector<std::string>& paths) {
        for (const auto& path : paths) {
            auto* control = engine.Find(path);
            if (control == nullptr)
                return ::testing::AssertionFailure() << path << " is not shown";
            if (auto tapped = drawn.Tap(*control); !tapped)
                return tapped << " (" << path << ")";
            Settle();
        }
        return ::testing::AssertionSuccess();
    }

    // What a new frame paints of the screen at `path` and over it: from its
    // face on, leaving out the lobby drawn under it.
    std::vector<Call> CallsIn(const std::string& path) {
        auto* object = engine.Find(path);
        if (object == nullptr)
            return {};
        const auto where = drawn.Where(*object);
        auto calls = drawn.CallsIn(*object);
        const auto face = std::find_if(calls.begin(), calls.end(), [&](const Call& c) {
            return where && std::abs(c.rect.x - where->x) < 1 &&
                   std::abs(c.rect.y - where->y) < 1 && std::abs(c.rect.width - where->width) < 1;
        });
        if (face != calls.end())
            calls.erase(calls.begin(), face);
        return calls;
    }

    // The texts of the popup at `popup` drawn inside its part at `path`.
    std::vector<std::string> TextsIn(const std::string& popup, const std::string& path) {
        auto* object = engine.Find(path);
        const auto where = object != nullptr ? drawn.Where(*object) : std::nullopt;
        std::vector<std::string> texts;
        for (const Call& c : CallsIn(popup)) {
            const engine::Rect& r = c.rect;
            if (where && c.kind == Kind::Text && r.x >= where->x - 0.5f && r.y >= where->y - 0.5f &&
                r.x + r.width <= where->x + where->width + 0.5f &&
                r.y + r.height <= where->y + where->height + 0.5f)
                texts.push_back(c.text);
        }
        return texts;
    }

    testkit::DrawnScreen drawn{engine};
};

bool Has(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(PopupLooksTest, EachPopupSaysWhichItIsAndNoCountStandsBare) {
    struct Popup {
        const char* name;
        std::vector<std::string> entry;  // the controls tapped from the home screen
        std::string shown;               // the popup's object
        std::string title;
        std::vector<std::string> leave;   // the controls back to the home screen
        std::vector<std::string> says{};  // what else it writes for a new guest
    };
    const std::string menu(kMenu);
    const std::string popups(kPopups);
    const std::string arenas = "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript";
    const std::string tournament = "MatchMakingCanvas/TournamentController";
    const std::string tournamentList = tournament + "/TournamentParentScreen";
    const Popup table[] = {
        {"profile",
         {menu + "ProfileButton"},
         popups + "ProfileScreen",
         "Profile",
         {popups + "ProfileScreen/CloseButton"}},
        {"settings",
         {menu + "SettingButton"},
         popups + "SettingScreen",
         "Settings",
         {popups + "SettingScreen/CloseButton"}},
        {"leaderboard",
         {menu + "LeaderBoardButton"},
         popups + "LeaderBoard",
         "Leaderboard",
         {popups + "LeaderBoard/CloseButton"},
         // Why the list is empty, and the way to fill it.
         {"Log in with Facebook to see how you rank among your friends", "Login with Facebook"}},
        {"achievements",
         {menu + "AchievementButton"},
         popups + "AchivementScreen",
         "Achievements",
         {popups + "AchivementScreen/CloseButton"},
         {"First win", "Win a battle", "Locked"}},
        {"messages",
         {menu + "MessageButton"},
         popups + "GameMessageScreen",
         "Messages",
         {popups + "GameMessageScreen/CloseButton"}},
        {"battle report",
         {menu + "BattleReportButton"},
         popups + "BattleReportScreen",
         "Battle Report",
         {popups + "BattleReportScreen/CloseButton"}},
        {"arenas",
         {"LobbyCanvas/MainPanel/TopBar/ArenaButton"},
         arenas,
         "Arenas",
         {arenas + "/Close"}},
        {"tournament",
         {menu + "TournamentButton"},
         tournament,
         "Tournament",
         {tournament + "/Back"}},
        {"tournament rules",
         {menu + "TournamentButton", tournamentList + "/Info"},
         tournamentList + "/Rules",
         "Rules",
         {tournamentList + "/Rules/Close", tournament + "/Back"}},
    };
    for (const auto& popup : table) {
        SCOPED_TRACE(popup.name);
        ASSERT_TRUE(TapAll(popup.entry));
        ASSERT_NE(engine.Find(popup.shown), nullptr) << "the taps opened it";
        const auto texts = TextsIn(popup.shown, popup.shown);
        EXPECT_TRUE(Has(texts, popup.title)) << "its title is drawn";
        // Read as the player reads it: a text wrapped on lines is whole again.
        std::string read;
        for (const auto& text : texts)
            read += text + " ";
        for (const auto& text : popup.says)
            EXPECT_NE(read.find(text), std::string::npos) << text << " in: " << read;
        EXPECT_EQ(BareCounts(CallsIn(popup.shown)), std::vector<std::string>{});
        ASSERT_TRUE(TapAll(popup.leave));
        EXPECT_EQ(engine.Find(popup.shown), nullptr) << "closed again";
    }
}

// The check itself: a count alone is found, one after its words or its icon
// is not.
TEST(PopupLooksCheck, ACountWithoutWordsOrPictureBesideItIsBare) {
    const auto text = [](std::string t, engine::Rect r) {
        return Call{Kind::Text, r, {}, std::move(t), {}, {}};
    };
    const Call coin{Kind::FillEllipse, {100, 500, 40, 40}, {}, {}, {}, {}};
    EXPECT_EQ(BareCounts({text("250", {160, 505, 40, 30}), coin}), std::vector<std::string>{});
    EXPECT_EQ(BareCounts({text("Win Streak", {100, 300, 120, 30}), text("0", {500, 300, 12, 30})}),
              std::vector<std::string>{});
    EXPECT_EQ(BareCounts({text("0+", {500, 900, 24, 30}), text("Arena 1", {100, 300, 80, 30})}),
              std::vector<std::string>{"0+"});
    EXPECT_EQ(BareCounts({text("5 / 10", {500, 900, 60, 30}), text("-", {570, 900, 12, 30})}),
              std::vector<std::string>{"5 / 10"});
    EXPECT_EQ(BareCounts({text("12/29/2026", {500, 900, 120, 30})}), std::vector<std::string>{});
}

TEST_F(PopupLooksTest, TheProfileShowsThePlayersNameAndPicture) {
    ASSERT_TRUE(TapAll({std::string(kMenu) + "ProfileButton"}));
    auto* host = SubScreenPopUps::Instance();
    ASSERT_NE(host, nullptr);
    auto* screen = host->ProfileScreen->GetComponent<ProfileScreenScript>();
    ASSERT_NE(screen, nullptr);
    const auto user = MainApp::m_mainApp->GetCurrentUserPtr();
    ASSERT_TRUE(user);
    const std::string shown = ShownPlayerName(user->FriendName());
    ASSERT_TRUE(shown.starts_with("Guest ")) << "a new guest: " << user->FriendName();
    const std::string popup = std::string(kPopups) + "ProfileScreen";
    EXPECT_TRUE(Has(TextsIn(popup, popup), shown)) << "his name as the header writes it";
    // The default picture is nobody's own: his stand-in is drawn, in his
    // colour and with his initial, rather than a grey square.
    ASSERT_NE(screen->avatar.Get(), nullptr);
    EXPECT_TRUE(drawn.Where(screen->avatar->Object()).has_value());
    EXPECT_FALSE(drawn.InGreys(screen->avatar->Object()));
    EXPECT_TRUE(Has(TextsIn(popup, popup + "/Avatar"), "G"));
}

bool ListPartsMeet(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect both = engine::Intersect(a, b);
    return both.width > 0.5f && both.height > 0.5f;
}

// The arena and tournament lists scroll inside their panels, under their
// titles and above the lobby's tab bar: nothing of a list is drawn over the
// tab bar or past its panel.
TEST_F(PopupLooksTest, TheArenaAndTournamentListsStayAboveTheTabBarInsideTheirPanels) {
    const std::string tournament = "MatchMakingCanvas/TournamentController";
    const struct {
        const char* name;
        std::string open;
        std::string panel;
        std::string list;
        std::string close;
    } lists[] = {
        {"arenas", "LobbyCanvas/MainPanel/TopBar/ArenaButton",
         "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript",
         "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript/List",
         "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript/Close"},
        {"tournaments", std::string(kMenu) + "TournamentButton", tournament,
         tournament + "/TournamentParentScreen/List", tournament + "/Back"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        ASSERT_TRUE(TapAll({l.open}));
        auto* list = engine.Find(l.list);
        auto* bar = engine.Find("LobbyCanvas/MainPanel/BottomBar");
        ASSERT_TRUE(list != nullptr && bar != nullptr);
        const auto barAt = drawn.Where(*bar);
        const auto panelAt = drawn.Where(*engine.Find(l.panel));
        const auto listAt = drawn.Where(*list);
        ASSERT_TRUE(barAt && panelAt && listAt);
        EXPECT_FALSE(ListPartsMeet(*listAt, *barAt));
        // What the list's view cuts shows only inside the panel and off the bar.
        int shown = 0;
        for (const Call& c : drawn.Draw().Calls()) {
            if (c.kind == Kind::Clear || !ListPartsMeet(c.clip, *listAt) ||
                engine::Intersect(c.clip, *listAt) != c.clip)
                continue;
            const engine::Rect visible = engine::Intersect(c.rect, c.clip);
            if (visible.width <= 0.5f || visible.height <= 0.5f)
                continue;
            ++shown;
            EXPECT_FALSE(ListPartsMeet(visible, *barAt)) << c.text << " over the tab bar";
            EXPECT_EQ(engine::Intersect(visible, *panelAt), visible) << c.text << " past the panel";
        }
        EXPECT_GT(shown, 0) << "the list's rows are drawn";
        ASSERT_TRUE(TapAll({l.close}));
    }
}

// An arena's cards are characters of the game: each tile shows its
// character's figure (a stand-in until its face is there, not a card's back)
// over the name the catalogue gives it.
TEST_F(PopupLooksTest, AnArenasCardsShowTheirCharactersFiguresAndNames) {
    ASSERT_TRUE(TapAll({"LobbyCanvas/MainPanel/TopBar/ArenaButton"}));
    const std::string panel = "LobbyCanvas/MainPanel/ArenaPanel/ArenaListPanel/ArenaPanelScript";
    std::vector<characterElementScript*> cards;
    std::vector<engine::GameObject*> open{engine.Find(panel + "/List")};
    ASSERT_NE(open.front(), nullptr);
    while (!open.empty()) {
        auto* object = open.back();
        open.pop_back();
        if (auto* card = object->GetComponent<characterElementScript>())
            cards.push_back(card);
        for (auto* child : object->Children())
            open.push_back(child);
    }
    ASSERT_FALSE(cards.empty());
    for (auto* card : cards) {
        SCOPED_TRACE(card->Object().Name());
        const std::string name = CharacterUIManager::Instance().GetCharacterName(card->characterId);
        EXPECT_FALSE(name.empty()) << "a character of the test server's catalogue";
        ASSERT_NE(card->cardimage.Get(), nullptr);
        if (card->cardimage->sprite == nullptr) {
            EXPECT_EQ(card->cardimage->standIn.kind, engine::StandIn::Kind::DeckTile);
        }
        const auto picture = drawn.Where(card->cardimage->Object());
        const auto tile = drawn.Where(card->Object());
        ASSERT_TRUE(picture && tile);
        EXPECT_EQ(engine::Intersect(*picture, *tile), *picture) << "the picture is the tile's";
        // The name is written on the tile, under its picture.
        const auto calls = drawn.CallsIn(card->Object());
        const auto written = std::find_if(calls.begin(), calls.end(), [&](const Call& c) {
            return c.kind == Kind::Text && c.text == name;
        });
        ASSERT_NE(written, calls.end()) << name << " on the tile";
        EXPECT_GE(written->rect.y, picture->y + picture->height - 0.5f);
        // Nothing else shows on the tile's face: no card's back peeks out
        // around the picture.
        for (const Call& c : calls) {
            const bool face = c.rect == *tile;
            if (!face && &c != &*written) {
                EXPECT_EQ(engine::Intersect(c.rect, *picture), c.rect)
                    << static_cast<int>(c.kind) << " outside the picture";
            }
        }
    }
    ASSERT_TRUE(TapAll({panel + "/Close"}));
}

// The messages popup's rows (the test server sends two, and a banner) run
// down from the top of their list, under the banner, and scroll inside it.
TEST_F(PopupLooksTest, TheMessagesRunDownFromTheTopOfTheirList) {
    ASSERT_TRUE(TapAll({std::string(kMenu) + "MessageButton"}));
    const std::string popup = std::string(kPopups) + "GameMessageScreen";
    auto* screen = engine.Find(popup)->GetComponent<GameMessageScript>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return screen->bannerGo->ActiveSelf(); }))
        << "the banner is shown";
    Settle();
    auto* panel = screen->ScrollPanel.Get();
    ASSERT_TRUE(panel != nullptr && panel->ChildCount() == 2u);
    auto* list = panel->Parent();
    ASSERT_NE(list->GetComponent<engine::ScrollView>(), nullptr) << "the rows scroll";
    const auto popupAt = drawn.Where(*engine.Find(popup));
    const auto listAt = drawn.Where(*list);
    const auto bannerAt = drawn.Where(*screen->bannerGo);
    const auto titleAt = drawn.Where(*engine.Find(popup + "/Title"));
    ASSERT_TRUE(popupAt && listAt && bannerAt && titleAt);
    EXPECT_EQ(engine::Intersect(*listAt, *popupAt), *listAt) << "the list is inside the popup";
    EXPECT_GE(bannerAt->y, titleAt->y + titleAt->height - 0.5f) << "the banner under the title";
    EXPECT_GE(listAt->y, bannerAt->y + bannerAt->height - 0.5f) << "the list under the banner";
    // The first row at the list's top, the second right under it.
    const auto first = drawn.Where(*panel->Child(0));
    const auto second = drawn.Where(*panel->Child(1));
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->y, listAt->y, 1);
    EXPECT_GT(second->y, first->y + first->height - 0.5f);
    EXPECT_LT(second->y, first->y + first->height + 20);
    ASSERT_TRUE(TapAll({popup + "/CloseButton"}));
}

TEST_F(PopupLooksTest, TheSettingsWriteTheGoogleStateOnceAndItsButtonSaysWhatItDoes) {
    ASSERT_TRUE(TapAll({std::string(kMenu) + "SettingButton"}));
    const std::string screen = std::string(kPopups) + "SettingScreen";
    const auto calls = CallsIn(screen);
    const auto at = [&](std::string_view text) {
        return std::count_if(calls.begin(), calls.end(),
                             [&](const Call& c) { return c.kind == Kind::Text && c.text == text; });
    };
    const auto google = std::find_if(calls.begin(), calls.end(), [](const Call& c) {
        return c.kind == Kind::Text && c.text == "Google:";
    });
    ASSERT_NE(google, calls.end()) << "the row says what it is";
    // On the Google row: its state once, and the button beside it.
    std::vector<std::string> row;
    for (const Call& c : calls)
        if (c.kind == Kind::Text && std::abs(c.rect.Centre().y - google->rect.Centre().y) < 20)
            row.push_back(c.text);
    EXPECT_EQ(row, (std::vector<std::string>{"Google:", "Disconnected", "Sign in"}));
    EXPECT_EQ(TextsIn(screen, screen + "/GoogleButton"), std::vector<std::string>{"Sign in"});
    EXPECT_EQ(at("Disconnected"), 2) << "Google's and Facebook's, each once";
    // The switches keep their words and say their state; the language
    // button says what it chooses.
    for (auto [toggle, caption] :
         {std::pair{"MusicButton", "Music"}, std::pair{"SfxButton", "Sound Effects"},
          std::pair{"PushUpdateButton", "Notifications"}})
        EXPECT_EQ(TextsIn(screen, screen + "/" + toggle),
                  (std::vector<std::string>{caption, "On"}));
    // Their words say the state: no check box stands at their edge, a
    // speck at this size that reads as a fault.
    for (const char* toggle : {"MusicButton", "SfxButton", "PushUpdateButton"}) {
        const auto where = drawn.Where(*engine.Find(screen + "/" + toggle));
        ASSERT_TRUE(where.has_value()) << toggle;
        for (const Call& c : calls)
            EXPECT_FALSE(c.kind != Kind::Text && c.rect.width < where->width / 4 &&
                         where->Contains(c.rect.x, c.rect.y))
                << toggle << ": a small mark drawn at " << c.rect.x << "," << c.rect.y;
    }
    ASSERT_TRUE(TapAll({screen + "/MusicButton"}));
    EXPECT_EQ(TextsIn(screen, screen + "/MusicButton"), (std::vector<std::string>{"Music", "Off"}));
    EXPECT_EQ(TextsIn(screen, screen + "/LanguageButton"),
              (std::vector<std::string>{"Hindi", "Language:"}));
}

}  // namespace
}  // namespace mavrel
