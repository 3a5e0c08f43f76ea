/*
 * Paints the placeholder pictures out of rectangles, ellipses, polygons and text. The Paint
 * functions lay out their shapes as fractions of a rectangle and send them to a PlaceholderPen,
 * which applies the tint and the optional greying and passes them to its Painter. Shapes are
 * painted back to front, so the order of calls within a function decides what covers what. Some
 * pictures fill the whole rectangle they are given, others first pass it through Square. Colours
 * that depend on a number or a name come from PlayerColor, ElementColor and
 * PlaceholderPicture::Palette.
 */
#include "engine/paint/PlaceholderShapes.h"

#include "engine/paint/Painter.h"
#include "engine/ui/StandIn.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace mavrel::engine {

namespace {

using Suit = PlaceholderPicture::Suit;
using Chest = PlaceholderPicture::Chest;

// Text smaller than this is not drawn: it would be a smudge.
constexpr float kSmallestText = 5;

constexpr Color kCardPaper{0.97f, 0.97f, 0.94f, 1};
constexpr Color kCardEdge{0.35f, 0.35f, 0.40f, 1};
constexpr Color kRedSuit{0.80f, 0.10f, 0.12f, 1};
constexpr Color kBlackSuit{0.10f, 0.10f, 0.12f, 1};
constexpr Color kCardBack{0.15f, 0.20f, 0.50f, 1};
constexpr Color kCardBackLine{0.85f, 0.85f, 0.95f, 1};
constexpr Color kCardBackMark{0.35f, 0.45f, 0.80f, 1};
// Low alpha on purpose: the shadow blends over the background instead of hiding it, as do the
// glow, the shine and the slot's well.
constexpr Color kShadow{0, 0, 0, 0.35f};
constexpr Color kDark{0.10f, 0.10f, 0.15f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGlow{1.0f, 0.95f, 0.60f, 0.6f};
constexpr Color kLockMetal{0.95f, 0.80f, 0.30f, 1};
constexpr Color kLockDark{0.30f, 0.20f, 0.10f, 1};
constexpr Color kGem{0.25f, 0.80f, 0.50f, 1};
constexpr Color kGemLight{0.70f, 1.00f, 0.80f, 1};
constexpr Color kCoin{0.95f, 0.75f, 0.20f, 1};
constexpr Color kCoinInner{0.85f, 0.60f, 0.12f, 1};
constexpr Color kShine{1, 1, 1, 0.5f};
constexpr Color kCrossDisc{0.80f, 0.20f, 0.20f, 1};
constexpr Color kXpFilling{0.20f, 0.55f, 0.95f, 1};
constexpr Color kSky{0.55f, 0.75f, 0.95f, 1};
constexpr Color kGrass{0.35f, 0.55f, 0.30f, 1};
constexpr Color kRock{0.50f, 0.50f, 0.55f, 1};
constexpr Color kSkin{0.96f, 0.82f, 0.68f, 1};
constexpr Color kShirt{0.20f, 0.25f, 0.35f, 1};
constexpr Color kTileBack{0.16f, 0.18f, 0.26f, 1};
constexpr Color kTileBand{0.08f, 0.09f, 0.14f, 1};
constexpr Color kWell{0, 0, 0, 0.28f};
constexpr Color kWellRim{1, 1, 1, 0.35f};
constexpr Color kFrameFill{0.30f, 0.32f, 0.38f, 1};
constexpr Color kFrameEdge{0.58f, 0.61f, 0.68f, 1};
// An emblem's tones: light on a darker disc, so a widget's colour tints it
// and the shape still stands out.
constexpr Color kEmblemRim{0.92f, 0.92f, 0.95f, 1};
constexpr Color kEmblemDisc{0.32f, 0.33f, 0.38f, 1};
constexpr Color kEmblemLight{0.98f, 0.97f, 0.92f, 1};
constexpr Color kEmblemShade{0.70f, 0.71f, 0.75f, 1};

// Scales the three channels and leaves alpha alone; a smaller k is darker, and 1 changes nothing.
Color Darker(Color c, float k = 0.75f) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
// The white end carries the colour's own alpha, so blending towards it does not change how opaque
// the colour is.
Color Lighter(Color c, float k = 0.3f) {
    return Color::Lerp(c, {1, 1, 1, c.a}, k);
}
// The weights add up to 1, so white stays white and a grey stays as it is. The cross's red disc
// (0.80, 0.20, 0.20) becomes 0.24 + 0.118 + 0.022 = 0.38 in each channel.
Color Greyed(Color c) {
    const float v = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {v, v, v, c.a};
}

}  // namespace

// The tint goes on before the greying, so under grey a coloured tint changes only the brightness.
// The other way round it would bring colour back.
Color PlaceholderPen::Tinted(Color c) const {
    const Color tinted = c.Tinted(tint_);
    return grey_ ? Greyed(tinted) : tinted;
}

void PlaceholderPen::Fill(Rect rect, Color color) {
    painter_.FillRect(rect, Tinted(color));
}

void PlaceholderPen::Stroke(Rect rect, Color color, float thickness) {
    painter_.StrokeRect(rect, Tinted(color), thickness);
}

void PlaceholderPen::Ellipse(Rect bounds, Color color) {
    painter_.FillEllipse(bounds, Tinted(color));
}

// Points are fractions of `frame`: in a frame at (10, 20) of size 100 by 200, {0.5, 0} lands on
// (60, 20). They must run in order round a convex outline, as Painter::FillPolygon asks.
void PlaceholderPen::Polygon(Rect frame, std::initializer_list<Vector2> fractions, Color color) {
    // Room for eight points; further ones are dropped. The array ends with this call, so a painter
    // has to use or copy the points before it returns.
    std::array<Vector2, 8> points{};
    std::size_t n = 0;
    for (Vector2 f : fractions) {
        if (n == points.size())
            break;
        points[n++] = {frame.x + f.x * frame.width, frame.y + f.y * frame.height};
    }
    painter_.FillPolygon(std::span<const Vector2>(points.data(), n), Tinted(color));
}

void PlaceholderPen::Text(std::string_view text, Vector2 topLeft, float pixelSize, Color color) {
    // The limit is tested on the unrounded size, and the size is then cut to a whole number: 5.9
    // is drawn at 5, 4.9 not at all.
    if (pixelSize < kSmallestText || text.empty())
        return;
    painter_.DrawText(text, topLeft, static_cast<int>(pixelSize), Tinted(color));
}

void PlaceholderPen::CentredText(std::string_view text, Vector2 centre, float pixelSize,
                                 float maxWidth, Color color) {
    if (text.empty())
        return;
    int size = static_cast<int>(pixelSize);
    Vector2 box = painter_.MeasureText(text, size);
    // Text is only ever shrunk, never enlarged. A text 120 wide at size 20 with room for 90 drops
    // to 20 * 90 / 120 = 15. The second test keeps a zero width out of the division.
    if (box.x > maxWidth && box.x > 0) {
        size = static_cast<int>(static_cast<float>(size) * maxWidth / box.x);
        // Measured again because the centring below needs the box of the new size.
        box = painter_.MeasureText(text, size);
    }
    // Goes through Text, so a caption shrunk below the smallest size is left out altogether.
    Text(text, {centre.x - box.x / 2, centre.y - box.y / 2}, static_cast<float>(size), color);
}

// Builds the suit in the unit square of `s` from overlapping shapes of one colour, which merge
// into a single outline.
void PaintSuit(PlaceholderPen& pen, Suit suit, Rect s, Color color) {
    switch (suit) {
        case Suit::Diamonds:
            pen.Polygon(s, {{0.5f, 0}, {0.9f, 0.5f}, {0.5f, 1}, {0.1f, 0.5f}}, color);
            break;
        case Suit::Hearts:
            pen.Ellipse(Part(s, 0, 0, 0.55f, 0.55f), color);
            pen.Ellipse(Part(s, 0.45f, 0, 0.55f, 0.55f), color);
            // The triangle starts at 0.35, above the bottom of the two lobes at 0.55, so no gap
            // shows between them.
            pen.Polygon(s, {{0.03f, 0.35f}, {0.97f, 0.35f}, {0.5f, 1}}, color);
            break;
        case Suit::Spades:
            pen.Polygon(s, {{0.5f, 0}, {0.97f, 0.58f}, {0.03f, 0.58f}}, color);
            pen.Ellipse(Part(s, 0, 0.35f, 0.55f, 0.4f), color);
            pen.Ellipse(Part(s, 0.45f, 0.35f, 0.55f, 0.4f), color);
            // The stem begins inside the body, at 0.55, so that it joins it.
            pen.Polygon(s, {{0.5f, 0.55f}, {0.7f, 1}, {0.3f, 1}}, color);
            break;
        case Suit::Clubs:
            pen.Ellipse(Part(s, 0.3f, 0, 0.4f, 0.4f), color);
            pen.Ellipse(Part(s, 0.02f, 0.33f, 0.4f, 0.4f), color);
            pen.Ellipse(Part(s, 0.58f, 0.33f, 0.4f, 0.4f), color);
            pen.Polygon(s, {{0.5f, 0.45f}, {0.7f, 1}, {0.3f, 1}}, color);
            break;
    }
}

// Fills `r` as given, so the card takes the proportions of its destination.
void PaintCardFace(PlaceholderPen& pen, const PlaceholderPicture& card, Rect r) {
    const Color ink = card.Red() ? kRedSuit : kBlackSuit;
    pen.Fill(r, kCardPaper);
    pen.Stroke(r, kCardEdge);
    // The corner: the rank over a small suit; the middle: a large suit.
    const float rankSize = std::min(r.height * 0.22f, r.width * 0.4f);
    // On a very small card the pen leaves the rank out, while both suits are still painted.
    pen.Text(card.rank, {r.x + r.width * 0.08f, r.y + r.height * 0.05f}, rankSize, ink);
    const float pip = rankSize * 0.8f;
    // The rank starts at 0.05 of the height and the pip at 0.07 plus the rank's size, so a gap of
    // 0.02 stays between them: 2.8 pixels on a card 140 high.
    PaintSuit(pen, card.suit, {r.x + r.width * 0.08f, r.y + r.height * 0.07f + rankSize, pip, pip},
              ink);
    PaintSuit(pen, card.suit, Square(Part(r, 0.28f, 0.38f, 0.44f, 0.44f)), ink);
}

void PaintCardBack(PlaceholderPen& pen, Rect r) {
    pen.Fill(r, kCardBack);
    pen.Stroke(Part(r, 0.1f, 0.08f, 0.8f, 0.84f), kCardBackLine);
    // The points are fractions of the inner rectangle, so 0 and 1 are its edges, not the card's.
    pen.Polygon(Part(r, 0.25f, 0.2f, 0.5f, 0.6f), {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}},
                kCardBackMark);
}

// The body colour is the caller's choice; the head is a lighter tone of it. PaintDeckTile uses
// this figure as well.
void PaintCharacter(PlaceholderPen& pen, Color body, Rect bounds) {
    const Rect s = Square(bounds);
    pen.Ellipse(Part(s, 0.15f, 0.82f, 0.7f, 0.15f), kShadow);
    pen.Polygon(s, {{0.35f, 0.45f}, {0.65f, 0.45f}, {0.78f, 0.9f}, {0.22f, 0.9f}}, body);
    // The head reaches down to 0.46, just past the top of the body at 0.45, and is painted after
    // it to cover the join.
    pen.Ellipse(Part(s, 0.32f, 0.1f, 0.36f, 0.36f), Lighter(body));
    pen.Ellipse(Part(s, 0.40f, 0.23f, 0.06f, 0.08f), kDark);
    pen.Ellipse(Part(s, 0.54f, 0.23f, 0.06f, 0.08f), kDark);
}

void PaintElementIcon(PlaceholderPen& pen, Color color, Rect bounds) {
    const Rect s = Square(bounds);
    pen.Ellipse(s, Darker(color));
    // Inset by 0.12 on each side (0.12 + 0.76 + 0.12 = 1), which leaves the darker disc showing as
    // a rim.
    pen.Ellipse(Part(s, 0.12f, 0.12f, 0.76f, 0.76f), color);
    pen.Polygon(Part(s, 0.35f, 0.28f, 0.3f, 0.44f), {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}},
                kWhite);
}

Color ChestColor(Chest type) {
    switch (type) {
        case Chest::Wooden:
            return {0.55f, 0.35f, 0.18f, 1};
        case Chest::Crown:
            return {0.75f, 0.15f, 0.20f, 1};
        case Chest::Silver:
            return {0.75f, 0.77f, 0.80f, 1};
        case Chest::Gold:
            return {0.95f, 0.75f, 0.20f, 1};
        case Chest::Magical:
            return {0.55f, 0.30f, 0.85f, 1};
        case Chest::SuperMagical:
            return {0.90f, 0.30f, 0.75f, 1};
        case Chest::Legendary:
            return {1.00f, 0.50f, 0.10f, 1};
        case Chest::Offer:
            return {0.25f, 0.70f, 0.35f, 1};
    }
    // Reached only by a value outside the enumerators; it is painted as wooden.
    return {0.55f, 0.35f, 0.18f, 1};
}

void PaintChest(PlaceholderPen& pen, const PlaceholderPicture& chest, Rect bounds) {
    const Rect s = Square(bounds);
    // Greys the chest's own colours when it is locked, apart from the greying the pen may do.
    // `lid` is derived from the greyed wood and needs no second pass.
    const auto shade = [&chest](Color c) { return chest.locked ? Greyed(c) : c; };
    const Color wood = shade(ChestColor(chest.chest));
    const Color lid = Darker(wood);
    pen.Ellipse(Part(s, 0.08f, 0.84f, 0.84f, 0.12f), kShadow);
    // Open, the lid sits at the top (0.04 to 0.20) and the glow fills the space below it. Closed,
    // the lid ends at 0.44, just past the box's top edge at 0.42.
    if (chest.open) {
        pen.Ellipse(Part(s, 0.15f, 0.15f, 0.7f, 0.4f), shade(kGlow));
        pen.Fill(Part(s, 0.08f, 0.04f, 0.84f, 0.16f), lid);
    } else {
        pen.Fill(Part(s, 0.08f, 0.26f, 0.84f, 0.18f), lid);
    }
    const Rect box = Part(s, 0.1f, 0.42f, 0.8f, 0.46f);
    // Painted after the glow, which reaches down to 0.55, so the light seems to come out from
    // behind the rim.
    pen.Fill(box, wood);
    pen.Fill(Part(s, 0.1f, 0.55f, 0.8f, 0.06f), lid);
    pen.Stroke(box, Darker(wood, 0.5f));
    // A gold chest's lock is dark, so it shows on the gold.
    const Color lock = chest.chest == Chest::Gold ? kLockDark : kLockMetal;
    // Last of all, because the lock lies across the band at 0.55 to 0.61.
    pen.Fill(Part(s, 0.44f, 0.5f, 0.12f, 0.16f), shade(lock));
}

void PaintGem(PlaceholderPen& pen, Rect bounds) {
    const Rect s = Square(bounds);
    pen.Polygon(s, {{0.3f, 0.15f}, {0.7f, 0.15f}, {0.92f, 0.4f}, {0.5f, 0.9f}, {0.08f, 0.4f}},
                kGem);
    // The light facet and the dark wedge lie over the full outline and share the point (0.4, 0.4),
    // so what stays uncovered reads as further facets.
    pen.Polygon(s, {{0.3f, 0.15f}, {0.5f, 0.15f}, {0.4f, 0.4f}, {0.08f, 0.4f}}, kGemLight);
    pen.Polygon(s, {{0.4f, 0.4f}, {0.6f, 0.4f}, {0.5f, 0.9f}}, Darker(kGem));
}

void PaintCoin(PlaceholderPen& pen, Rect bounds) {
    const Rect s = Square(bounds);
    pen.Ellipse(Part(s, 0.1f, 0.1f, 0.8f, 0.8f), kCoin);
    // Both discs have their centre at 0.5 (0.22 + 0.56 / 2), which leaves an even rim; the shine
    // sits off centre, up and to the left.
    pen.Ellipse(Part(s, 0.22f, 0.22f, 0.56f, 0.56f), kCoinInner);
    pen.Ellipse(Part(s, 0.3f, 0.25f, 0.2f, 0.12f), kShine);
}

void PaintCross(PlaceholderPen& pen, Rect bounds) {
    const Rect s = Square(bounds);
    pen.Ellipse(Part(s, 0.05f, 0.05f, 0.9f, 0.9f), kCrossDisc);
    // A slanted bar with its middle at (0.5, 0.5). The second bar is the same one mirrored, x
    // becoming 1 - x.
    pen.Polygon(s, {{0.28f, 0.34f}, {0.34f, 0.28f}, {0.72f, 0.66f}, {0.66f, 0.72f}}, kWhite);
    pen.Polygon(s, {{0.66f, 0.28f}, {0.72f, 0.34f}, {0.34f, 0.72f}, {0.28f, 0.66f}}, kWhite);
}

// `full` changes the colour and adds a shine; the fill covers `r` either way, so how far the bar
// has come must be in the rectangle passed in.
void PaintXpBar(PlaceholderPen& pen, bool full, Rect r) {
    const Color bar = full ? kCoin : kXpFilling;
    pen.Fill(r, bar);
    pen.Fill(Part(r, 0, 0, 1, 0.35f), Lighter(bar));
    pen.Stroke(r, Darker(bar, 0.5f));
    if (full)
        pen.Fill(Part(r, 0.05f, 0.15f, 0.9f, 0.12f), kShine);
}

void PaintArena(PlaceholderPen& pen, const PlaceholderPicture& arena, Rect r) {
    pen.Fill(Part(r, 0, 0, 1, 0.45f), kSky);
    // Both mountains stand on 0.45, the line where the sky ends and the ground begins.
    pen.Polygon(r, {{0.05f, 0.45f}, {0.3f, 0.15f}, {0.55f, 0.45f}}, kRock);
    pen.Polygon(r, {{0.4f, 0.45f}, {0.68f, 0.2f}, {0.95f, 0.45f}}, Darker(kRock, 0.85f));
    // The arena's palette colour is blended with grass green, so arenas differ in tone while the
    // ground still looks like ground.
    pen.Fill(Part(r, 0, 0.45f, 1, 0.55f), Color::Lerp(ElementColor(arena.Palette()), kGrass, 0.6f));
    // Without a number (-1) nothing is written. The text asks for 0.15 of the height, so it needs
    // a picture at least 34 pixels high to reach the smallest text size.
    if (arena.number >= 0) {
        pen.CentredText("Arena " + std::to_string(arena.number),
                        {r.x + r.width / 2, r.y + r.height * 0.75f}, r.height * 0.15f,
                        r.width * 0.9f, kWhite);
    }
}

// Takes the first letter as a string of its own: "_anna" gives "A". A name that is empty or holds
// nothing but marks gives "?".
std::string InitialOf(std::string_view name) {
    // Leading marks and spaces are no letter of the name.
    std::size_t at = 0;
    while (at < name.size() && (name[at] == ' ' || name[at] == '_' || name[at] == '-'))
        ++at;
    if (at == name.size())
        return "?";
    const auto lead = static_cast<unsigned char>(name[at]);
    // Below 0x80 the byte is a whole ASCII letter and can be raised to upper case; longer letters
    // keep the case they have.
    if (lead < 0x80)
        return std::string(1, static_cast<char>(std::toupper(lead)));
    // A letter of several UTF-8 bytes is taken whole.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // A name cut off in the middle of a letter yields the bytes that are left, not a read past its
    // end.
    length = std::min(length, name.size() - at);
    return std::string(name.substr(at, length));
}

// With a caption this is a disc with the name's initial, without one a head and shoulders. The
// number and the female flag reach it only through the colour from PlayerColor.
void PaintAvatar(PlaceholderPen& pen, const PlaceholderPicture& avatar, Rect r) {
    const Color back = PlayerColor(avatar);
    pen.Fill(r, back);
    // The border is 4% of the shorter side but at least one pixel: 200 by 100 gives 4, and 20 by
    // 20 gives 1 instead of 0.8.
    pen.Stroke(r, Darker(back, 0.6f), std::max(1.0f, std::min(r.width, r.height) * 0.04f));
    if (!avatar.caption.empty()) {
        const Rect s = Square(r);
        pen.Ellipse(Part(s, 0.12f, 0.12f, 0.76f, 0.76f), Darker(back, 0.7f));
        pen.CentredText(InitialOf(avatar.caption), s.Centre(), s.height * 0.5f, s.width * 0.7f,
                        kWhite);
        return;
    }
    const Rect s = Square(r);
    pen.Ellipse(Part(s, 0.15f, 0.62f, 0.7f, 0.38f), kShirt);
    pen.Ellipse(Part(s, 0.3f, 0.18f, 0.4f, 0.42f), kSkin);
}

void PaintTrophy(PlaceholderPen& pen, Rect bounds) {
    const Rect s = Square(bounds);
    // The handles go first, so the cup covers their inner halves and leaves loops at its sides.
    pen.Ellipse(Part(s, 0.1f, 0.16f, 0.22f, 0.26f), Darker(kCoin));
    pen.Ellipse(Part(s, 0.68f, 0.16f, 0.22f, 0.26f), Darker(kCoin));
    pen.Polygon(s, {{0.2f, 0.12f}, {0.8f, 0.12f}, {0.7f, 0.48f}, {0.5f, 0.56f}, {0.3f, 0.48f}},
                kCoin);
    pen.Polygon(s, {{0.28f, 0.16f}, {0.4f, 0.16f}, {0.36f, 0.4f}}, kShine);
    pen.Fill(Part(s, 0.44f, 0.54f, 0.12f, 0.18f), kCoinInner);
    // Stem, foot and plinth are stacked edge to edge: the stem ends at 0.72 and the foot at 0.80,
    // where the next part starts.
    pen.Fill(Part(s, 0.3f, 0.72f, 0.4f, 0.08f), kCoin);
    pen.Fill(Part(s, 0.24f, 0.8f, 0.52f, 0.08f), Darker(kCoin, 0.6f));
}

void PaintSpell(PlaceholderPen& pen, const PlaceholderPicture& spell, Rect bounds) {
    // The order has to match the cases of the switch below: the same index picks the colour and
    // the drawing.
    static constexpr std::array<Color, 4> kSpellColours{{
        {0.85f, 0.35f, 0.15f, 1},  // blast
        {0.25f, 0.45f, 0.90f, 1},  // lightning
        {0.25f, 0.70f, 0.40f, 1},  // shield
        {0.60f, 0.30f, 0.80f, 1},  // flame
    }};
    // The number decides if there is one, else the shade. The remainder is taken on an unsigned
    // value, so a shade that turns negative as an int still gives 0..3. Number 6 gives 2, the
    // shield.
    const int kind = static_cast<int>(
        static_cast<unsigned>(spell.number >= 0 ? spell.number : static_cast<int>(spell.shade)) %
        kSpellColours.size());
    const Color colour = kSpellColours[static_cast<std::size_t>(kind)];
    const Rect s = Square(bounds);
    pen.Ellipse(Part(s, 0.04f, 0.04f, 0.92f, 0.92f), Darker(colour, 0.55f));
    pen.Ellipse(Part(s, 0.1f, 0.1f, 0.8f, 0.8f), colour);
    switch (kind) {
        case 0:  // a bomb with its fuse
            pen.Ellipse(Part(s, 0.28f, 0.34f, 0.44f, 0.44f), kDark);
            pen.Fill(Part(s, 0.46f, 0.24f, 0.08f, 0.12f), kDark);
            pen.Ellipse(Part(s, 0.52f, 0.16f, 0.12f, 0.12f), kCoin);
            break;
        case 1:  // a bolt
            pen.Polygon(s, {{0.55f, 0.18f}, {0.32f, 0.54f}, {0.52f, 0.54f}}, kWhite);
            pen.Polygon(s, {{0.48f, 0.46f}, {0.68f, 0.46f}, {0.45f, 0.84f}}, kWhite);
            break;
        case 2:  // a shield
            pen.Polygon(s,
                        {{0.3f, 0.24f}, {0.7f, 0.24f}, {0.7f, 0.52f}, {0.5f, 0.8f}, {0.3f, 0.52f}},
                        kWhite);
            // Covers the right half of the white shield with a tone of the disc's colour, which
            // gives it a fold down the middle.
            pen.Polygon(s, {{0.5f, 0.24f}, {0.7f, 0.24f}, {0.7f, 0.52f}, {0.5f, 0.8f}},
                        Lighter(colour, 0.6f));
            break;
        default:  // a flame
            pen.Ellipse(Part(s, 0.32f, 0.42f, 0.36f, 0.38f), kCoin);
            pen.Polygon(s, {{0.5f, 0.14f}, {0.68f, 0.58f}, {0.32f, 0.58f}}, kCoin);
            pen.Ellipse(Part(s, 0.41f, 0.56f, 0.18f, 0.2f), kWhite);
            break;
    }
}

void PaintDeckTile(PlaceholderPen& pen, const PlaceholderPicture& tile, Rect r) {
    const Color body = ElementColor(tile.Palette());
    pen.Fill(r, kTileBack);
    pen.Stroke(r, Lighter(body, 0.2f), std::max(1.0f, std::min(r.width, r.height) * 0.03f));
    const bool named = !tile.caption.empty();
    // With a name the figure ends at 0.04 + 0.7 = 0.74, exactly where the band begins; without one
    // it may use the band's space too.
    PaintCharacter(pen, body, Part(r, 0.08f, 0.04f, 0.84f, named ? 0.7f : 0.9f));
    if (!named)
        return;
    const Rect band = Part(r, 0, 0.74f, 1, 0.26f);
    pen.Fill(band, kTileBand);
    // Long names shrink to 92% of the band's width. On a tile 100 pixels high the band is 26 high
    // and the text starts from size 15.
    pen.CentredText(tile.caption, band.Centre(), band.height * 0.6f, band.width * 0.92f, kWhite);
}

// Both colours are translucent, so whatever lies under the slot shows through.
void PaintEmptySlot(PlaceholderPen& pen, Rect r) {
    pen.Fill(r, kWell);
    pen.Stroke(r, kWellRim, std::max(1.0f, std::min(r.width, r.height) * 0.03f));
}

void PaintLockedSlot(PlaceholderPen& pen, Rect r) {
    PaintEmptySlot(pen, r);
    const Rect s = Square(r);
    // The shackle is a full outlined rectangle down to 0.52; the lock's body, filled next from
    // 0.42, hides its lower part and leaves an arch.
    pen.Stroke(Part(s, 0.36f, 0.2f, 0.28f, 0.32f), kLockMetal, std::max(1.0f, s.width * 0.06f));
    pen.Fill(Part(s, 0.28f, 0.42f, 0.44f, 0.36f), kLockMetal);
    pen.Ellipse(Part(s, 0.45f, 0.5f, 0.1f, 0.1f), kLockDark);
    // Overlaps the round hole above it, and the two together make the keyhole.
    pen.Fill(Part(s, 0.48f, 0.56f, 0.04f, 0.12f), kLockDark);
}

// `number` holds the outcome. Anything other than won or lost, also the default -1, gets the
// crossed swords.
void PaintEmblem(PlaceholderPen& pen, const PlaceholderPicture& emblem, Rect bounds) {
    const Rect s = Square(bounds);
    pen.Ellipse(Part(s, 0.02f, 0.02f, 0.96f, 0.96f), kEmblemRim);
    pen.Ellipse(Part(s, 0.08f, 0.08f, 0.84f, 0.84f), kEmblemDisc);
    if (emblem.number == StandIn::kWon) {
        // A crown: three points over a band, a jewel on each point.
        pen.Polygon(s, {{0.26f, 0.58f}, {0.28f, 0.30f}, {0.44f, 0.58f}}, kEmblemLight);
        pen.Polygon(s, {{0.36f, 0.58f}, {0.5f, 0.24f}, {0.64f, 0.58f}}, kEmblemLight);
        pen.Polygon(s, {{0.56f, 0.58f}, {0.72f, 0.30f}, {0.74f, 0.58f}}, kEmblemLight);
        pen.Fill(Part(s, 0.26f, 0.56f, 0.48f, 0.14f), kEmblemLight);
        pen.Fill(Part(s, 0.26f, 0.66f, 0.48f, 0.04f), kEmblemShade);
        // These are top-left corners. Adding half the size, 0.035, puts the centres at x = 0.28,
        // 0.5 and 0.72, right above the crown's points.
        for (const Vector2 jewel : {Vector2{0.245f, 0.26f}, {0.465f, 0.19f}, {0.685f, 0.26f}})
            pen.Ellipse(Part(s, jewel.x, jewel.y, 0.07f, 0.07f), kEmblemLight);
        // Painted in the disc's colour, so it looks like a hole in the band.
        pen.Ellipse(Part(s, 0.46f, 0.585f, 0.08f, 0.08f), kEmblemDisc);
    } else if (emblem.number == StandIn::kLost) {
        // A shield split in two down a crack.
        pen.Polygon(s, {{0.27f, 0.22f}, {0.49f, 0.22f}, {0.44f, 0.80f}, {0.27f, 0.52f}},
                    kEmblemLight);
        // The halves stand apart by 0.04 at the top and 0.06 at the bottom, so the disc shows
        // through as the crack. This half also sits 0.02 lower and in a darker tone, as if it had
        // slipped.
        pen.Polygon(s, {{0.53f, 0.24f}, {0.75f, 0.24f}, {0.75f, 0.54f}, {0.50f, 0.82f}},
                    kEmblemShade);
    } else {
        // Two swords crossed, their guards at the bottom.
        pen.Polygon(s, {{0.26f, 0.30f}, {0.30f, 0.26f}, {0.74f, 0.70f}, {0.70f, 0.74f}},
                    kEmblemLight);
        pen.Polygon(s, {{0.70f, 0.26f}, {0.74f, 0.30f}, {0.30f, 0.74f}, {0.26f, 0.70f}},
                    kEmblemLight);
        // The guard's middle, (0.66, 0.66), lies on the first blade, which runs from upper left to
        // lower right; the guard after it does the same for the other blade. Both come after the
        // blades to lie on top.
        pen.Polygon(s, {{0.70f, 0.58f}, {0.74f, 0.62f}, {0.62f, 0.74f}, {0.58f, 0.70f}},
                    kEmblemShade);
        pen.Polygon(s, {{0.30f, 0.58f}, {0.42f, 0.70f}, {0.38f, 0.74f}, {0.26f, 0.62f}},
                    kEmblemShade);
    }
}

// What a picture gets when no name or description tells what it shows; nothing is written on it.
void PaintFrame(PlaceholderPen& pen, Rect r) {
    pen.Fill(r, kFrameFill);
    pen.Stroke(r, kFrameEdge, std::max(1.0f, std::min(r.width, r.height) * 0.03f));
}

void PaintHouse(PlaceholderPen& pen, Rect bounds) {
    constexpr Color kRoof{0.80f, 0.25f, 0.20f, 1};
    constexpr Color kWall{0.95f, 0.90f, 0.80f, 1};
    constexpr Color kDoor{0.50f, 0.32f, 0.18f, 1};
    const Rect s = Square(bounds);
    pen.Fill(Part(s, 0.2f, 0.48f, 0.6f, 0.42f), kWall);
    // The roof's base at 0.5 dips below the top of the wall at 0.48, so no gap opens between them.
    pen.Polygon(s, {{0.5f, 0.1f}, {0.92f, 0.5f}, {0.08f, 0.5f}}, kRoof);
    // Ends at 0.64 + 0.26 = 0.90, level with the foot of the wall.
    pen.Fill(Part(s, 0.42f, 0.64f, 0.16f, 0.26f), kDoor);
}

void PaintCards(PlaceholderPen& pen, Rect bounds) {
    const Rect s = Square(bounds);
    const auto card = [&pen](Rect r) {
        pen.Fill(r, kCardBackLine);
        // The inset leaves a strip of the light rectangle showing, which serves as the card's edge
        // without a stroke.
        pen.Fill(Part(r, 0.1f, 0.07f, 0.8f, 0.86f), kCardBack);
        pen.Fill(Part(r, 0.3f, 0.35f, 0.4f, 0.3f), kCardBackMark);
    };
    card(Part(s, 0.12f, 0.1f, 0.5f, 0.72f));
    // Painted second and shifted right and down, so it partly covers the first card.
    card(Part(s, 0.38f, 0.18f, 0.5f, 0.72f));
}

void PaintAmrit(PlaceholderPen& pen, Rect bounds) {
    constexpr Color kAmrit{0.8f, 0.3f, 0.85f, 1};
    const Rect s = Square(bounds);
    // The triangle's base lies inside the round part, and as both have the same colour they merge
    // into one drop.
    pen.Polygon(s, {{0.5f, 0.04f}, {0.78f, 0.52f}, {0.22f, 0.52f}}, kAmrit);
    pen.Ellipse(Part(s, 0.2f, 0.34f, 0.6f, 0.6f), kAmrit);
    pen.Ellipse(Part(s, 0.34f, 0.5f, 0.14f, 0.18f), Lighter(kAmrit, 0.6f));
}

void PaintVideo(PlaceholderPen& pen, Rect bounds) {
    const Rect s = Square(bounds);
    const Rect screen = Part(s, 0.06f, 0.2f, 0.88f, 0.6f);
    pen.Fill(screen, kDark);
    // The line is 4% of the picture's width, at least one pixel, so the edge survives at small
    // sizes.
    pen.Stroke(screen, kFrameEdge, std::max(1.0f, s.width * 0.04f));
    pen.Polygon(s, {{0.4f, 0.34f}, {0.66f, 0.5f}, {0.4f, 0.66f}}, kWhite);
}

void PaintChat(PlaceholderPen& pen, Rect bounds) {
    const Rect s = Square(bounds);
    pen.Ellipse(Part(s, 0.06f, 0.14f, 0.88f, 0.6f), kFrameEdge);
    // Smaller than the grey ellipse by 0.04 on each side, which leaves an outline round the
    // bubble.
    pen.Ellipse(Part(s, 0.1f, 0.18f, 0.8f, 0.52f), kWhite);
    // The tail points down to the speaker.
    pen.Polygon(s, {{0.26f, 0.6f}, {0.44f, 0.66f}, {0.2f, 0.86f}}, kWhite);
    // Three dots 0.1 wide at steps of 0.15 span 0.3 to 0.7, centred on 0.5; their middle at 0.39 +
    // 0.05 = 0.44 is also the bubble's.
    for (float x : {0.3f, 0.45f, 0.6f})
        pen.Ellipse(Part(s, x, 0.39f, 0.1f, 0.1f), kDark);
}

}  // namespace mavrel::engine
