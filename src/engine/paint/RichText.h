#pragma once

#include "engine/Color.h"
#include "engine/Vector.h"

#include <span>
#include <string_view>
#include <vector>

namespace mavrel::engine {

class Painter;

// A stretch of a label's text in one colour and size (the label's font
// units, before any scale).
struct TextRun {
    std::string_view text;
    Color color;
    int size = 0;
};

// Splits rich text into runs: "<color=#rrggbb[aa]>" or "<color=name>" and
// "<size=N>" change the run until their closing tag; "<b>", "<i>" and any
// other tag are dropped, as the label's visible text drops them. A tag's
// colour keeps the base alpha as a factor. Without `rich` the text is one
// run. `out` is cleared first; the runs point into `text`.
void ParseRichText(std::string_view text, bool rich, Color base, int baseSize,
                   std::vector<TextRun>& out);

// One piece of laid-out text: words of one run on one line, relative to the
// block's top-left corner.
struct TextPiece {
    std::string_view text;
    Vector2 at;
    int pixelSize = 0;
    Color color;
    int line = 0;
};

// Text laid out in lines; its storage is kept between layouts.
struct TextBlock {
    std::vector<TextPiece> pieces;
    std::vector<float> lineWidths;
    std::vector<float> lineHeights;
    Vector2 size;
};

// The line height and space width of each pixel size, measured once a
// frame rather than for every run.
class TextMetrics {
public:
    struct Size {
        int pixelSize;
        float lineHeight;
        float space;
    };
    void Reset() { sizes_.clear(); }
    const Size& Of(Painter& painter, int pixelSize);

private:
    std::vector<Size> sizes_;
};

// Lays the runs out in lines of at most `maxWidth` pixels, breaking at
// spaces and at newlines (a word longer than a line keeps a line of its
// own). Sizes are multiplied by `scale`.
void LayoutText(Painter& painter, TextMetrics& metrics, std::span<const TextRun> runs, float scale,
                float maxWidth, TextBlock& out);

// Parses a colour as rich text names it: "#rrggbb", "#rrggbbaa" or a name
// ("red", "lightblue", ...). False when it is neither.
bool ParseTextColor(std::string_view value, Color& out);

}  // namespace mavrel::engine
