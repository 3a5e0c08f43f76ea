/*
 * Turns a picture's name into shapes drawn in code. PaintPlaceholder reads the name into a
 * PlaceholderPicture and hands it to the painter's DrawPlaceholder, which here passes it to
 * PaintPlaceholderShapes. That wraps the painter in a pen holding the tint and the grey flag, then
 * picks one shape routine by the picture's kind.
 */
#include "engine/paint/Placeholders.h"

#include "engine/paint/Painter.h"
#include "engine/paint/PlaceholderName.h"
#include "engine/paint/PlaceholderShapes.h"

namespace mavrel::engine {

// Keeps nothing, so the shapes are painted again on each call. It must not go through
// PaintPlaceholder, which calls back here and would recurse without end.
void Painter::DrawPlaceholder(const PlaceholderPicture& picture, Rect destination, Color tint) {
    PaintPlaceholderShapes(*this, picture, destination, tint);
}

void PaintPlaceholder(Painter& painter, std::string_view pictureName, Rect bounds, Color tint,
                      PlaceholderStyle style) {
    // The tint multiplies alpha too, so at zero alpha nothing would show; leaving here also saves
    // reading the name.
    if (bounds.width <= 0 || bounds.height <= 0 || tint.a <= 0)
        return;
    PlaceholderPicture picture = ReadPictureName(pictureName);
    // Set after the name is read, so the caller's style wins; DrawPlaceholder takes no style, so
    // the flag travels inside the picture.
    picture.grey = style.grey;
    painter.DrawPlaceholder(picture, bounds, tint);
}

void PaintPlaceholderShapes(Painter& painter, const PlaceholderPicture& picture, Rect bounds,
                            Color tint) {
    // Checked again because DrawPlaceholder leads here without passing PaintPlaceholder's test.
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    PlaceholderPen pen(painter, tint, picture.grey);
    using Kind = PlaceholderPicture::Kind;
    // There is no default, so a kind added without a case here paints nothing, not even the
    // neutral frame.
    switch (picture.kind) {
        case Kind::Card:
            PaintCardFace(pen, picture, bounds);
            break;
        case Kind::CardBack:
            PaintCardBack(pen, bounds);
            break;
        case Kind::Character:
            // Only the palette's colour is passed on, not the picture itself.
            PaintCharacter(pen, ElementColor(picture.Palette()), bounds);
            break;
        case Kind::Element:
            PaintElementIcon(pen, ElementColor(picture.Palette()), bounds);
            break;
        case Kind::Chest:
            PaintChest(pen, picture, bounds);
            break;
        case Kind::Gem:
            PaintGem(pen, bounds);
            break;
        case Kind::Coin:
            PaintCoin(pen, bounds);
            break;
        case Kind::Cross:
            PaintCross(pen, bounds);
            break;
        case Kind::XpBar:
            PaintXpBar(pen, picture.full, bounds);
            break;
        case Kind::Arena:
            PaintArena(pen, picture, bounds);
            break;
        case Kind::Avatar:
            PaintAvatar(pen, picture, bounds);
            break;
        case Kind::Trophy:
            PaintTrophy(pen, bounds);
            break;
        case Kind::Spell:
            PaintSpell(pen, picture, bounds);
            break;
        case Kind::DeckTile:
            PaintDeckTile(pen, picture, bounds);
            break;
        case Kind::EmptySlot:
            PaintEmptySlot(pen, bounds);
            break;
        case Kind::LockedSlot:
            PaintLockedSlot(pen, bounds);
            break;
        case Kind::Emblem:
            PaintEmblem(pen, picture, bounds);
            break;
        case Kind::Frame:
            PaintFrame(pen, bounds);
            break;
        case Kind::House:
            PaintHouse(pen, bounds);
            break;
        case Kind::Cards:
            PaintCards(pen, bounds);
            break;
        case Kind::Amrit:
            PaintAmrit(pen, bounds);
            break;
        case Kind::Video:
            PaintVideo(pen, bounds);
            break;
        case Kind::Chat:
            PaintChat(pen, bounds);
            break;
    }
}

}  // namespace mavrel::engine
