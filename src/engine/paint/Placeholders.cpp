#include "engine/paint/Placeholders.h"

#include "engine/paint/Painter.h"

namespace mavrel::engine {

void PaintPlaceholder(Painter& painter, std::string_view, Rect bounds, Color tint) {
    painter.FillRect(bounds, {0.55f * tint.r, 0.55f * tint.g, 0.6f * tint.b, tint.a});
}

}  // namespace mavrel::engine
