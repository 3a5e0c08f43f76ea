// What the program's lobby draws reads as the game: its badges are drawn
// when due, a popup lies over its backdrop, the deck's tiles stand apart,
// and no screen writes an object's name. Driven by taps where things were
// drawn, against the test server.
#include "ProgramLobby.h"
#include "engine/paint/Renderer.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "match/tutorial/Tutorial.h"
#include "testkit/FrameSteps.h"
#include "ui/lobby/CardDeckDetail.h"
#include "ui/lobby/CardDeckPanel.h"
#include "ui/lobby/CardElementScript.h"
#include "ui/lobby/MainMenu.h"
#include "ui/lobby/MainMenuCenterScript.h"
#include "ui/lobby/SubScreenPopUps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mavrel {
namespace {

using Call = engine::RecordingPainter::Call;
using Kind = engine::RecordingPainter::Kind;

// Edges that only touch do not overlap: a tab from 0 to 216 and the next from 216 to 432 stay
// apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Half a pixel of slack on each side absorbs rounding, so a part starting at 99.6 still lies
// inside an area starting at 100. Equal rectangles lie inside each other.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// How a caption made from an object's name would read: "BattleReportButton"
// as "Battle Report", "CANCEL_GREEN" as "CANCEL GREEN", "CardImg" as is.
std::set<std::string> NameReadings(std::string_view name) {
    // The unchanged name always belongs to the readings, because a caption may be the raw name.
    std::set<std::string> out{std::string(name)};
    // The suffixes are tried in this order on what the one before left over. A name that is
    // nothing but a suffix, such as "Button", is kept, or it would turn into an empty reading.
    for (std::string_view suffix : {"Button", "Btn", "Toggle"}) {
        if (name.size() > suffix.size() && name.ends_with(suffix))
            name.remove_suffix(suffix.size());
    }
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The casts are needed because the character functions are undefined for negative char
        // values.
        const bool upper = std::isupper(static_cast<unsigned char>(name[i])) != 0;
        // A space goes in only where a capital follows a small letter, so "BattleReport" becomes
        // "Battle Report" while "CANCEL" stays in one piece.
        if (upper && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) != 0)
            spaced.push_back(' ');
        spaced.push_back(name[i] == '_' ? ' ' : name[i]);
    }
    // "BattleReportButton" ends up with three readings: itself, "BattleReport" and "Battle
    // Report". Readings that come out alike collapse in the set.
    out.insert(std::string(name));
    out.insert(spaced);
    return out;
}

// Runs the program's lobby on its engine and looks at it through recorded draw calls. A test first
// calls ReachMainPanel, which fills `menu`, then taps and inspects; rectangles and calls describe
// the last drawn frame only, so a change has to be drawn before it can be seen.
class LobbyLooksTest : public ::testing::Test, protected testkit::ProgramLobby {
protected:
    void SetUp() override {
        // Set before ReachMainPanel steps any frames, so the value stands by the time the main
        // menu comes up.
        AppSettings::Instance().AddOrUpdateValue(Tutorial::showTutorialPlayerPref, 1);
    }

    void ReachMainPanel() {
        ASSERT_TRUE(testkit::StepFramesUntil(engine, [&] { return MainPanelShown(); }))
            << Stalled();
        // The panel is looked up only after it is shown; until then `menu` is null, which is why
        // the tests start with this helper.
        menu = GameInitializer::Instance->mainPanel->GetComponent<MainMenu>();
        ASSERT_NE(menu, nullptr);
        Settle();
    }

    // Twenty frames of a thirtieth of a second, about two thirds of a second, let slides and
    // popups come to rest. Nothing is drawn here, so the recorded calls still show the frame
    // before.
    void Settle(int frames = 20) {
        for (int i = 0; i < frames; ++i)
            engine.Step(1.0 / 30);
    }

    void Draw() {
        // Without the reset the calls of earlier frames would stay in the list, and a badge that
        // is gone could still be found.
        painter.Reset();
        renderer.Draw(painter);
    }

    std::optional<engine::Rect> Drawn(engine::GameObject& object) {
        Draw();
        // An object that is switched off, itself or through a parent, counts as not drawn,
        // whatever place the renderer gives for it.
        if (!object.ActiveInHierarchy())
            return std::nullopt;
        return renderer.ScreenRectOf(object);
    }

    // A tap where `object` was drawn, on whatever was drawn on top there.
    void Tap(engine::GameObject& object) {
        // Both the rectangle and the hit test go by the last frame, so one is drawn before they
        // are asked.
        Draw();
        const auto drawn = renderer.ScreenRectOf(object);
        ASSERT_TRUE(drawn.has_value()) << object.Name() << " was not drawn";
        const engine::Vector2 at = drawn->Centre();
        // What lies on top may be a child of the object or something covering it, and the press
        // goes there as a player's would. A test therefore has to check the effect of the tap
        // rather than assume that the object received it.
        engine::GameObject* hit = renderer.HitTest(at);
        ASSERT_NE(hit, nullptr) << "nothing drawn at " << object.Name();
        engine.GetInput().Press(*hit, at);
        engine.GetInput().Release(hit, at);
        Settle();
    }

    engine::GameObject& Find(engine::GameObject& root, const std::string& name) {
        engine::GameObject* found = nullptr;
        // Searches depth first and keeps the first match, so of several objects with one name the
        // earliest wins. Inactive objects are found too, since their state is not looked at.
        std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& at) {
            if (found == nullptr && at.Name() == name)
                found = &at;
            for (auto* child : at.Children())
                walk(*child);
        };
        walk(root);
        EXPECT_NE(found, nullptr) << name;
        // A missing object is reported, but the root is returned, so the caller always has a valid
        // reference to go on with.
        return found != nullptr ? *found : root;
    }

    // Every text the last frame showed that reads as the name of an object
    // under `root` (apart from `skip`) and that no shown label holds: a
    // caption made from the name.
    std::vector<std::string> NamesWritten(engine::GameObject& root,
                                          const engine::GameObject* skip = nullptr) {
        // Collects the objects whose names count, inactive ones included. Leaving at `skip` drops
        // everything beneath it as well.
        std::vector<const engine::GameObject*> objects;
        std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& at) {
            if (&at == skip)
                return;
            objects.push_back(&at);
            for (auto* child : at.Children())
                walk(*child);
        };
        walk(root);
        // Labels are gathered from all roots, not just from `root`, because the recorded calls
        // cover the whole frame. A button labelled "Profile" is thus not reported although its
        // object is called "ProfileButton".
        std::set<std::string> labelled;
        std::vector<engine::GameObject*> roots;
        engine.CollectRoots(roots);
        std::function<void(const engine::GameObject&)> texts = [&](const engine::GameObject& at) {
            // An inactive branch shows no label, so its texts must not excuse a caption drawn
            // elsewhere.
            if (!at.ActiveInHierarchy())
                return;
            if (const auto* label = at.GetComponent<engine::Label>())
                labelled.insert(label->VisibleText());
            for (auto* child : at.Children())
                texts(*child);
        };
        for (auto* top : roots)
            texts(*top);
        std::vector<std::string> out;
        const engine::Rect screen{0, 0, 1080, 1920};
        // Works on the calls already recorded, so the caller has to draw first. A text also has to
        // overlap its clip area, which leaves out list rows scrolled out of view.
        for (const Call& call : painter.Calls()) {
            // Only what the player can see: panels beside the screen are drawn too.
            if (call.kind != Kind::Text || call.text.empty() || !Overlap(call.rect, screen) ||
                !Overlap(call.rect, call.clip) || labelled.contains(call.text))
                continue;
            for (const auto* object : objects) {
                if (NameReadings(object->Name()).contains(call.text)) {
                    out.push_back("\"" + call.text + "\" (" + object->Name() + ")");
                    // One matching object is enough, so a text is listed once per draw call even
                    // if several objects share the name.
                    break;
                }
            }
        }
        return out;
    }

    MainMenu* menu = nullptr;
    // The engine comes from the ProgramLobby base, which is built before these members.
    engine::Renderer renderer{engine};
    // The size must agree with the 1080 by 1920 rectangles the tests compare against.
    engine::RecordingPainter painter{1080, 1920};
};

TEST_F(LobbyLooksTest, ANewCardsBadgeIsDrawnOnItsToggleUntilThePlayerOpensTheDeck) {
    // The flags are kept as the strings "true" and "false", and are written before the menu comes
    // up so that it finds both cards new.
    AppSettings::Instance().AddOrUpdateValue("GotNewChar", std::string("true"));
    AppSettings::Instance().AddOrUpdateValue("GotNewSpell", std::string("true"));
    ReachMainPanel();
    engine::GameObject& deckBadge = *menu->deckBtnIcon.Get();
    engine::GameObject& spellBadge = *menu->spellBtnIcon.Get();
    for (auto* badge : {&deckBadge, &spellBadge}) {
        // Drawn makes a new frame; the holder's rectangle and the calls examined below belong to
        // that same frame.
        const auto rect = Drawn(*badge);
        ASSERT_TRUE(rect.has_value()) << "a badge is drawn while its cards are new";
        const auto holder = renderer.ScreenRectOf(*badge->Parent());
        ASSERT_TRUE(holder.has_value());
        EXPECT_TRUE(Overlap(*rect, *holder)) << "the badge sits on its toggle";
        // A call counts as the red face if it lies within the badge with strong red and little
        // green. A white face has full green and does not pass.
        bool marked = false;
        for (const Call& call : painter.Calls())
            marked =
                marked || ((call.kind == Kind::FillRect || call.kind == Kind::Texture) &&
                           Inside(call.rect, *rect) && call.color.r > 0.5f && call.color.g < 0.3f);
        EXPECT_TRUE(marked) << "the badge has a red face";
    }

    Tap(menu->deckBtnToggle->Object());
    EXPECT_FALSE(Drawn(deckBadge).has_value()) << "opening the deck clears its badge";
    EXPECT_TRUE(Drawn(spellBadge).has_value()) << "the spells stay new";
    // Opening the deck also writes the setting back, so the card does not count as new again from
    // the stored value.
    EXPECT_EQ(AppSettings::Instance().GetValueOrDefault("GotNewChar", ""), "false");
}

// The tab bar spans the screen's width along its bottom, in tabs of one
// width, each a picture of its own over its name, on or off; no check box.
TEST_F(LobbyLooksTest, TheTabBarSpansTheScreenEachTabAPictureOverItsName) {
    ReachMainPanel();
    // Listed from left to right as they stand on the bar, because the loop checks each tab against
    // the right edge of the one before.
    const std::vector<engine::Toggle*> tabs = {
        menu->gemsStoreBtnToggle.Get(), menu->storeBtnToggle.Get(), menu->menuBtnToggle.Get(),
        menu->deckBtnToggle.Get(), menu->SpellBtnToggle.Get()};
    // Index 2 is the menu tab, which needs no tap as the lobby opens on it; index 0 is the tab at
    // the far left. Two rounds show tabs both on and off.
    for (int chosen : {2, 0}) {
        SCOPED_TRACE(chosen);
        if (chosen != 2)
            Tap(tabs[static_cast<std::size_t>(chosen)]->Object());
        // Moves along the bar as the edge where the next tab must begin. On a width of 1080 each
        // tab takes 216, so the tabs start at 0, 216, 432, 648 and 864.
        float left = 0;
        std::set<engine::StandIn::Kind> pictures;
        for (engine::Toggle* toggle : tabs) {
            ASSERT_NE(toggle, nullptr);
            const auto* label = toggle->Object().GetComponentInChildren<engine::Label>();
            ASSERT_NE(label, nullptr);
            const auto rect = Drawn(toggle->Object());
            ASSERT_TRUE(rect.has_value()) << label->text;
            EXPECT_NEAR(rect->x, left, 1) << label->text << " follows the tab before it";
            EXPECT_NEAR(rect->width, painter.Width() / 5.0f, 1) << label->text;
            EXPECT_NEAR(rect->y + rect->height, painter.Height(), 1) << label->text;
            left = rect->x + rect->width;
            // Points into the painter's list, so no frame may be drawn until the checks on this
            // tab are through.
            const Call* caption = nullptr;
            for (const Call& call : painter.Calls())
                if (call.kind == Kind::Text && call.text == label->text &&
                    Overlap(call.rect, *rect))
                    caption = &call;
            ASSERT_NE(caption, nullptr) << label->text;
            EXPECT_TRUE(Inside(caption->rect, *rect)) << label->text;
            // Its picture: drawn inside it, above its name.
            const engine::Image* icon = nullptr;
            for (auto* image : toggle->Object().GetComponentsInChildren<engine::Image>())
                if (image->standIn.kind != engine::StandIn::Kind::ByName &&
                    image->standIn.kind != engine::StandIn::Kind::Frame)
                    icon = image;
            ASSERT_NE(icon, nullptr) << label->text << " has no picture";
            pictures.insert(icon->standIn.kind);
            const auto at = renderer.ScreenRectOf(icon->Object());
            ASSERT_TRUE(at.has_value()) << label->text;
            EXPECT_TRUE(Inside(*at, *rect)) << label->text;
            // Screen coordinates grow downwards, so the picture's lower edge must not pass the top
            // of the caption.
            EXPECT_LE(at->y + at->height, caption->rect.y + 0.5f) << label->text;
            int painted = 0;
            // Each filled shape inside the picture's area adds one. An image that has a place but
            // paints nothing would leave this at 0.
            for (const Call& call : painter.Calls())
                painted += (call.kind == Kind::FillRect || call.kind == Kind::FillPolygon ||
                            call.kind == Kind::FillEllipse) &&
                           Inside(call.rect, *at);
            EXPECT_GT(painted, 0) << label->text << "'s picture is not painted";
            // A check box is taken to be a stroked square, its sides equal to within a pixel,
            // narrower than half the tab: under 108 on a tab of 216. Outlines inside the picture's
            // own area are allowed.
            for (const Call& call : painter.Calls())
                EXPECT_FALSE(call.kind == Kind::StrokeRect && Inside(call.rect, *rect) &&
                             call.rect.width * 2 < rect->width &&
                             std::fabs(call.rect.width - call.rect.height) <= 1 &&
                             !Inside(call.rect, *at))
                    << label->text << " draws a check box";
        }
        // After five tabs of 216 the running edge has to stand at 1080.
        EXPECT_NEAR(left, painter.Width(), 1) << "the last tab ends at the right edge";
        // The set drops repeats, so two tabs sharing a picture would leave fewer than five.
        EXPECT_EQ(pictures.size(), tabs.size()) << "each tab its own picture";
    }
}

TEST_F(LobbyLooksTest, TheUnreadMessagesBadgeIsDrawnUntilTheMessagesAreRead) {
    ReachMainPanel();
    engine::GameObject& home = *menu->MenuPanel.Get();
    auto* center = home.GetComponent<MainMenuCenterScript>();
    ASSERT_NE(center, nullptr);
    engine::GameObject& badge = *center->MszImg.Get();
    engine::GameObject& button = Find(home, "MessageButton");
    // Drawn before the button's rectangle is asked for, so both places come from one frame.
    const auto rect = Drawn(badge);
    ASSERT_TRUE(rect.has_value()) << "the server's messages are unread";
    const auto holder = renderer.ScreenRectOf(button);
    ASSERT_TRUE(holder.has_value());
    EXPECT_TRUE(Overlap(*rect, *holder)) << "the badge sits on the messages button";

    Tap(button);
    auto* host = SubScreenPopUps::Instance();
    ASSERT_TRUE(host->GameMessageScreen->ActiveInHierarchy());
    // Searched under the message screen only, so that a button of the same name on another popup
    // is not picked.
    Tap(Find(*host->GameMessageScreen.Get(), "CloseButton"));
    EXPECT_FALSE(host->IsAnyPopUpActive());
    // Checked after the popup has closed, so the badge is missing because it was cleared and not
    // because something covers it.
    EXPECT_FALSE(Drawn(badge).has_value()) << "read messages clear the badge";
}

TEST_F(LobbyLooksTest, APopupLiesOverADimmedBackdropThatCoversTheLobby) {
    ReachMainPanel();
    auto* host = SubScreenPopUps::Instance();
    ASSERT_NE(host, nullptr);
    Tap(Find(*menu->MenuPanel.Get(), "ProfileButton"));
    ASSERT_TRUE(host->ProfileScreen->ActiveInHierarchy()) << "the tap opened the profile";
    // The popup host's own object is the backdrop, and it has to reach over the full screen.
    const auto backdrop = Drawn(host->Object());
    ASSERT_TRUE(backdrop.has_value());
    EXPECT_TRUE(Inside({0, 0, 1080, 1920}, *backdrop)) << "it covers the whole lobby";
    const auto popup = renderer.ScreenRectOf(*host->ProfileScreen.Get());
    ASSERT_TRUE(popup.has_value());

    // The backdrop is a dark, see-through fill drawn before the popup's own.
    std::optional<std::size_t> dim;
    // Positions in the call list are the drawing order, and what is drawn later lies on top.
    std::optional<std::size_t> firstOfPopup;
    const auto& calls = painter.Calls();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        // The first fill that covers the screen, is dark and is neither nearly clear nor nearly
        // solid counts as the backdrop; an alpha of 0.6 would pass, 1.0 would not.
        if (!dim && call.kind == Kind::FillRect && Inside({0, 0, 1080, 1920}, call.rect) &&
            call.color.a > 0.3f && call.color.a < 0.95f && call.color.r < 0.2f)
            dim = i;
        // Calls count for the popup only once the backdrop has been found. Otherwise pieces of the
        // lobby drawn earlier in the same area would be taken for the popup.
        if (!firstOfPopup && call.kind != Kind::Clear && Inside(call.rect, *popup) &&
            Overlap(call.rect, *popup) && dim)
            firstOfPopup = i;
    }
    ASSERT_TRUE(dim.has_value()) << "a dimming backdrop is drawn";
    ASSERT_TRUE(firstOfPopup.has_value()) << "the popup is drawn over it";
    EXPECT_LT(*dim, *firstOfPopup);
    // The point (5, 5) is in the corner of the screen, beside the popup, where lobby controls
    // would otherwise take the tap.
    EXPECT_EQ(renderer.HitTest({5, 5}), &host->Object()) << "the backdrop takes a tap beside";

    // The profile does not close on a tap beside it; its tap lands on the
    // backdrop, not on the lobby under it.
    engine.GetInput().Press(host->Object(), {5, 5});
    // The press goes straight to the backdrop that the hit test has just named, and the popup must
    // still be open once the frames have run.
    engine.GetInput().Release(&host->Object(), {5, 5});
    Settle();
    EXPECT_TRUE(host->ProfileScreen->ActiveInHierarchy());
}

TEST_F(LobbyLooksTest, TheDecksTilesStandApartInsideTheScreen) {
    ReachMainPanel();
    Tap(menu->deckBtnToggle->Object());
    auto* deck = menu->DeckPanel->GetComponentInChildren<CardDeckPanel>();
    ASSERT_NE(deck, nullptr);
    Draw();
    // Names and rectangles are copied out, so the comparisons below do not depend on later frames.
    std::vector<std::pair<std::string, engine::Rect>> tiles;
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& at) {
        if (!at.ActiveInHierarchy())
            return;
        // The walk stops at a tile, so nothing inside one is taken for a tile of its own. A tile
        // without a drawn place is left out.
        if (at.GetComponent<CardElementScript>() != nullptr) {
            if (const auto rect = renderer.ScreenRectOf(at))
                tiles.emplace_back(at.Name(), *rect);
            return;
        }
        for (auto* child : at.Children())
            walk(*child);
    };
    walk(deck->Object());
    // Has to stop the test on failure, because the last loop reads the first six elements without
    // checking the size.
    ASSERT_GE(tiles.size(), 6u) << "the six default tiles at least";
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto& [name, rect] = tiles[i];
        // Tiles shrunk to nothing would never overlap, so a minimum size keeps the comparison
        // below meaningful.
        EXPECT_GT(rect.width, 50) << name;
        EXPECT_GT(rect.height, 50) << name;
        // Starting at i + 1 compares each pair once and never a tile with itself.
        for (std::size_t j = i + 1; j < tiles.size(); ++j)
            EXPECT_FALSE(Overlap(rect, tiles[j].second)) << name << " and " << tiles[j].first;
    }
    // The default tiles are shown whole on the panel when it opens.
    for (std::size_t i = 0; i < 6; ++i) {
        // The first six found are taken for the default tiles, which relies on their coming before
        // the other tiles in the order of the panel's children.
        const auto& [name, rect] = tiles[i];
        EXPECT_TRUE(Inside(rect, {0, 0, 1080, 1920})) << name << " is cut off";
    }
}

TEST_F(LobbyLooksTest, ACardsXpBarIsDrawnFilledAsFarAsItsXp) {
    ReachMainPanel();
    Tap(menu->deckBtnToggle->Object());
    auto* deck = menu->DeckPanel->GetComponentInChildren<CardDeckPanel>();
    ASSERT_NE(deck, nullptr);
    Draw();
    // Counts the cards really checked, so the test cannot pass by skipping every tile.
    int seen = 0;
    for (const auto& tile : deck->defaultTiles) {
        // A place without a character shows no card and has no XP to compare.
        if (tile->characterId <= 0)
            continue;
        auto* bar = tile->xpSlider.slider.Get();
        auto* fill = tile->xpSlider.fill.Get();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(fill, nullptr);
        const auto track = renderer.ScreenRectOf(bar->Object());
        ASSERT_TRUE(track.has_value());
        // The fill picture is the first thing drawn from the bar's left edge.
        const Call* drawn = nullptr;
        for (const Call& call : painter.Calls()) {
            // The fill begins within a pixel of the track's left edge and is taller than half the
            // track, which rules out thin lines drawn along the bar.
            if (call.kind == Kind::FillRect && Inside(call.rect, *track) &&
                std::abs(call.rect.x - track->x) < 1 && call.rect.height > track->height / 2) {
                drawn = &call;
                // Later calls at the same edge are ignored; only the first match is measured.
                break;
            }
        }
        ASSERT_NE(drawn, nullptr) << tile->Object().Name();
        // XP beyond the full bar is capped at 1. On a track 200 wide a value of 0.4 should draw
        // 80, and 1.3 should draw the full 200, each within 1.5.
        const float share = std::min(1.0f, bar->Value());
        EXPECT_NEAR(drawn->rect.width, share * track->width, 1.5f) << tile->Object().Name();
        ++seen;
    }
    EXPECT_GT(seen, 0) << "a default card is shown";
}

TEST_F(LobbyLooksTest, TheCardClassPopupsInfoButtonShowsWhichHandItIsAbout) {
    ReachMainPanel();
    Tap(menu->deckBtnToggle->Object());
    auto* deck = menu->DeckPanel->GetComponentInChildren<CardDeckPanel>();
    ASSERT_NE(deck, nullptr);
    // Takes the first default place that holds a card, as an empty one has no card to ask about.
    CardElementScript* shown = nullptr;
    for (const auto& tile : deck->defaultTiles) {
        if (shown == nullptr && tile->characterId > 0)
            shown = tile.Get();
    }
    ASSERT_NE(shown, nullptr) << "a default card is shown";
    Tap(shown->Object());
    auto* host = SubScreenPopUps::Instance();
    CardDeckDetail& popup = *host->cardDeckDetail.Get();
    ASSERT_TRUE(popup.Object().ActiveInHierarchy()) << "the tap opened the card-class popup";
    // The button is looked up inside the popup, and tapping it opens the box checked next.
    Tap(Find(popup.Object(), "IButton"));
    const auto box = Drawn(*popup.cardDetailParent.Get());
    ASSERT_TRUE(box.has_value()) << "the hand's box is shown";
    // The expected hand is read from the popup's own header, so the test holds for whichever card
    // came first.
    const std::string hand = popup.headerText->text;
    const Call* named = nullptr;
    for (const Call& call : painter.Calls()) {
        // The header shows the same words, so only a text lying within the box counts.
        if (call.kind == Kind::Text && call.text == hand && Inside(call.rect, *box))
            named = &call;
    }
    EXPECT_NE(named, nullptr) << "\"" << hand << "\" in the box";
}

TEST_F(LobbyLooksTest, NoScreenWritesAnObjectsName) {
    ReachMainPanel();
    engine::GameObject& home = *menu->MenuPanel.Get();
    auto* host = SubScreenPopUps::Instance();
    ASSERT_NE(host, nullptr);
    // Pairs a label for failure messages with the taps that lead to the screen from wherever the
    // one before left off.
    struct Screen {
        const char* name;
        std::function<void()> open;
    };
    // The order matters: "card class" taps a tile of the deck that the entry before it opened.
    // "home" does nothing, so it checks the lobby as it was reached.
    const Screen screens[] = {
        {"home", [] {}},
        {"profile", [&] { Tap(Find(home, "ProfileButton")); }},
        {"leaderboard", [&] { Tap(Find(home, "LeaderBoardButton")); }},
        {"messages", [&] { Tap(Find(home, "MessageButton")); }},
        {"battle report", [&] { Tap(Find(home, "BattleReportButton")); }},
        {"achievements", [&] { Tap(Find(home, "AchievementButton")); }},
        {"deck", [&] { Tap(menu->deckBtnToggle->Object()); }},
        {"card class",
         [&] {
             auto* deck = menu->DeckPanel->GetComponentInChildren<CardDeckPanel>();
             ASSERT_NE(deck, nullptr);
             Tap(deck->defaultTiles[0]->Object());
         }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        // Back from the last popup, as the player leaves it.
        if (host->IsAnyPopUpActive()) {
            // Pressed only while a popup is open. Left open, its backdrop would take the tap meant
            // for the next button of the lobby.
            engine.GetInput().PressBackKey();
            Settle();
        }
        screen.open();
        // A tap draws before it presses and then only steps frames, so the opened screen is not
        // recorded until this draw.
        Draw();
        // The chest row has screens of its own.
        EXPECT_EQ(NamesWritten(*menu->MenuPanel.Get(),
                               home.GetComponent<MainMenuCenterScript>()->chestBox.Get()),
                  std::vector<std::string>{});
        // The checks share one frame; each compares all visible texts with the names found in its
        // own part of the lobby.
        EXPECT_EQ(NamesWritten(*menu->DeckPanel.Get()), std::vector<std::string>{});
        EXPECT_EQ(NamesWritten(host->Object()), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace mavrel
