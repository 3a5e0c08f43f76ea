#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vector.h"
#include "engine/paint/PlaceholderName.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace mavrel::engine {

class Painter;

// A painter's calls with every colour multiplied by one tint, alpha too, and
// shapes placed by fractions of a rectangle, so each picture below is laid
// out once for any size.
class PlaceholderPen {
public:
    PlaceholderPen(Painter& painter, Color tint, bool grey = false)
        : painter_(painter), tint_(tint), grey_(grey) {}

    void Fill(Rect rect, Color color);
    void Stroke(Rect rect, Color color, float thickness = 1);
    void Ellipse(Rect bounds, Color color);
    // A convex polygon of points given as fractions of `frame`.
    void Polygon(Rect frame, std::initializer_list<Vector2> fractions, Color color);
    // One line of text centred on `centre`, at the largest size up to
    // `pixelSize` that fits `maxWidth`; nothing below a legible size.
    void CentredText(std::string_view text, Vector2 centre, float pixelSize, float maxWidth,
                     Color color);
    void Text(std::string_view text, Vector2 topLeft, float pixelSize, Color color);

private:
    Color Tinted(Color color) const;

    Painter& painter_;
    Color tint_;
    bool grey_;
};

// The part of `r` at fractions of its size.
inline Rect Part(Rect r, float fx, float fy, float fw, float fh) {
    return {r.x + fx * r.width, r.y + fy * r.height, fw * r.width, fh * r.height};
}
// The largest square centred in `r`.
inline Rect Square(Rect r) {
    const float side = r.width < r.height ? r.width : r.height;
    return {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
}

// One picture of each kind, drawn into `bounds`.
void PaintCardFace(PlaceholderPen& pen, const PlaceholderPicture& card, Rect bounds);
void PaintCardBack(PlaceholderPen& pen, Rect bounds);
void PaintSuit(PlaceholderPen& pen, PlaceholderPicture::Suit suit, Rect bounds, Color color);
void PaintCharacter(PlaceholderPen& pen, Color body, Rect bounds);
void PaintElementIcon(PlaceholderPen& pen, Color color, Rect bounds);
void PaintChest(PlaceholderPen& pen, const PlaceholderPicture& chest, Rect bounds);
void PaintGem(PlaceholderPen& pen, Rect bounds);
void PaintCoin(PlaceholderPen& pen, Rect bounds);
// A close mark: a white cross on a red disc.
void PaintCross(PlaceholderPen& pen, Rect bounds);
// An XP bar's fill: gold with a shine when full, blue while filling.
void PaintXpBar(PlaceholderPen& pen, bool full, Rect bounds);
void PaintArena(PlaceholderPen& pen, const PlaceholderPicture& arena, Rect bounds);
// A player: the initial of the caption on the player's colour, or a face.
void PaintAvatar(PlaceholderPen& pen, const PlaceholderPicture& avatar, Rect bounds);
void PaintTrophy(PlaceholderPen& pen, Rect bounds);
// A spell: a disc of its kind's colour with its kind's sign.
void PaintSpell(PlaceholderPen& pen, const PlaceholderPicture& spell, Rect bounds);
// A deck's card: the character over a band with its name.
void PaintDeckTile(PlaceholderPen& pen, const PlaceholderPicture& tile, Rect bounds);
// A place that holds nothing: a dim well with a thin rim, nothing in it.
void PaintEmptySlot(PlaceholderPen& pen, Rect bounds);
// A place not open yet: the empty well with a padlock.
void PaintLockedSlot(PlaceholderPen& pen, Rect bounds);
// A battle's outcome (the picture's number: StandIn::kWon, kLost, kDrawn):
// a crown, a broken shield or crossed swords on a disc, in light tones so
// that a widget's colour shows through.
void PaintEmblem(PlaceholderPen& pen, const PlaceholderPicture& emblem, Rect bounds);
// A picture that is missing: a neutral frame, nothing written on it.
void PaintFrame(PlaceholderPen& pen, Rect bounds);
// The home screen: a house with a red roof and a door.
void PaintHouse(PlaceholderPen& pen, Rect bounds);
// Cards: two card backs fanned, one over the other.
void PaintCards(PlaceholderPen& pen, Rect bounds);
// A drop of amrit, the magenta of the deck's budget.
void PaintAmrit(PlaceholderPen& pen, Rect bounds);
// A video: a dark screen with a white play mark.
void PaintVideo(PlaceholderPen& pen, Rect bounds);
// Messages to send: a speech bubble with three dots.
void PaintChat(PlaceholderPen& pen, Rect bounds);

// The first letter of a name, as an avatar shows it ("?" for no name).
std::string InitialOf(std::string_view name);

// The colour a chest of that type is painted in.
Color ChestColor(PlaceholderPicture::Chest type);

}  // namespace mavrel::engine
