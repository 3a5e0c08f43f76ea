#pragma once

#include "engine/Rect.h"
#include "engine/testing/RecordingPainter.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace mavrel::testkit {

// A text of digits and signs only ("2", "4/20", "05").
inline bool IsBareNumber(const std::string& text) {
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front())) &&
           std::none_of(text.begin(), text.end(),
                        [](unsigned char c) { return std::isalpha(c) != 0; });
}

inline bool HasWord(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalpha(c) != 0; });
}

inline bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The numbers of a frame that stand alone: no icon (a shape or a picture)
// and no worded text on their line close beside them, and not written on or
// beside a bar (a count by its XP bar reads as the bar's).
inline std::vector<std::string> BareNumbers(
    const std::vector<engine::RecordingPainter::Call>& calls,
    const std::vector<engine::Rect>& bars = {}) {
    using Call = engine::RecordingPainter::Call;
    using Kind = engine::RecordingPainter::Kind;
    std::vector<std::string> bare;
    for (const Call& number : calls) {
        if (number.kind != Kind::Text || !IsBareNumber(number.text))
            continue;
        const engine::Rect& r = number.rect;
        const engine::Rect beside{r.x - 2 * r.height, r.y, r.width + 4 * r.height, r.height};
        const bool onBar = std::any_of(bars.begin(), bars.end(), [&](const engine::Rect& bar) {
            return Overlaps(bar, beside);
        });
        const bool explained = std::any_of(calls.begin(), calls.end(), [&](const Call& other) {
            if (&other == &number || !Overlaps(other.rect, beside))
                return false;
            // An icon is a shape about the text's size, not the panel under it.
            const bool icon = (other.kind == Kind::FillEllipse || other.kind == Kind::FillPolygon ||
                               other.kind == Kind::Texture) &&
                              other.rect.height <= 3 * r.height;
            return icon || (other.kind == Kind::Text && HasWord(other.text));
        });
        if (!onBar && !explained)
            bare.push_back(number.text);
    }
    return bare;
}

}  // namespace mavrel::testkit
