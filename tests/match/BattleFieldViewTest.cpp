#include "ui/battle/BattleFieldView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "BattleScreenFakes.h"
#include "MatchSessionFixture.h"
#include "app/shell/BattleScene.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/paint/PlaceholderName.h"
#include "engine/testing/EngineTestKit.h"
#include "engine/testing/RecordingPainter.h"
#include "match/battle/GameConst.h"
#include "match/game/GameManager.h"
#include "match/game/GameManagerComponent.h"

namespace mavrel::matchtest {
namespace {

using engine::RecordingPainter;
using engine::Rect;
using engine::Vector2;
using Call = RecordingPainter::Call;
using CallKind = RecordingPainter::Kind;

constexpr std::int64_t kFrameMs = 1000 / 30;
constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kLaneLength = float(GameConst::TOTAL_LANE_DIST) / 1000.0f;

ZolviGameTableInfoStruct FieldTable(const std::string& state = "send_start_time_done") {
    ZolviGameTableInfoStruct t = Table(kTable, state);
    t.deltaTime = 200;
    t.allowedScoreDiffForGameOver = 10;
    for (SeatInfoStruct& seat : t.m_seats) {
        seat.allAvailableCharacterList = {battletest::Unit(1, "Knight", 100, 10, 500, 10),
                                          battletest::Unit(2, "Guard", 100, 10, 50, 10),
                                          battletest::Spell(SpellType::FREEZE, "Freeze", 1, 5)};
    }
    return t;
}

bool Near(float a, float b, float tolerance = 1.0f) {
    return std::abs(a - b) <= tolerance;
}

// The first filled rectangle centred on `at` narrower than a lane's spacing
// (the ground is wider).
const Call* FillCentredAt(const std::vector<Call>& calls, Vector2 at,
                          float maxWidth = kWidth / 4.0f) {
    for (const Call& c : calls) {
        const Vector2 centre = c.rect.Centre();
        if (c.kind == CallKind::FillRect && Near(centre.x, at.x) && Near(centre.y, at.y) &&
            c.rect.width < maxWidth)
            return &c;
    }
    return nullptr;
}

// The battle controller over a real battle and match model, with the
// scene's two field cameras seeing a portrait screen, and the field view
// drawing it into a recording painter.
class FieldViewTest : public MatchSessionTest {
protected:
    FieldViewTest() {
        for (std::int32_t id = 1; id <= 6; ++id) {
            manager.AddBuilding(id, id <= 3 ? DirectionEnum::FORWARD : DirectionEnum::BACKWARD,
                                float(BattleGeometry::BuildingX(id)) / 1000.0f,
                                float(BattleGeometry::BuildingZ(id)) / 1000.0f);
        }
        manager.cameraObj_zeroAngle = &FieldCamera("cameraObj_zeroAngle");
        manager.cameraObj_rotateAngle = &FieldCamera("cameraObj_rotateAngle");
        manager.cameraObj_rotateAngle->GetTransform().localEulerAngles.z = 180;
        view = &kit.Make("FieldView").AddComponent<BattleFieldView>();
        view->battle = &manager;
    }

    engine::GameObject& FieldCamera(const char* name) {
        auto& object = kit.Make(name);
        object.GetTransform().localPosition = {0, 0, -10};
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize = 6;
        camera.pixelWidth = kWidth / 2.0f;  // the painter is twice the camera's screen
        camera.pixelHeight = kHeight / 2.0f;
        return object;
    }

    // Where the camera of the zero angle shows the battle position (x, z),
    // in the painter's pixels.
    Vector2 Seen(float x, float z) {
        const auto* camera = manager.cameraObj_zeroAngle->GetComponent<engine::Camera>();
        const auto screen = camera->WorldToScreenPoint({x, z - kLaneLength / 2, 0});
        return {screen.x * 2, kHeight - screen.y * 2};
    }

    std::vector<Call> Paint() {
        RecordingPainter painter(kWidth, kHeight);
        view->Paint(painter);
        return painter.Calls();
    }

    void Running(const ZolviGameTableInfoStruct& table = FieldTable()) {
        Start(table);
        Frames(1);
        manager.startTimeNow(true);
        Frames(30);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            kit.clock.clock.Advance(kFrameMs);
            manager.Update();
        }
    }
    PlayerSpawnInfo FieldEcho(const std::string& cardId, const std::string& owner,
                              std::int64_t tick, std::int32_t building, std::int32_t element = 1) {
        PlayerSpawnInfo r;
        r.cardId = cardId;
        r.playerId = owner;
        r.elementId = element;
        r.buildingId = building;
        r.dtCount = std::int32_t(tick);
        r.serverSimulatedDTCount = std::int32_t(tick);
        return r;
    }
    Building& building(std::int32_t id) { return *manager.buildings()[id - 1]; }

    // The filled rectangle running from `from` to `to` on the screen.
    static const Call* FillSpanning(const std::vector<Call>& calls, Vector2 from, Vector2 to) {
        for (const Call& c : calls) {
            const Vector2 centre = c.rect.Centre();
            if (c.kind == CallKind::FillRect && Near(centre.x, (from.x + to.x) / 2) &&
                Near(c.rect.y, std::min(from.y, to.y)) &&
                Near(c.rect.y + c.rect.height, std::max(from.y, to.y)) &&
                c.rect.width < kWidth / 4.0f)
                return &c;
        }
        return nullptr;
    }
    // The body of a unit of `element`: the polygon in its element's colour.
    static const Call* BodyOf(const std::vector<Call>& calls, int element) {
        const engine::Color colour = engine::ElementColor(element);
        for (const Call& c : calls) {
            if (c.kind == CallKind::FillPolygon && c.color.r == colour.r && c.color.g == colour.g &&
                c.color.b == colour.b)
                return &c;
        }
        return nullptr;
    }
    // The health bar over the unit drawn at `unit`: its back and its fill.
    static std::optional<std::pair<Rect, Rect>> BarOver(const std::vector<Call>& calls,
                                                        Vector2 unit) {
        for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
            const Call &back = calls[i], &fill = calls[i + 1];
            if (back.kind != CallKind::FillRect || fill.kind != CallKind::FillRect)
                continue;
            if (back.rect.x == fill.rect.x && back.rect.y == fill.rect.y &&
                back.rect.height == fill.rect.height && back.rect.y < unit.y &&
                Near(back.rect.Centre().x, unit.x) && fill.rect.width <= back.rect.width)
                return std::make_pair(back.rect, fill.rect);
        }
        return std::nullopt;
    }

    engine::EngineTestKit kit;
    battletest::RecordingGamePlayUI ui;
    battletest::RecordingBattleShell shell;
    battletest::ManualTimer timer;
    GameManager manager{{&kit.clock.clock, &ui, &shell, &timer, {}}};
    BattleFieldView* view = nullptr;
};

TEST_F(FieldViewTest, LanesAndBuildingsStandWhereTheCameraShowsThem) {
    const auto calls = Paint();
    ASSERT_FALSE(calls.empty());
    std::vector<engine::Color> lanes;
    for (std::int32_t lane = 1; lane <= 3; ++lane) {
        const float x = float(BattleGeometry::BuildingX(lane)) / 1000.0f;
        const Call* drawn = FillSpanning(calls, Seen(x, 0), Seen(x, kLaneLength));
        ASSERT_NE(drawn, nullptr) << "lane " << lane;
        lanes.push_back(drawn->color);
    }
    EXPECT_NE(lanes[0], lanes[1]);
    EXPECT_NE(lanes[1], lanes[2]);
    EXPECT_NE(lanes[0], lanes[2]);

    // Mine (1..3, walking forward) at the bottom in one colour, theirs in another.
    std::vector<engine::Color> sides;
    for (std::int32_t id = 1; id <= 6; ++id) {
        const Vector2 at = Seen(building(id).x(), building(id).z());
        EXPECT_EQ(at.y > kHeight / 2.0f, id <= 3) << id;
        const Call* drawn = FillCentredAt(calls, at);
        ASSERT_NE(drawn, nullptr) << "building " << id;
        sides.push_back(drawn->color);
    }
    EXPECT_EQ(sides[0], sides[1]);
    EXPECT_EQ(sides[0], sides[2]);
    EXPECT_EQ(sides[3], sides[5]);
    EXPECT_NE(sides[0], sides[3]);

    // A drag over building 5 lights lane 2, and only it.
    building(5).laneSelected();
    const auto lit = Paint();
    const Call* lane2 = FillSpanning(lit, Seen(0, 0), Seen(0, kLaneLength));
    ASSERT_NE(lane2, nullptr);
    EXPECT_NE(lane2->color, lanes[1]);
    const Call* lane1 = FillSpanning(lit, Seen(-2, 0), Seen(-2, kLaneLength));
    ASSERT_NE(lane1, nullptr);
    EXPECT_EQ(lane1->color, lanes[0]);

    // Without a field camera on, there is nothing to look through.
    manager.cameraObj_zeroAngle->SetActive(false);
    manager.cameraObj_rotateAngle->SetActive(false);
    EXPECT_TRUE(Paint().empty());
}

TEST_F(FieldViewTest, AUnitIsDrawnWhereItStandsAGhostHalfSeenAndWalksUpTheScreen) {
    Running();
    building(2).OnMouseUp();  // a ghost at building 2 until the echo
    auto calls = Paint();
    const Call* ghost = BodyOf(calls, 1);
    ASSERT_NE(ghost, nullptr);
    const Vector2 home = Seen(building(2).x(), building(2).z());
    EXPECT_TRUE(Near(ghost->rect.Centre().x, home.x));
    EXPECT_TRUE(ghost->rect.Contains(home.x, home.y));
    EXPECT_FLOAT_EQ(ghost->color.a, 0.5f);

    manager.setCharacterFromServer(
        FieldEcho("1001", kMe, manager.battle().lastSimulationDT() + 1, 2));
    Frames(18);
    const RedPlayer* drawn = manager.redPlayer("1001");
    ASSERT_NE(drawn, nullptr);
    ASSERT_GT(drawn->z, 0.25f) << "it has walked";
    calls = Paint();
    const Call* unit = BodyOf(calls, 1);
    ASSERT_NE(unit, nullptr);
    EXPECT_FLOAT_EQ(unit->color.a, 1.0f);
    const Vector2 now = Seen(drawn->x, drawn->z);
    EXPECT_TRUE(Near(unit->rect.Centre().x, now.x));
    EXPECT_TRUE(unit->rect.Contains(now.x, now.y));
    EXPECT_LT(now.y, home.y - 40) << "my side walks up the screen";
}

TEST_F(FieldViewTest, HealthBarsShowTheShareOfHealthLeftAndBadgesTheCardsThatDeployed) {
    // A rejoin: the table places my knight with 40 of its 100 health.
    ZolviGameTableInfoStruct t = FieldTable("recalculate_state");
    t.startDT = 12;
    PlayerSpawnInfo wounded = FieldEcho("1001", kMe, 3, 1);
    wounded.spawnTime = 3;
    wounded.health = 40;
    t.characterList.push_back(wounded);
    Start(t);
    manager.Update();
    manager.Update();  // the rejoin reconciliation
    ASSERT_NE(manager.battle().FindUnit("1001"), nullptr);
    ASSERT_EQ(manager.battle().FindUnit("1001")->health, 40);

    // The opponent's new guard, from a pair of cards.
    PlayerSpawnInfo guard = FieldEcho("2001", kOpp, manager.battle().lastSimulationDT() + 1, 5, 2);
    guard.cardIndex = {2, 16, 30};  // the Two of clubs, Three of diamonds, Four of hearts
    guard.combinaitonName = "Pair";
    manager.setCharacterFromServer(guard);
    Frames(1);

    const auto calls = Paint();
    const struct {
        const char* card;
        int element;
        float share;
    } units[] = {{"1001", 1, 0.4f}, {"2001", 2, 1.0f}};
    for (const auto& u : units) {
        const RedPlayer* drawn = manager.redPlayer(u.card);
        ASSERT_NE(drawn, nullptr) << u.card;
        const Vector2 at = Seen(drawn->x, drawn->z);
        ASSERT_NE(BodyOf(calls, u.element), nullptr) << u.card;
        const auto bar = BarOver(calls, at);
        ASSERT_TRUE(bar) << u.card;
        EXPECT_NEAR(bar->second.width / bar->first.width, u.share, 1e-4) << u.card;
    }

    // The badge by the guard, on the screen though he stands at its top: its
    // three cards and the hand's name.
    const Vector2 guardAt = Seen(manager.redPlayer("2001")->x, manager.redPlayer("2001")->z);
    for (const char* rank : {"2", "3", "4", "Pair"}) {
        const auto found = std::find_if(calls.begin(), calls.end(), [&](const Call& c) {
            return c.kind == CallKind::Text && c.text == rank && c.rect.y >= 0 &&
                   Near(c.rect.y, guardAt.y, 250) && Near(c.rect.x, guardAt.x, 120);
        });
        EXPECT_NE(found, calls.end()) << rank;
    }
    // Each bar carries its numbers; my own knight carries no badge.
    const Vector2 knightAt = Seen(manager.redPlayer("1001")->x, manager.redPlayer("1001")->z);
    const Call* knightHealth = nullptr;
    for (const Call& c : calls) {
        if (c.kind == CallKind::Text && Near(c.rect.Centre().x, knightAt.x, 100) &&
            c.rect.y < knightAt.y && c.rect.y > knightAt.y - 200) {
            EXPECT_EQ(knightHealth, nullptr) << "more than the health over my knight: " << c.text;
            knightHealth = &c;
        }
    }
    ASSERT_NE(knightHealth, nullptr);
    EXPECT_EQ(knightHealth->text, "40/100");
    EXPECT_NE(
        std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.text == "100/100"; }),
        calls.end());

    // A unit whose hand came without its name carries no badge at all.
    PlayerSpawnInfo nameless =
        FieldEcho("2002", kOpp, manager.battle().lastSimulationDT() + 1, 4, 2);
    nameless.cardIndex = {5, 19, 33};  // a Five, a Six and a Seven
    manager.setCharacterFromServer(nameless);
    Frames(1);
    const auto later = Paint();
    for (const char* rank : {"5", "6", "7"}) {
        EXPECT_EQ(
            std::find_if(later.begin(), later.end(),
                         [&](const Call& c) { return c.kind == CallKind::Text && c.text == rank; }),
            later.end())
            << rank;
    }
}

TEST_F(FieldViewTest, TheTurnedTableAngleShowsTheFieldHalfATurnRound) {
    ZolviGameTableInfoStruct t = FieldTable();
    t.m_seats[0].cameraAngle = 180;  // I walk backward from buildings 4..6
    Running(t);
    ASSERT_FALSE(manager.cameraObj_zeroAngle->ActiveInHierarchy());
    building(5).OnMouseUp();
    const auto calls = Paint();

    const auto turned = [](Vector2 p) { return Vector2{kWidth - p.x, kHeight - p.y}; };
    std::vector<engine::Color> sides;
    for (std::int32_t id = 1; id <= 6; ++id) {
        const Vector2 at = turned(Seen(building(id).x(), building(id).z()));
        EXPECT_EQ(at.y > kHeight / 2.0f, id >= 4) << "my buildings at the bottom: " << id;
        const Call* drawn = FillCentredAt(calls, at);
        ASSERT_NE(drawn, nullptr) << "building " << id;
        sides.push_back(drawn->color);
    }
    EXPECT_EQ(sides[3], sides[4]);
    EXPECT_NE(sides[0], sides[3]);
    // Lane 1 on the right now.
    const Call* lane1 = FillSpanning(calls, turned(Seen(-2, 0)), turned(Seen(-2, kLaneLength)));
    ASSERT_NE(lane1, nullptr);
    EXPECT_GT(lane1->rect.Centre().x, kWidth / 2.0f);

    const Call* ghost = BodyOf(calls, 1);
    ASSERT_NE(ghost, nullptr);
    const Vector2 home = turned(Seen(building(5).x(), building(5).z()));
    EXPECT_TRUE(ghost->rect.Contains(home.x, home.y));
    EXPECT_GT(home.y, kHeight / 2.0f);
}

TEST_F(FieldViewTest, ASpellsEffectsAreTranslucentCirclesWhereTheyAct) {
    Running();
    ui.spellSelected = true;
    ui.typeSelected = static_cast<std::int32_t>(SpellType::FREEZE);
    building(2).OnMouseUp();
    manager.setCharacterFromServer(
        FieldEcho("1001", kMe, manager.battle().lastSimulationDT() + 2, 2, ui.typeSelected));
    Frames(12);
    const SpellEffect* effect = manager.spellEffect("1001");
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->laneEffect);
    ASSERT_TRUE(effect->travellingEffect);
    const auto calls = Paint();
    for (const EffectObject* e : {&*effect->laneEffect, &*effect->travellingEffect}) {
        const Vector2 at = Seen(e->x, e->z);
        const auto found = std::find_if(calls.begin(), calls.end(), [&](const Call& c) {
            const Vector2 centre = c.rect.Centre();
            return c.kind == CallKind::FillEllipse && Near(centre.x, at.x) &&
                   Near(centre.y, at.y) && c.color.a > 0 && c.color.a < 1;
        });
        EXPECT_NE(found, calls.end()) << e->templateName;
    }
    // The spell object itself shows as its element's icon, no figure.
    EXPECT_EQ(BodyOf(calls, ui.typeSelected), nullptr);

    Frames(30);  // past its duration
    ASSERT_TRUE(effect->ended);
    const auto after = Paint();
    EXPECT_EQ(std::count_if(after.begin(), after.end(),
                            [](const Call& c) {
                                return c.kind == CallKind::FillEllipse && c.color.a < 0.5f;
                            }),
              0);
}

// The battle scene as the client builds it: its field view draws each lane
// building where the scene's collider for it takes the taps.
// For either table angle, a tap at the place a building is drawn reaches that
// building's collider through the camera the lanes' drags look through.
TEST(FieldViewSceneTest, TheScenesBuildingsAreDrawnWhereTheyTakeTaps) {
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned angle" : "zero angle");
        engine::EngineTestKit kit;
        BuildBattleScene(kit.GetEngine());
        kit.Step();
        engine::GameObject* battle = kit.GetEngine().Find("GameManager");
        ASSERT_NE(battle, nullptr);
        auto* view = battle->GetComponent<BattleFieldView>();
        ASSERT_NE(view, nullptr);
        battle->GetComponent<GameManagerComponent>()->manager().rotateCamera(turned ? 180 : 0);
        const engine::Camera* camera = engine::Camera::Main(kit.GetEngine());
        ASSERT_NE(camera, nullptr);
        const int width = int(camera->pixelWidth) * 2, height = int(camera->pixelHeight) * 2;
        RecordingPainter painter(width, height);
        view->Paint(painter);
        for (std::int32_t id = 1; id <= 6; ++id) {
            const std::string name = "Building" + std::to_string(id);
            const engine::GameObject* target = kit.GetEngine().Find(name);
            ASSERT_NE(target, nullptr) << id;
            // The building is drawn where it stands and takes taps there and
            // over its lane's own half, up to the lane's middle.
            const float x = float(BattleGeometry::BuildingX(id)) / 1000.0f;
            const float z = float(BattleGeometry::BuildingZ(id)) / 1000.0f;
            const float half = float(GameConst::TOTAL_LANE_DIST) / 2000.0f;
            const auto screen = camera->WorldToScreenPoint(FieldProjection::ScenePoint(x, z));
            const Vector2 at{screen.x * 2, float(height) - screen.y * 2};
            const Call* drawn = FillCentredAt(painter.Calls(), at, float(width) / 4);
            ASSERT_NE(drawn, nullptr) << "building " << id;
            const auto middle =
                camera->WorldToScreenPoint(FieldProjection::ScenePoint(x, (z + half) / 2));
            for (const Vector2 tap :
                 {Vector2{drawn->rect.Centre().x / 2, (float(height) - drawn->rect.Centre().y) / 2},
                  Vector2{middle.x, middle.y}}) {
                const auto hit = engine::Physics::Raycast(*camera, tap);
                ASSERT_TRUE(hit.has_value()) << "building " << id;
                EXPECT_EQ(hit->object->Name(), name);
            }
        }
        // The turned angle is the one of the player of buildings 4..6: theirs
        // come to the bottom of the screen, 1..3 go to the top.
        const auto first = camera->WorldToScreenPoint(
            kit.GetEngine().Find("Building1")->GetTransform().WorldPosition());
        EXPECT_EQ(first.y > camera->pixelHeight / 2, turned);
    }
}

}  // namespace
}  // namespace mavrel::matchtest
