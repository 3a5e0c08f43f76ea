#include "engine/paint/Placeholders.h"

#include "engine/paint/PlaceholderName.h"
#include "engine/paint/PlaceholderShapes.h"

namespace mavrel::engine {

void PaintPlaceholder(Painter& painter, std::string_view pictureName, Rect bounds, Color tint,
                      PlaceholderStyle style) {
    if (bounds.width <= 0 || bounds.height <= 0)
        return;
    const PlaceholderPicture picture = ReadPictureName(pictureName);
    PlaceholderPen pen(painter, tint, style.grey);
    using Kind = PlaceholderPicture::Kind;
    switch (picture.kind) {
        case Kind::Card:
            PaintCardFace(pen, picture, bounds);
            break;
        case Kind::CardBack:
            PaintCardBack(pen, bounds);
            break;
        case Kind::Character:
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
        case Kind::Tile:
            PaintTile(pen, style.labelled ? std::string_view(picture.label) : std::string_view(),
                      bounds);
            break;
    }
}

}  // namespace mavrel::engine
