/*
 * Draws the current battle as flat shapes and placeholder pictures, reading the battle's state
 * without changing it. Paint finds the battle and its active camera, builds a FieldProjection from
 * field coordinates to the painter's pixels, and lets a FieldPainter made for that one call lay
 * down the layers from back to front. On the field, x runs across the lanes and z along them.
 * Later passes cover earlier ones, so the order of the calls is the order of depth.
 */
#include "ui/battle/BattleFieldView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/HandType.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/paint/Painter.h"
#include "engine/paint/PlaceholderName.h"
#include "engine/paint/Placeholders.h"
#include "match/battle/Character.h"
#include "match/battle/GameConst.h"
#include "match/battle/ImmediateSpell.h"
#include "match/game/GameManager.h"
#include "match/game/GameManagerComponent.h"

namespace mavrel {

namespace {

using engine::Color;
using engine::Painter;
using engine::Rect;
using engine::Vector2;

// The field's sizes, in world units.
constexpr float kLaneLength = static_cast<float>(GameConst::TOTAL_LANE_DIST) / 1000.0f;
// Half sizes reach to both sides of a centre: a lane is 1.2 units wide, a building 1.6 wide and
// 1.0 deep.
constexpr float kLaneHalfWidth = 0.6f;
constexpr float kFieldMargin = 1.2f;
constexpr float kFieldHalfWidth = 3.6f;
constexpr float kBuildingHalfWidth = 0.8f;
constexpr float kBuildingHalfDepth = 0.5f;
constexpr float kUnitSize = 1.0f;
constexpr float kSpellMarkSize = 0.7f;
constexpr float kSpawnFlashRadius = 0.9f;

constexpr Color kOutside{0.16f, 0.30f, 0.16f, 1};
constexpr Color kGround{0.28f, 0.50f, 0.25f, 1};
// Indexed by lane number minus one. With a smaller lane_count this list would not compile; a
// larger one would leave the extra lanes without a colour of their own, so the two change
// together.
constexpr Color kLaneColours[GameConst::lane_count] = {
    {0.80f, 0.55f, 0.45f, 1},
    {0.82f, 0.72f, 0.50f, 1},
    {0.55f, 0.65f, 0.80f, 1},
};
constexpr Color kLaneHighlightEdge{1.0f, 0.95f, 0.40f, 1};
constexpr Color kMine{0.20f, 0.45f, 0.90f, 1};
constexpr Color kTheirs{0.85f, 0.25f, 0.20f, 1};
constexpr Color kSelectedBuilding{1.0f, 0.95f, 0.40f, 1};
constexpr Color kBarBack{0.10f, 0.10f, 0.10f, 0.7f};
constexpr Color kHealthMine{0.25f, 0.85f, 0.30f, 1};
constexpr Color kHealthTheirs{0.95f, 0.30f, 0.25f, 1};
constexpr Color kBadgeText{1, 1, 1, 1};
// This is multiplied by the alpha of the spell's view: a view at 0.5 gives its effects 0.175.
constexpr float kEffectAlpha = 0.35f;
constexpr float kSpawnFlashAlpha = 0.3f;

// The colour of a spell effect, by its template's name.
Color EffectColour(const std::string& templateName) {
    struct Entry {
        const char* prefix;
        Color colour;
    };
    static constexpr Entry kColours[] = {
        {"poison", {0.40f, 0.85f, 0.20f, 1}},  {"health", {1.00f, 0.40f, 0.60f, 1}},
        {"freeze", {0.55f, 0.85f, 1.00f, 1}},  {"storm", {0.70f, 0.70f, 0.80f, 1}},
        {"shield", {0.30f, 0.60f, 1.00f, 1}},  {"explosion", {1.00f, 0.55f, 0.10f, 1}},
        {"speedup", {1.00f, 0.90f, 0.20f, 1}}, {"travelling", {1.00f, 1.00f, 0.90f, 1}},
    };
    for (const Entry& e : kColours) {
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // "starts with" test. No prefix in the table begins another, so the order of the entries
        // does not matter. An empty or unknown name falls through to white.
        if (templateName.rfind(e.prefix, 0) == 0)
            return e.colour;
    }
    return {1, 1, 1, 1};
}

// The centre of a lane in world units; BuildingX counts in thousandths, so 1500 becomes 1.5.
float Lane(std::int32_t lane) {
    return static_cast<float>(BattleGeometry::BuildingX(lane)) / 1000.0f;
}

// The field camera the table's angle left on.
const engine::Camera* FieldCamera(const GameManager& battle) {
    // A camera counts only if its object exists and is active in the hierarchy, and the camera
    // itself is present and enabled. Failing any of these gives null, so the caller can try the
    // next one.
    const auto cameraOf = [](const engine::GameObject* object) -> const engine::Camera* {
        if (object == nullptr || !object->ActiveInHierarchy())
            return nullptr;
        const auto* camera = object->GetComponent<engine::Camera>();
        return camera != nullptr && camera->Enabled() ? camera : nullptr;
    };
    // The zero-angle camera wins if both are on. If neither is, the result is null and Paint draws
    // nothing.
    if (const engine::Camera* zero = cameraOf(battle.cameraObj_zeroAngle))
        return zero;
    return cameraOf(battle.cameraObj_rotateAngle);
}

// One frame's drawing of one battle.
class FieldPainter {
public:
    // The painter, battle and projection are kept by reference, so all three must outlive this
    // object.
    FieldPainter(Painter& painter, const GameManager& battle, const FieldProjection& at)
        : painter_(painter), battle_(battle), at_(at) {
        // The smaller of the two scales keeps figures square and within one unit: at 40 pixels per
        // unit across and 30 along, a figure is 30 by 30.
        const Vector2 ppu = at.PixelsPerUnit();
        unitPixels_ = std::min(ppu.x, ppu.y) * kUnitSize;
        field_ = at.ToPixels(-kFieldHalfWidth, -kFieldMargin, kFieldHalfWidth,
                             kLaneLength + kFieldMargin);
        // Either end of the lanes may be the upper one, depending on the camera. Pixel rows grow
        // downwards, so the smaller y is the top.
        lanesTop_ = std::min(at.ToPixel(0, 0).y, at.ToPixel(0, kLaneLength).y);
    }

    void Ground() {
        // The whole target is filled first, so whatever lies beyond the field shows the outside
        // colour and nothing remains of what was there before.
        painter_.FillRect({0, 0, float(painter_.Width()), float(painter_.Height())}, kOutside);
        painter_.FillRect(field_, kGround);
    }

    void Lanes() {
        // Lanes are numbered from 1 and the colours from 0, hence the minus one below.
        for (std::int32_t lane = 1; lane <= GameConst::lane_count; ++lane) {
            const float x = Lane(lane);
            const Rect r = at_.ToPixels(x - kLaneHalfWidth, 0, x + kLaneHalfWidth, kLaneLength);
            const Color colour = kLaneColours[lane - 1];
            if (LaneSelected(lane)) {
                painter_.FillRect(r, Color::Lerp(colour, {1, 1, 1, 1}, 0.45f));
                painter_.StrokeRect(r, kLaneHighlightEdge, 3);
            } else {
                painter_.FillRect(r, colour);
            }
        }
    }

    void Buildings() {
        for (const auto& b : battle_.buildings()) {
            // Sides are relative to the local player: a building is "mine" when its direction
            // equals the battle's own.
            const bool mine = b->directionEnum == battle_.battle().myDirection();
            const Rect r = at_.ToPixels(b->x() - kBuildingHalfWidth, b->z() - kBuildingHalfDepth,
                                        b->x() + kBuildingHalfWidth, b->z() + kBuildingHalfDepth);
            const Color side = mine ? kMine : kTheirs;
            painter_.FillRect(r, side);
            // The inner block leaves a border of a fifth on each side: in a building 80 pixels
            // wide it starts 16 in and is 48 wide.
            painter_.FillRect(
                {r.x + r.width * 0.2f, r.y + r.height * 0.2f, r.width * 0.6f, r.height * 0.6f},
                Color::Lerp(side, {0, 0, 0, 1}, 0.3f));
            if (b->selected)
                painter_.StrokeRect(r, kSelectedBuilding, 3);
        }
    }

    void SpawnFlashes() {
        for (const auto& flash : battle_.spawnFlashes()) {
            const RedPlayer* unit = battle_.redPlayer(flash.cardId);
            // A flash can name a card that has no unit to look up; the element that spawned last
            // then gives the colour.
            const int element =
                unit != nullptr ? unit->unit().elementId : battle_.lastSpawnedElementId();
            Circle(flash.x, flash.z, kSpawnFlashRadius,
                   engine::ElementColor(element).Faded(kSpawnFlashAlpha));
        }
    }

    void Units() {
        for (const auto& [cardId, view] : battle_.unitViews()) {
            if (view.isSpell)
                continue;
            const RedPlayer* drawn = battle_.redPlayer(cardId);
            // With only a view to go by, neither element nor health is known, so a plain figure is
            // drawn without bar or badge.
            if (drawn == nullptr) {
                Figure("character", view.x, view.z, view.alpha, view.isMine);
                continue;
            }
            const Character& unit = drawn->unit();
            // A unit that exists but is not activated is skipped entirely, not even drawn from its
            // view.
            if (!unit.isObjectActivated)
                continue;
            const Rect box = Figure("character/" + std::to_string(unit.elementId), drawn->x,
                                    drawn->z, drawn->alpha, unit.IsMe);
            // A total of zero gives an empty bar instead of a division by zero. Otherwise 150 of
            // 200 gives 0.75, and the clamp keeps negative or excess health inside the bar.
            const float share =
                drawn->totalHealth > 0
                    ? std::clamp(float(unit.health) / float(drawn->totalHealth), 0.0f, 1.0f)
                    : 0.0f;
            // The bar is placed from the figure's box, and the text and badge from the bar, so
            // these calls depend on this order.
            const Rect bar = HealthBar(box, share, unit.IsMe, drawn->alpha);
            HealthText(bar, unit.health, drawn->totalHealth, drawn->alpha);
            if (drawn->cardInfoSpawnedScript.active)
                Badge(drawn->cardInfoSpawnedScript, bar, box, drawn->alpha);
        }
    }

    void Spells() {
        for (const auto& [cardId, view] : battle_.unitViews()) {
            if (!view.isSpell)
                continue;
            const SpellEffect* effect = battle_.spellEffect(cardId);
            if (effect == nullptr || effect->ended)
                continue;
            const float alpha = kEffectAlpha * view.alpha;
            if (effect->laneEffect)
                Effect(*effect->laneEffect, 1.2f, alpha);
            if (effect->standingEffect && effect->standingEffect->shown)
                Effect(*effect->standingEffect, 1.1f, alpha);
            // The travelling effect is drawn only while there is a lane effect as well.
            if (effect->travellingEffect && effect->laneEffect)
                Effect(*effect->travellingEffect, 0.5f, alpha);
            for (const auto& [unitId, onUnit] : effect->unitEffects) {
                if (onUnit.shown)
                    Effect(onUnit, 0.6f, alpha);
            }
            // This flag hides only the element mark below; the effects above have their own
            // conditions and are already drawn.
            if (!effect->shown)
                continue;
            const ImmediateSpell* spell = battle_.battle().FindSpell(cardId);
            // If the battle does not find the spell, type 0 picks the picture.
            const int type = spell != nullptr ? static_cast<int>(spell->getSpellType()) : 0;
            const Vector2 c = at_.ToPixel(view.x, view.z);
            const float size = unitPixels_ * kSpellMarkSize;
            engine::PaintPlaceholder(painter_, "element/" + std::to_string(type),
                                     {c.x - size / 2, c.y - size / 2, size, size},
                                     {1, 1, 1, view.alpha});
        }
    }

private:
    bool LaneSelected(std::int32_t lane) const {
        for (const auto& b : battle_.buildings()) {
            // A lane has no selection state of its own; it is lit when a selected building maps to
            // it.
            if (b->selected && BattleGeometry::getLaneIdFromBuidlingId(b->Id) == lane)
                return true;
        }
        return false;
    }

    void Circle(float x, float z, float radius, Color colour) {
        const Vector2 c = at_.ToPixel(x, z);
        const Vector2 ppu = at_.PixelsPerUnit();
        // Each axis uses its own scale, so the circle flattens with the field: radius 0.9 at 40 by
        // 30 pixels per unit gives an ellipse of 72 by 54.
        painter_.FillEllipse(
            {c.x - radius * ppu.x, c.y - radius * ppu.y, 2 * radius * ppu.x, 2 * radius * ppu.y},
            colour);
    }

    void Effect(const EffectObject& effect, float radius, float alpha) {
        Circle(effect.x, effect.z, radius, EffectColour(effect.templateName).Faded(alpha));
    }

    // A unit's figure standing on its side's ring; the figure's box.
    Rect Figure(const std::string& picture, float x, float z, float alpha, bool mine) {
        const Vector2 c = at_.ToPixel(x, z);
        const float s = unitPixels_;
        // The ring goes first so that the figure covers its upper part. It reaches 0.55 of the
        // size below the centre, just past the box's lower edge at 0.5.
        painter_.FillEllipse({c.x - s * 0.45f, c.y + s * 0.25f, s * 0.9f, s * 0.3f},
                             (mine ? kMine : kTheirs).Faded(0.8f * alpha));
        const Rect box{c.x - s / 2, c.y - s / 2, s, s};
        engine::PaintPlaceholder(painter_, picture, box, {1, 1, 1, alpha});
        return box;
    }

    // The bar over the figure; the bar's rectangle.
    Rect HealthBar(Rect box, float share, bool mine, float alpha) {
        // The bar is 12 percent of the figure's height but at least 4 pixels, so it stays visible
        // on a small field; it sits 2 pixels above the box.
        const float height = std::max(4.0f, box.height * 0.12f);
        const Rect bar{box.x, box.y - height - 2, box.width, height};
        painter_.FillRect(bar, kBarBack.Faded(alpha));
        if (share > 0) {
            painter_.FillRect({bar.x, bar.y, bar.width * share, bar.height},
                              (mine ? kHealthMine : kHealthTheirs).Faded(alpha));
        }
        return bar;
    }

    // "health/total" on the bar, where it is tall enough to read.
    void HealthText(Rect bar, std::int32_t health, std::int32_t total, float alpha) {
        constexpr float kSmallest = 8;
        const float size = bar.height * 0.8f;
        // The text is 80 percent of the bar's height, so it needs a bar of 10 pixels, which means
        // a figure of about 84.
        if (size < kSmallest)
            return;
        // Negative health reads as 0. Health above the total is printed as it is, although the bar
        // stops at full.
        CentredText(std::to_string(std::max(health, 0)) + "/" + std::to_string(total), bar.Centre(),
                    static_cast<int>(size), kBadgeText.Faded(alpha));
    }

    void CentredText(const std::string& text, Vector2 centre, int size, Color colour) {
        const Vector2 box = painter_.MeasureText(text, size);
        painter_.DrawText(text, {centre.x - box.x / 2, centre.y - box.y / 2}, size, colour);
    }

    // The cards that deployed the unit in a row over its bar, with their
    // hand's name over them; under the figure when that would reach past the
    // lanes' far end, towards the screen's score panel over the field.
    void Badge(const ShowCardIndexSpawned& badge, Rect bar, Rect figure, float alpha) {
        // A badge without its hand's name says nothing: it is not drawn.
        if (badge.cardIndex.empty() || badge.combinationName.empty())
            return;
        // Sizes follow from the bar. At 100 pixels a card is 40 by 56 with a gap of 4, and the
        // name's size is 25. Two cards make a row of 84, starting 8 pixels inside the bar; three
        // make 128 and overhang it by 14 on each side.
        const float cardWidth = bar.width * 0.4f;
        const float cardHeight = cardWidth * 1.4f;
        const float gap = cardWidth * 0.1f;
        const int nameSize = std::max(1, static_cast<int>(cardHeight * 0.45f));
        const float rowWidth = float(badge.cardIndex.size()) * (cardWidth + gap) - gap;
        float x = bar.x + (bar.width - rowWidth) / 2;
        float y = bar.y - cardHeight - 2;
        float nameY = y - float(nameSize) / 2 - 1;
        // nameY is the middle of the name, so half its size is taken off to test its upper edge.
        // When the badge flips below the figure, the name moves under the cards.
        if (nameY - float(nameSize) / 2 < lanesTop_) {
            y = figure.y + figure.height + 2;
            nameY = y + cardHeight + float(nameSize) / 2 + 1;
        }
        for (std::int32_t card : badge.cardIndex) {
            engine::PaintPlaceholder(painter_, "card/" + std::to_string(card),
                                     {x, y, cardWidth, cardHeight}, {1, 1, 1, alpha});
            x += cardWidth + gap;
        }
        CentredText(std::string(HandTextOfName(badge.combinationName)),
                    {bar.x + bar.width / 2, nameY}, nameSize, kBadgeText.Faded(alpha));
    }

    Painter& painter_;
    const GameManager& battle_;
    const FieldProjection& at_;
    // The side of a unit's square figure in pixels; spell marks are scaled from it too.
    float unitPixels_ = 0;
    Rect field_;          // the ground's pixels, the lanes and their margins
    float lanesTop_ = 0;  // the row of the lanes' end at the top of the screen
};

}  // namespace

FieldProjection::FieldProjection(const engine::Camera& camera, float width, float height)
    : camera_(camera), width_(width), height_(height) {}

// The field lies in the scene's x-y plane, centred on the origin: z from 0 to the lane's length
// becomes y from minus half that length to plus half.
engine::Vector3 FieldProjection::ScenePoint(float x, float z) {
    return {x, z - kLaneLength / 2, 0};
}

Vector2 FieldProjection::ToPixel(float x, float z) const {
    const engine::Vector3 screen = camera_.WorldToScreenPoint(ScenePoint(x, z));
    // Rescales from the camera's pixel size to the painter's: with a camera 800 wide and a painter
    // 400 wide, 200 becomes 100. A camera without size gives a factor of 0, which puts every point
    // at the lower left corner instead of dividing by zero.
    const float sx = camera_.pixelWidth > 0 ? width_ / camera_.pixelWidth : 0;
    const float sy = camera_.pixelHeight > 0 ? height_ / camera_.pixelHeight : 0;
    // The camera's screen y grows upwards and the painter's downwards, so y is flipped.
    return {screen.x * sx, height_ - screen.y * sy};
}

Rect FieldProjection::ToPixels(float x0, float z0, float x1, float z1) const {
    const Vector2 a = ToPixel(x0, z0);
    const Vector2 b = ToPixel(x1, z1);
    // The flip, or a turned camera, can swap the corners; min and abs keep the width and height
    // from becoming negative.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

// Measured by projecting steps of one unit from the field's origin, and then used for the whole
// field.
Vector2 FieldProjection::PixelsPerUnit() const {
    const Vector2 o = ToPixel(0, 0);
    const Vector2 across = ToPixel(1, 0);
    const Vector2 along = ToPixel(0, 1);
    return {std::abs(across.x - o.x), std::abs(along.y - o.y)};
}

// An assigned battle comes first, then the manager on the same object, then the global instance,
// which may be null as Paint allows for.
GameManager* BattleFieldView::Battle() const {
    if (battle != nullptr)
        return battle;
    if (auto* own = GetComponent<GameManagerComponent>())
        return &own->manager();
    return GameManager::Instance();
}

void BattleFieldView::Paint(Painter& painter) {
    const GameManager* manager = Battle();
    if (manager == nullptr)
        return;
    const engine::Camera* camera = FieldCamera(*manager);
    // Without a usable camera there is no projection, so the painter's target is left untouched.
    if (camera == nullptr)
        return;
    // Declared before the FieldPainter, which keeps a reference to it.
    const FieldProjection at(*camera, float(painter.Width()), float(painter.Height()));
    FieldPainter field(painter, *manager, at);
    field.Ground();
    field.Lanes();
    field.Buildings();
    field.SpawnFlashes();
    field.Units();
    field.Spells();
}

}  // namespace mavrel
