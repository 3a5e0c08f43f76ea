// A battle against the test server on loopback in the client's window: the
// real battle scene with its screen, drawn by the renderer and played by
// mouse events that SDL delivers to the window, as a player's hand would.
#include "NameCaptions.h"
#include "SceneWindow.h"
#include "core/HandType.h"
#include "engine/Camera.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/paint/PlaceholderName.h"
#include "engine/testing/RecordingPainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/KnightBattleFixture.h"
#include "match/NamedObject.h"
#include "match/battle/GameConst.h"
#include "match/game/GameManager.h"
#include "ui/battle/BattleFieldView.h"
#include "ui/battle/DeployControls.h"
#include "ui/battle/GamePlayUIScreen.h"
#include "ui/battle/LaneDrag.h"
#include "ui/battle/PlayerUIScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {
namespace {

using drawtest::SceneWindow;
using engine::Color;
using engine::Rect;
using engine::Vector2;
using engine::testing::ColorNear;
using engine::testing::PixelAt;

constexpr float kLaneLength = static_cast<float>(GameConst::TOTAL_LANE_DIST) / 1000.0f;

class BattleInWindowTest : public battletest::KnightBattleFixture {
protected:
    explicit BattleInWindowTest(bool botDeploys = false) : KnightBattleFixture(botDeploys) {}
    void SetUp() override {
        MAVREL_SKIP_WITHOUT_SHARED_XVFB();
        win = std::make_unique<SceneWindow>(*h.engine, std::string(BuildingTarget::kTag));
    }
    void TearDown() override { win.reset(); }

    // Joins the server's battle and lets the screen's panels and cards
    // slide into their places.
    bool JoinAndSettle() {
        if (!JoinRunningBattle())
            return false;
        for (int frame = 0; frame < 25; ++frame)
            Frame(100);
        return true;
    }
    // Where the field camera shows lane building `id`, in the window's pixels.
    Vector2 BuildingOnScreen(std::int32_t id) {
        const Vector2 at = LaneOnScreen(id);
        return {at.x, static_cast<float>(win->window->GetPainter().Height()) - at.y};
    }
    // How the field view shows the battle position (x, z) in this window.
    Vector2 FieldPixel(float x, float z) {
        const auto* camera = Battle().cameraObj_zeroAngle->GetComponent<engine::Camera>();
        const auto& painter = win->window->GetPainter();
        return FieldProjection(*camera, float(painter.Width()), float(painter.Height()))
            .ToPixel(x, z);
    }

    // Clicks the three cards where the window drew them, once the row shows
    // them all.
    void TapCards(const std::vector<std::int32_t>& cards) {
        ASSERT_TRUE(RunUntil([&] { return SlotsShow(cards); }, 100));
        for (std::int32_t card : cards) {
            const Rect slot = win->RectOf(SlotOf(card)->Object());
            ASSERT_EQ(win->renderer.HitTest(slot.Centre()), &SlotOf(card)->Object()) << card;
            win->Click(slot.Centre());
            Frame(0);
        }
        ASSERT_EQ(Screen().getNumberOfSelectedCards(), 3);
    }
    // Drags a control of the screen from where the window drew it onto a
    // lane building, then holds the clock until the server's echo has
    // placed the deploy, so no deploy lands in the past.
    void DragOnto(engine::GameObject& control, std::int32_t building) {
        const std::int32_t before = Battle().deployCounter();
        Frame(0);  // the control drawn where it is now
        win->DragFromTo(win->RectOf(control).Centre(), BuildingOnScreen(building));
        Frame(0);
        ASSERT_TRUE(DeployedAndPlaced(before)) << "deploy " << before + 1;
    }
    void DeployHand(const std::vector<std::int32_t>& cards, std::int32_t building) {
        TapCards(cards);
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Screen().characterSelectedId(), 101) << "the Knight";
        DragOnto(Screen().selectedCharacterUI->Object(), building);
    }

    std::unique_ptr<SceneWindow> win;
};

using Calls = std::vector<engine::RecordingPainter::Call>;

// The field view's fill of the lane around `x` from `top` to `bottom` in a
// recorded frame, as an index into it, or -1.
int LaneFill(const Calls& calls, float x, float top, float bottom) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto& c = calls[i];
        if (c.kind == engine::RecordingPainter::Kind::FillRect && c.rect.x < x &&
            x < c.rect.x + c.rect.width && std::abs(c.rect.y - top) < 2 &&
            std::abs(c.rect.y + c.rect.height - bottom) < 2 && c.rect.width < 200)
            return static_cast<int>(i);
    }
    return -1;
}

// Whether anything drawn after call `after` covers `at`.
bool CoveredAfter(const Calls& calls, int after, Vector2 at) {
    for (std::size_t i = static_cast<std::size_t>(after) + 1; i < calls.size(); ++i) {
        const Rect r = engine::Intersect(calls[i].rect, calls[i].clip);
        if (r.Contains(at.x, at.y))
            return true;
    }
    return false;
}

// The first row from the top, over the column around `at`, with a few
// pixels in the colour of element 101 (the knight's figure), or -1.
float FigureTop(const engine::Texture& shot, Vector2 at) {
    const Color knight = engine::ElementColor(101);
    for (int y = 0; y < static_cast<int>(at.y) + 40 && y < shot.Height(); ++y) {
        if (engine::testing::PixelsDifferentFrom(shot, {at.x - 30, float(y), 60, 1}, knight) <= 57)
            return static_cast<float>(y);
    }
    return -1;
}

// A recording painter that also keeps the stand-in pictures drawn and the
// calls each made, so that what a picture carries (a card's rank) is told
// apart from the screen's own words.
class PicturePainter : public engine::RecordingPainter {
public:
    using RecordingPainter::RecordingPainter;
    struct Picture {
        engine::PlaceholderPicture::Kind kind;
        Rect rect;
        std::size_t from, to;  // its calls
    };
    void DrawPlaceholder(const engine::PlaceholderPicture& picture, Rect destination,
                         Color tint) override {
        const std::size_t from = Calls().size();
        Painter::DrawPlaceholder(picture, destination, tint);
        pictures.push_back({picture.kind, destination, from, Calls().size()});
    }
    // The texts of the frame that no picture wrote.
    std::vector<Call> OwnTexts() const {
        std::vector<Call> texts;
        for (std::size_t i = 0; i < Calls().size(); ++i) {
            const bool inPicture = std::any_of(pictures.begin(), pictures.end(),
                                               [i](auto& p) { return p.from <= i && i < p.to; });
            if (Calls()[i].kind == Kind::Text && !inPicture)
                texts.push_back(Calls()[i]);
        }
        return texts;
    }
    std::vector<Picture> pictures;
};

bool HasLetter(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}
bool BareNumber(const std::string& text) {
    return !HasLetter(text) && std::any_of(text.begin(), text.end(),
                                           [](unsigned char c) { return std::isdigit(c) != 0; });
}
// Whether `other` stands beside `number` as its caption would: on its line
// not far along it, or just over or under it.
bool Beside(const Rect& number, const Rect& other) {
    const float across =
        std::max(other.x - (number.x + number.width), number.x - (other.x + other.width));
    const float down =
        std::max(other.y - (number.y + number.height), number.y - (other.y + other.height));
    const float reach = 2 * number.height;
    return (down < 0 && across < 8 * reach) || (across < 0 && down < reach) ||
           (across < reach && down < reach);
}

// Each number the frame writes has words (a caption, or it is words and a
// number itself) or a picture of what it counts (a gem, a trophy, a spell)
// beside it; no two of its texts lie over each other. The numbers without
// either, and the texts over others.
std::vector<std::string> Unreadable(const PicturePainter& frame) {
    using Kind = engine::PlaceholderPicture::Kind;
    std::vector<std::string> found;
    const auto texts = frame.OwnTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& t = texts[i];
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Rect both = engine::Intersect(t.rect, texts[j].rect);
            if (both.width > 1 && both.height > 1)
                found.push_back("\"" + t.text + "\" over \"" + texts[j].text + "\"");
        }
        if (!BareNumber(t.text))
            continue;
        const bool captioned = std::any_of(texts.begin(), texts.end(), [&](const auto& other) {
            return HasLetter(other.text) && Beside(t.rect, other.rect);
        });
        const bool pictured =
            std::any_of(frame.pictures.begin(), frame.pictures.end(), [&](const auto& p) {
                return (p.kind == Kind::Gem || p.kind == Kind::Coin || p.kind == Kind::Trophy ||
                        p.kind == Kind::Spell) &&
                       Beside(t.rect, p.rect);
            });
        if (!captioned && !pictured)
            found.push_back("\"" + t.text + "\" says not what it counts");
    }
    return found;
}

std::string Listed(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items)
        out += "\n  " + item;
    return out;
}

TEST_F(BattleInWindowTest, TheFieldShowsItsLanesWhereTheyAreAndAUnitWalkingUpItsLane) {
    ASSERT_TRUE(JoinAndSettle());
    const int width = win->window->GetPainter().Width();
    const int height = win->window->GetPainter().Height();

    // The lanes, before any unit walks them: each in the colour the field
    // view gives it, around its buildings, the three apart.
    engine::RecordingPainter recorded(width, height);
    win->renderer.Draw(recorded);
    const engine::Texture field = win->Shot();
    std::vector<Color> lanes;
    for (std::int32_t lane = 1; lane <= GameConst::lane_count; ++lane) {
        SCOPED_TRACE(lane);
        const float x = static_cast<float>(BattleGeometry::BuildingX(lane)) / 1000.0f;
        const Vector2 start = FieldPixel(x, 0), end = FieldPixel(x, kLaneLength);
        EXPECT_GT(start.y, end.y) << "my side is at the bottom";
        EXPECT_NEAR(BuildingOnScreen(lane).x, start.x, 2) << "my building stands on the lane";
        EXPECT_NEAR(BuildingOnScreen(lane + 3).x, start.x, 2) << "theirs too";
        const int fill = LaneFill(recorded.Calls(), start.x, end.y, start.y);
        ASSERT_GE(fill, 0);
        const Rect drawn = recorded.Calls()[static_cast<std::size_t>(fill)].rect;
        const Color colour = recorded.Calls()[static_cast<std::size_t>(fill)].color;
        lanes.push_back(colour);
        // Between the buildings, where nothing of the screen is drawn over
        // it, the lane shows its colour.
        std::optional<Vector2> open;
        for (int tenth = 1; tenth < 10 && !open; ++tenth) {
            for (float across : {0.5f, 0.15f, 0.85f}) {
                const Vector2 at{drawn.x + drawn.width * across,
                                 FieldPixel(x, kLaneLength * float(tenth) / 10).y};
                if (!open && !CoveredAfter(recorded.Calls(), fill, at))
                    open = at;
            }
        }
        ASSERT_TRUE(open.has_value()) << "the screen covers the whole lane";
        EXPECT_TRUE(ColorNear(PixelAt(field, open->x, open->y), colour));
    }
    EXPECT_FALSE(ColorNear(lanes[0], lanes[1]));
    EXPECT_FALSE(ColorNear(lanes[1], lanes[2]));

    // A knight on the middle lane, drawn in its element's colour where the
    // battle has it, and further up thirty ticks later.
    DeployHand({2, 4, 6}, 2);
    if (HasFatalFailure())
        return;
    const std::string card = std::to_string(Battle().deployCounter());
    const auto unitPixel = [&]() -> Vector2 {
        const RedPlayer* unit = Battle().redPlayer(card);
        return unit != nullptr ? FieldPixel(unit->x, unit->z) : Vector2{-1, -1};
    };
    const auto figureAt = [&](const engine::Texture& shot, Vector2 at) {
        const Rect box{at.x - 12, at.y - 12, 24, 24};
        const int all = static_cast<int>(box.width * box.height);
        return all - engine::testing::PixelsDifferentFrom(shot, box, engine::ElementColor(101));
    };
    // It walks out from under the card row, which stands over the field's
    // near end, then is watched for thirty ticks.
    const Rect row = win->RectOf(*Screen().characterToSpawnParent.Get());
    const auto walk = [&](int ticks) {
        for (int tick = 0; tick < ticks; ++tick)
            Frame(100);
    };
    for (int tick = 0; tick < 200 && unitPixel().y + 50 > row.y; ++tick)
        walk(1);
    const Vector2 before = unitPixel();
    ASSERT_LT(before.y + 50, row.y) << "the knight never left the card row";
    const engine::Texture first = win->Shot();
    EXPECT_GT(figureAt(first, before), 10) << "the knight is drawn where it stands";
    walk(30);
    const Vector2 after = unitPixel();
    EXPECT_NEAR(after.x, before.x, 1) << "it keeps to its lane";
    EXPECT_LT(after.y, before.y - 20) << "it walks up the screen from " << before.y;
    const engine::Texture later = win->Shot();
    EXPECT_GT(figureAt(later, after), 10) << "the knight is drawn where it went";
    // The figure's head went up the screen as far as the unit did.
    const float moved = before.y - after.y;
    EXPECT_NEAR(FigureTop(first, before) - FigureTop(later, after), moved, 3);
}

// My buildings stand above the card row, where the player sees them, and
// each takes the drop over its lane's own half of the field: a hand let go
// on the middle of that half deploys.
TEST_F(BattleInWindowTest, AHandDroppedOnTheMiddleOfMyHalfOfALaneDeploys) {
    ASSERT_TRUE(JoinAndSettle());
    const Rect row = win->RectOf(*Screen().characterToSpawnParent.Get());
    for (std::int32_t lane = 1; lane <= GameConst::lane_count; ++lane) {
        const float x = static_cast<float>(BattleGeometry::BuildingX(lane)) / 1000.0f;
        EXPECT_LT(FieldPixel(x, -0.5f).y, row.y) << "building " << lane << " over the card row";
    }
    TapCards({2, 4, 6});
    if (HasFatalFailure())
        return;
    const float x = static_cast<float>(BattleGeometry::BuildingX(2)) / 1000.0f;
    const Vector2 middle = FieldPixel(x, kLaneLength / 4);
    ASSERT_LT(middle.y, row.y);
    const std::int32_t before = Battle().deployCounter();
    Frame(0);
    win->DragFromTo(win->RectOf(Screen().selectedCharacterUI->Object()).Centre(), middle);
    Frame(0);
    ASSERT_TRUE(DeployedAndPlaced(before)) << "the drop on the lane's middle deployed nothing";
    const Character* unit = Battle().battle().FindUnit(std::to_string(Battle().deployCounter()));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(BattleGeometry::getLaneIdFromBuidlingId(unit->buildingId), 2);
}

// Nothing of the screen lies over a lane between its buildings, where the
// units walk: every picture and word of the canvas is drawn beside them.
TEST_F(BattleInWindowTest, NothingOfTheScreenLiesOverTheLanesWhereTheUnitsWalk) {
    ASSERT_TRUE(JoinAndSettle());
    win->Shot();
    std::vector<std::string> over;
    const std::function<void(const engine::GameObject&, const Rect&)> walk =
        [&](const engine::GameObject& object, const Rect& lane) {
            if (!object.ActiveInHierarchy())
                return;
            const bool drawsSomething = object.GetComponent<engine::Image>() != nullptr ||
                                        object.GetComponent<engine::Label>() != nullptr;
            if (const auto drawn = win->renderer.ScreenRectOf(object); drawn && drawsSomething) {
                const Rect both = engine::Intersect(*drawn, lane);
                if (both.width > 0 && both.height > 0)
                    over.push_back(object.Name());
            }
            for (const engine::GameObject* child : object.Children())
                walk(*child, lane);
        };
    for (std::int32_t lane = 1; lane <= GameConst::lane_count; ++lane) {
        const float x = static_cast<float>(BattleGeometry::BuildingX(lane)) / 1000.0f;
        const Vector2 near = FieldPixel(x - 0.5f, 0.6f),
                      far = FieldPixel(x + 0.5f, kLaneLength - 0.6f);
        const Rect walked{std::min(near.x, far.x), std::min(near.y, far.y),
                          std::abs(far.x - near.x), std::abs(far.y - near.y)};
        walk(*Canvas(), walked);
    }
    std::string names;
    for (const std::string& name : over)
        names += " " + name;
    EXPECT_TRUE(over.empty()) << "over the lanes:" << names;
}

// The side columns read as the game's: each control (a count, a button, a
// slot) lies apart from the others of its column, and a slot shows what it
// holds in a picture of its own: a spell its sign, a saved unit its figure,
// an empty slot an empty place, a slot not bought a padlock; never a plain
// frame or a face of one colour.
TEST_F(BattleInWindowTest, TheSideColumnsControlsLieApartEachSlotWithItsPicture) {
    using Kind = engine::PlaceholderPicture::Kind;
    ASSERT_TRUE(JoinAndSettle());
    DeployHand({2, 4, 6}, 2);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(RunUntil([&] { return !Screen().spellItemArray[0]->isSlotEmpty; }, 200))
        << "the server grants a spell after the first deploy";
    Frame(0);
    PicturePainter frame(win->window->GetPainter().Width(), win->window->GetPainter().Height());
    win->renderer.Draw(frame);

    // What a control draws: its own and its shown children's pictures and words.
    const std::function<std::optional<Rect>(const engine::GameObject&)> extent =
        [&](const engine::GameObject& object) -> std::optional<Rect> {
        if (!object.ActiveInHierarchy())
            return std::nullopt;
        std::optional<Rect> all;
        const auto add = [&all](Rect r) {
            if (r.width <= 0 || r.height <= 0)
                return;
            if (!all) {
                all = r;
                return;
            }
            const float right = std::max(all->x + all->width, r.x + r.width);
            const float bottom = std::max(all->y + all->height, r.y + r.height);
            all->x = std::min(all->x, r.x);
            all->y = std::min(all->y, r.y);
            all->width = right - all->x;
            all->height = bottom - all->y;
        };
        const auto* label = object.GetComponent<engine::Label>();
        if (object.GetComponent<engine::Image>() != nullptr ||
            (label != nullptr && !label->text.empty())) {
            if (const auto drawn = win->renderer.ScreenRectOf(object))
                add(*drawn);
        }
        for (const engine::GameObject* child : object.Children()) {
            if (const auto r = extent(*child))
                add(*r);
        }
        return all;
    };
    const auto named = [&](const std::string& name) -> engine::GameObject& {
        engine::GameObject* object = battletest::Named(*Canvas(), name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    };
    const std::vector<std::vector<std::string>> columns{
        {"MyCardCount", "CardInfoButton", "BuySaveCharSlot", "SavedSlot0", "SavedSlot1",
         "SavedSlot2"},
        {"OppCardCount", "QuickChat", "BuySpell", "SpellSlot0", "SpellSlot1", "SpellSlot2"}};
    for (const auto& column : columns) {
        std::vector<std::pair<std::string, Rect>> shown;
        for (const std::string& name : column) {
            if (const auto r = extent(named(name)))
                shown.emplace_back(name, *r);
        }
        EXPECT_GE(shown.size(), 5u) << column.front() << "'s column";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const Rect both = engine::Intersect(shown[i].second, shown[j].second);
                EXPECT_FALSE(both.width > 1 && both.height > 1)
                    << shown[i].first << " over " << shown[j].first;
            }
        }
    }

    // The picture drawn where a slot's picture lies, and no texture there.
    const auto pictureAt = [&](const engine::Image& image) -> std::optional<Kind> {
        const Rect at = win->RectOf(image.Object());
        for (const auto& call : frame.Calls()) {
            const Rect both = engine::Intersect(call.rect, at);
            EXPECT_FALSE(call.kind == engine::RecordingPainter::Kind::Texture && both.width > 1 &&
                         both.height > 1)
                << image.Object().Name() << " shows the texture " << call.text;
        }
        for (const auto& p : frame.pictures) {
            if (std::abs(p.rect.x - at.x) < 2 && std::abs(p.rect.y - at.y) < 2 &&
                std::abs(p.rect.width - at.width) < 2)
                return p.kind;
        }
        return std::nullopt;
    };
    for (const auto& slot : Screen().spellItemArray) {
        SCOPED_TRACE(slot->Object().Name());
        EXPECT_EQ(pictureAt(*slot->spellImage), slot->isSlotEmpty ? Kind::EmptySlot : Kind::Spell);
    }
    bool held = false;
    for (const auto& slot : Screen().addCharacterItemArray) {
        SCOPED_TRACE(slot->Object().Name());
        held = held || !slot->isSlotEmpty;
        const Kind expected = slot->isLocked      ? Kind::LockedSlot
                              : slot->isSlotEmpty ? Kind::EmptySlot
                                                  : Kind::Character;
        EXPECT_EQ(pictureAt(*slot->characterImage), expected);
    }
    EXPECT_TRUE(held) << "the server's battle starts with a saved knight";

    // The quick chat's phrases open beside its button, inside the window,
    // and the button stays where it stood.
    engine::GameObject& open = named("ChatOpenButton");
    const Rect button = win->RectOf(open);
    ASSERT_EQ(win->renderer.HitTest(button.Centre()), &open);
    win->Click(button.Centre());
    Frame(0);
    Frame(0);
    engine::GameObject& phrases = named("ChatHolder");
    ASSERT_TRUE(phrases.ActiveInHierarchy());
    const Rect list = win->RectOf(phrases);
    const Rect window{0, 0, static_cast<float>(win->window->GetPainter().Width()),
                      static_cast<float>(win->window->GetPainter().Height())};
    EXPECT_GT(list.width, 0);
    EXPECT_EQ(engine::Intersect(list, window), list) << "the phrases run off the window";
    EXPECT_EQ(win->RectOf(open), button) << "the phrases pushed the button";
    const Rect both = engine::Intersect(list, button);
    EXPECT_FALSE(both.width > 1 && both.height > 1) << "the phrases lie over the button";
}

TEST_F(BattleInWindowTest, AWholeMatchPlayedByMouseInTheWindowMatchesTheServersLog) {
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(JoinAndSettle());
    const std::string table = ZolviDemoGame::getInstance()->getTableId();

    // Hands of one suit deploy knights; the server grants a spell after the
    // first deploy. Then Freeze, the saved knight and three more hands: six
    // knights win before the clock runs out.
    enum class By { Hand, Spell, Saved };
    const struct Step {
        By by;
        std::vector<std::int32_t> cards;
        std::int32_t building;
    } steps[] = {
        {By::Hand, {2, 4, 6}, 1},    {By::Hand, {3, 5, 7}, 2},   {By::Spell, {}, 1},
        {By::Saved, {}, 3},          {By::Hand, {8, 10, 12}, 3}, {By::Hand, {9, 11, 13}, 1},
        {By::Hand, {15, 17, 19}, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        if (step.by == By::Hand) {
            DeployHand(step.cards, step.building);
        } else {
            DragOnto(step.by == By::Spell ? Screen().spellItemArray[0]->Object()
                                          : Screen().addCharacterItemArray[0]->Object(),
                     step.building);
        }
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(Battle().battle().spellList().size(), 1u);
    std::int32_t knights = 0;
    for (const auto& unit : Battle().battle().playerList())
        knights += unit->IsMe && unit->elementId == 101 ? 1 : 0;
    EXPECT_EQ(knights, 6);

    // Nothing is left to play: the clock runs out undrawn, then the window
    // shows the result.
    win->window->Detach();
    ASSERT_TRUE(PlayUntil([&] { return Shown("ResultDialog"); }));
    win->window->Attach(*h.engine);
    EXPECT_EQ(Battle().gameState(), GameState::RESULT);
    Frame(100);
    const engine::Texture shot = win->Shot();
    const engine::GameObject* score = battletest::Named(*Canvas(), "FinalScore");
    ASSERT_NE(score, nullptr);
    ASSERT_EQ(score->GetComponent<engine::Label>()->text, "3-1") << "the result's win counts";
    const Rect written = win->RectOf(*score);
    EXPECT_GT(engine::testing::PixelsDifferentFrom(shot, written,
                                                   PixelAt(shot, written.x - 2, written.y)),
              20)
        << "the result's score is written";

    ExpectTheServerAgreesWithTheLog(table);
}

// The server's opponent deploys on its own clock as well.
class ServersOwnMatchInWindowTest : public BattleInWindowTest {
protected:
    ServersOwnMatchInWindowTest() : BattleInWindowTest(true) {}

    // An opponent's unit at the far end of its lane, its badge up.
    const RedPlayer* BadgedAtTheFarEnd() {
        for (const auto& [card, view] : Battle().unitViews()) {
            const RedPlayer* unit = Battle().redPlayer(card);
            if (!view.isMine && !view.isSpell && unit != nullptr &&
                unit->cardInfoSpawnedScript.active &&
                !unit->cardInfoSpawnedScript.combinationName.empty() &&
                unit->z > kLaneLength - 1.5f)
                return unit;
        }
        return nullptr;
    }
    PicturePainter Drawn() {
        PicturePainter frame(win->window->GetPainter().Width(), win->window->GetPainter().Height());
        win->renderer.Draw(frame);
        return frame;
    }
};

// Every number of the battle screen says what it counts, by words or a
// picture beside it, and no words lie over others: the badge of the
// opponent's new unit, at the top of the field, stays clear of the score
// panel. The result screen's numbers too.
TEST_F(ServersOwnMatchInWindowTest, EveryNumberSaysWhatItCountsAndNoWordsLieOverOthers) {
    ASSERT_TRUE(JoinAndSettle());
    DeployHand({2, 4, 6}, 2);
    if (HasFatalFailure())
        return;
    win->window->Detach();
    ASSERT_TRUE(PlayUntil([&] { return BadgedAtTheFarEnd() != nullptr; }));
    win->window->Attach(*h.engine);
    Frame(0);
    const RedPlayer& unit = *BadgedAtTheFarEnd();
    const PicturePainter battle = Drawn();
    EXPECT_TRUE(Unreadable(battle).empty()) << Listed(Unreadable(battle));
    const std::string hand(HandTextOfName(unit.cardInfoSpawnedScript.combinationName));
    const auto texts = battle.OwnTexts();
    const auto badge =
        std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == hand; });
    ASSERT_NE(badge, texts.end()) << hand;
    const Rect panel = win->RectOf(*battletest::Named(*Canvas(), "ScorePanel"));
    EXPECT_GE(badge->rect.y, panel.y + panel.height) << "the badge lies on the score panel";
    EXPECT_GT(badge->rect.y, FieldPixel(unit.x, unit.z).y) << "under the unit, inside the field";

    win->window->Detach();
    ASSERT_TRUE(PlayUntil([&] { return Shown("ResultDialog"); }));
    win->window->Attach(*h.engine);
    Frame(100);
    const PicturePainter result = Drawn();
    EXPECT_TRUE(Unreadable(result).empty()) << Listed(Unreadable(result));
    // A hand's row shows the player's character for it as his figure, or
    // no picture when the player has none for that hand.
    const engine::GameObject* rows = battletest::Named(*Canvas(), "ResultCardInfoParent");
    ASSERT_NE(rows, nullptr);
    for (const engine::GameObject* row : rows->Children()) {
        const engine::GameObject* picture = row->FindChild("SelectedChar");
        if (picture == nullptr || !picture->ActiveInHierarchy())
            continue;
        const Rect at = win->RectOf(*picture);
        const bool figure =
            std::any_of(result.pictures.begin(), result.pictures.end(), [&](const auto& p) {
                return p.kind == engine::PlaceholderPicture::Kind::Character &&
                       std::abs(p.rect.x - at.x) < 2 && std::abs(p.rect.y - at.y) < 2;
            });
        EXPECT_TRUE(figure) << row->Name();
    }
}

TEST_F(ServersOwnMatchInWindowTest, AMatchOnTheServersOwnClockEndsInTheResultScreen) {
    ASSERT_TRUE(JoinAndSettle());
    // Three cards clicked and the hand dragged onto the middle lane.
    DeployHand({2, 4, 6}, 2);
    if (HasFatalFailure())
        return;

    // Then only the clock moves: the server's tick pushes keep the battle
    // in step, its opponent deploys, and its lead ends the battle. The log's
    // end leaves once the end stands (at the latest with the result), and
    // the server's answer to it is written on the result.
    win->window->Detach();
    bool paused = false;
    std::int64_t widest = 0;  // the battle's lead over the last server tick
    ASSERT_TRUE(PlayUntil([&] {
        const LaneBattle& b = Battle().battle();
        paused = paused || b.gameState() == GameState::PAUSE;
        widest = std::max(widest, b.lastSimulationDT() - b.serverSimulatedDT());
        const engine::GameObject* sync = battletest::Named(*Canvas(), "SyncText");
        return Shown("ResultDialog") && sync != nullptr &&
               !sync->GetComponent<engine::Label>()->text.empty();
    }));
    win->window->Attach(*h.engine);
    EXPECT_FALSE(paused) << "the battle never waited for the server";
    EXPECT_LE(widest, BattleTuning::MAX_SIMUL_TIME_DIFF_DT);
    EXPECT_GT(Battle().battle().serverSimulatedDT(), 100) << "the server's ticks came";
    std::int32_t theirs = 0;
    for (const auto& unit : Battle().battle().playerList())
        theirs += unit->IsMe ? 0 : 1;
    EXPECT_GE(theirs, 2) << "the opponent deployed on its own";
    EXPECT_EQ(Battle().gameState(), GameState::RESULT);

    // The result screen is drawn on top where it stands, and the result
    // came once.
    Frame(100);
    engine::GameObject* dialog = battletest::Named(*Canvas(), "ResultDialog");
    ASSERT_NE(dialog, nullptr);
    const Rect drawn = win->RectOf(*dialog);
    EXPECT_GT(drawn.width * drawn.height, 0.0f);
    // Its words and buttons lie on a panel of its own, not on the field.
    const engine::GameObject* panel = battletest::Named(*dialog, "Panel");
    ASSERT_NE(panel, nullptr);
    const auto* face = panel->GetComponent<engine::Image>();
    ASSERT_TRUE(face != nullptr && face->sprite && face->sprite->texture);
    const Rect under = win->RectOf(*panel);
    for (const char* name : {"FinalScore", "SyncText", "ChipsParent", "HomeBtn", "LeaveButton"}) {
        const engine::GameObject* part = battletest::Named(*dialog, name);
        ASSERT_NE(part, nullptr) << name;
        const Rect on = win->RectOf(*part);
        EXPECT_TRUE(under.Contains(on.x, on.y) && under.Contains(on.x + on.width, on.y + on.height))
            << name << " lies on the panel";
    }
    EXPECT_TRUE(ColorNear(PixelAt(win->Shot(), under.x + 3, under.y + 3),
                          face->sprite->texture->GetPixel(0, 0)));
    // It says who won, in words written on the panel, clear of its glows.
    const engine::GameObject* outcome = nullptr;
    for (const char* name : {"Winner", "Loser", "Draw"}) {
        const engine::GameObject* part = battletest::Named(*dialog, name);
        ASSERT_NE(part, nullptr) << name;
        if (part->ActiveInHierarchy()) {
            EXPECT_EQ(outcome, nullptr) << "more than one outcome shows";
            outcome = part;
        }
    }
    ASSERT_NE(outcome, nullptr) << "no outcome shows";
    const auto* words = outcome->FindChild("Text")->GetComponent<engine::Label>();
    const std::string expected = outcome->Name() == "Winner"  ? "Victory"
                                 : outcome->Name() == "Loser" ? "Defeat"
                                                              : "Draw";
    EXPECT_EQ(words->text, expected);
    const Rect said = win->RectOf(words->Object());
    EXPECT_TRUE(under.Contains(said.x, said.y) &&
                under.Contains(said.x + said.width, said.y + said.height));
    for (const char* name : {"BottomGlow", "OuterGlow", "FinalScore"}) {
        const engine::GameObject* part = battletest::Named(*dialog, name);
        ASSERT_NE(part, nullptr) << name;
        const Rect both = engine::Intersect(said, win->RectOf(*part));
        EXPECT_TRUE(both.width <= 0 || both.height <= 0) << name << " over the outcome";
    }
    const engine::Texture written = win->Shot();
    EXPECT_GT(engine::testing::PixelsDifferentFrom(written, said,
                                                   PixelAt(written, said.x + 1, said.y + 1)),
              20)
        << "\"" << expected << "\" is written";
    for (int frame = 0; frame < 100; ++frame)
        Frame(100);
    EXPECT_EQ(h.Handled("MSG_WINNER_RECEIVED"), 1u);
    // It reads as the game: no caption is an object's name.
    const auto& painter = win->window->GetPainter();
    const auto names =
        drawtest::NameCaptionsDrawn(*h.engine, win->renderer, painter.Width(), painter.Height());
    std::string found;
    for (const std::string& text : names)
        found += " \"" + text + "\"";
    EXPECT_TRUE(names.empty()) << found;
    // Its three buttons lie apart.
    std::vector<Rect> buttons;
    for (const char* name : {"HomeBtn", "RematchBtn", "LeaveButton"}) {
        const engine::GameObject* button = battletest::Named(*dialog, name);
        ASSERT_NE(button, nullptr) << name;
        if (button->ActiveInHierarchy())
            buttons.push_back(win->RectOf(*button));
    }
    EXPECT_GE(buttons.size(), 2u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const Rect both = engine::Intersect(buttons[i], buttons[j]);
            EXPECT_TRUE(both.width <= 0 || both.height <= 0) << i << " over " << j;
        }
    }

    // The rematch button, clicked where it was drawn: the opponent agrees
    // and the table's next battle starts on the server's clock, a battle of
    // its own from its first tick.
    engine::GameObject* rematch = battletest::Named(*dialog, "RematchBtn");
    ASSERT_TRUE(rematch != nullptr && rematch->ActiveInHierarchy());
    win->Click(win->RectOf(*rematch).Centre());
    ASSERT_TRUE(PlayUntil([&] {
        return h.Handled("MSG_PLAY_AGAIN_SUCCESS") == 1 && GameManager::Instance() != nullptr &&
               Battle().gameState() == GameState::RUNNING;
    })) << "the next battle never ran";
    EXPECT_EQ(h.Handled("MSG_PLAY_AGAIN"), 1u) << "the opponent's rematch push";
    EXPECT_FALSE(Shown("ResultDialog"));
    EXPECT_LT(Battle().battle().lastSimulationDT(), 100);
    EXPECT_EQ(Battle().deployCounter(), 0);
    // It plays: once its cards have slid in, a hand deployed in the new
    // battle is echoed by the server.
    for (int frame = 0; frame < 25; ++frame)
        Frame(100);
    DeployHand({2, 4, 6}, 2);
    if (HasFatalFailure())
        return;
    // And it ends in a result screen of its own.
    ASSERT_TRUE(PlayUntil([&] { return Shown("ResultDialog"); }));
    EXPECT_EQ(h.Handled("MSG_WINNER_RECEIVED"), 2u);
}

}  // namespace
}  // namespace mavrel
