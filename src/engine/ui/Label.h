#pragma once

#include "engine/ui/Graphic.h"

#include <string>
#include <string_view>

namespace mavrel::engine {

// A text widget. Rich-text tags ("<b>", "<color=#ff0000>" ...) are kept in
// the text as given; they count for nothing in the printed width.
class Label : public Graphic {
public:
    std::string text;
    int fontSize = 24;
    bool richText = true;

    // The text without its rich-text tags.
    std::string VisibleText() const;
    // Width the text would take on one line: half the font size a character
    // (a headless estimate, not a measurement).
    float PrintedWidth() const;
};

}  // namespace mavrel::engine
