/*
 * Turns a label's markup into coloured, sized runs and sets those runs in lines of measured words.
 * ParseRichText cuts the text at its tags; LayoutText then measures word by word, wraps, and fills
 * a TextBlock whose pieces are placed from the block's top-left corner. Neither step copies
 * characters: runs and pieces are views into the caller's text, which has to outlive them.
 * TextMetrics carries line heights and space widths from one layout to the next, so it has to be
 * reset when the painter's measurements change.
 */
#include "engine/paint/RichText.h"

#include "engine/paint/Painter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace mavrel::engine {

namespace {

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so orange's 0xffa500 reads as
// 255, 165, 0.
struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// The names rich text commonly takes, with their usual values.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},
}};

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The length of the tag at the start of `rest` ("<...>" with a letter after
// the bracket or the slash), or 0 when it does not start with one; the same
// rule the label's visible text follows.
std::size_t TagLength(std::string_view rest) {
    if (rest.size() < 3 || rest[0] != '<')
        return 0;
    // A closing tag has its letter at index 2, an opening one at 1. A bracket followed by a space
    // or a digit fails here and stays visible text.
    const std::size_t i = rest[1] == '/' ? 2 : 1;
    if (i >= rest.size() || !IsLetter(rest[i]))
        return 0;
    const std::size_t close = rest.find('>');
    // An unclosed bracket is no tag, so its text is shown. Otherwise the length counts both
    // brackets, which ParseRichText takes off again.
    return close == std::string_view::npos ? 0 : close + 1;
}

// Takes off one matching pair of quotes; a lone quote character or an unmatched pair comes back
// unchanged.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    c = Lower(c);
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Newline is left out because LayoutText breaks lines on it. A carriage return counts as a space,
// so a return and newline pair makes one break.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

// Reads hex digits when a # leads and searches the name table otherwise, ignoring case in both.
// `out` is written only on success.
bool ParseTextColor(std::string_view value, Color& out) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            return false;
        // Alpha starts at 1, so six digits give an opaque colour: #ff8000 becomes 1, 0.502, 0, 1.
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0)
                return false;
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    for (const auto& named : kNamedColors) {
        if (EqualsNoCase(value, named.name)) {
            out = {static_cast<float>((named.rgb >> 16) & 0xff) / 255.0f,
                   static_cast<float>((named.rgb >> 8) & 0xff) / 255.0f,
                   static_cast<float>(named.rgb & 0xff) / 255.0f, 1};
            return true;
        }
    }
    return false;
}

void ParseRichText(std::string_view text, bool rich, Color base, int baseSize,
                   std::vector<TextRun>& out) {
    out.clear();
    if (!rich) {
        // Plain text gives one run even when it is empty, whereas empty rich text gives none.
        out.push_back({text, base, baseSize});
        return;
    }
    // Tags nest; a few levels are all labels use, deeper ones share the last.
    constexpr std::size_t kDepth = 8;
    // Index 0 holds the base and closing tags never step below it, so a stray closing tag at that
    // level changes nothing.
    Color colors[kDepth] = {base};
    int sizes[kDepth] = {baseSize};
    std::size_t colorDepth = 0, sizeDepth = 0;
    std::size_t start = 0, i = 0;
    auto flush = [&](std::size_t end) {
        if (end > start)
            out.push_back({text.substr(start, end - start), colors[colorDepth], sizes[sizeDepth]});
    };
    while (i < text.size()) {
        const std::size_t length = text[i] == '<' ? TagLength(text.substr(i)) : 0;
        if (length == 0) {
            // `start` stays put, so a bracket that opens no tag joins the text around it.
            ++i;
            continue;
        }
        // The text before a tag has to go out before the tag alters colour or size: "a", then a
        // red "b", then "c" after the closing tag give three runs, with only the middle one red.
        flush(i);
        const std::string_view tag = text.substr(i + 1, length - 2);
        if (StartsWithNoCase(tag, "color=")) {
            Color c;
            if (ParseTextColor(tag.substr(6), c)) {
                // The factor is the base alpha, not that of an enclosing colour: a tag's alpha of
                // 0.8 over a base of 0.5 gives 0.4 at any nesting level.
                c.a *= base.a;
                colorDepth = std::min(colorDepth + 1, kDepth - 1);
                colors[colorDepth] = c;
            }
        } else if (EqualsNoCase(tag, "/color")) {
            colorDepth = colorDepth > 0 ? colorDepth - 1 : 0;
        } else if (StartsWithNoCase(tag, "size=")) {
            const std::string_view value = Unquote(tag.substr(5));
            int size = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), size);
            // from_chars stops at the first non-digit, so "20px" counts as 20. Zero, negative and
            // unreadable sizes leave the current size in force.
            if (error == std::errc{} && size > 0) {
                sizeDepth = std::min(sizeDepth + 1, kDepth - 1);
                sizes[sizeDepth] = size;
            }
        } else if (EqualsNoCase(tag, "/size")) {
            sizeDepth = sizeDepth > 0 ? sizeDepth - 1 : 0;
        }
        i += length;
        start = i;
    }
    flush(text.size());
}

// The reference points into a growing vector and holds only until the next call that adds a size,
// so LayoutText copies the values it needs.
const TextMetrics::Size& TextMetrics::Of(Painter& painter, int pixelSize) {
    for (const Size& size : sizes_) {
        if (size.pixelSize == pixelSize)
            return size;
    }
    sizes_.push_back(
        {pixelSize, painter.MeasureText("Ag", pixelSize).y, painter.MeasureText(" ", pixelSize).x});
    return sizes_.back();
}

void LayoutText(Painter& painter, TextMetrics& metrics, std::span<const TextRun> runs, float scale,
                float maxWidth, TextBlock& out) {
    out.pieces.clear();
    out.lineWidths.assign(1, 0.0f);
    out.lineHeights.assign(1, 0.0f);
    int line = 0;
    float x = 0;
    const TextRun* lastRun = nullptr;
    // Kept across runs: a space at the end of one run parts its last word
    // from the next run's first.
    float pendingSpace = 0;
    auto newLine = [&] {
        ++line;
        x = 0;
        out.lineWidths.push_back(0);
        out.lineHeights.push_back(0);
        lastRun = nullptr;
        pendingSpace = 0;
    };
    for (const TextRun& run : runs) {
        // Rounded to whole pixels and never below 1: size 28 at scale 0.5 gives 14, at scale 0.01
        // it gives 1.
        const int pixelSize = std::max(1, static_cast<int>(std::lround(run.size * scale)));
        const TextMetrics::Size& measured = metrics.Of(painter, pixelSize);
        const float lineHeight = measured.lineHeight;
        const float space = measured.space;
        out.lineHeights[line] = std::max(out.lineHeights[line], lineHeight);
        std::string_view rest = run.text;
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                newLine();
                // A blank line gets its height here, since no word will come to set it.
                out.lineHeights[line] = lineHeight;
                rest.remove_prefix(1);
                continue;
            }
            if (IsSpace(rest.front())) {
                // Spaces at the start of a line take no width. Others wait until a word follows,
                // so trailing ones never widen the line or shift its centring.
                if (x > 0)
                    pendingSpace += space;
                rest.remove_prefix(1);
                continue;
            }
            std::size_t n = 0;
            while (n < rest.size() && !IsSpace(rest[n]) && rest[n] != '\n')
                ++n;
            const std::string_view word = rest.substr(0, n);
            const float width = painter.MeasureText(word, pixelSize).x;
            // With 80 pixels used, a space of 5 and a word of 20, a limit of 100 wraps because 105
            // exceeds it. The test on `x` keeps an over-long word from leaving an empty line above
            // itself.
            if (x > 0 && x + pendingSpace + width > maxWidth) {
                newLine();
                out.lineHeights[line] = lineHeight;
            }
            x += pendingSpace;
            pendingSpace = 0;
            TextPiece* last = out.pieces.empty() ? nullptr : &out.pieces.back();
            // The widened view also takes in the spaces between the words, which works because
            // both words lie in the same run's text.
            if (last && lastRun == &run && last->line == line) {
                // Words of one run on one line are drawn as one piece.
                const char* begin = last->text.data();
                last->text = std::string_view(
                    begin, static_cast<std::size_t>(word.data() + word.size() - begin));
            } else {
                out.pieces.push_back({word, {x, 0}, pixelSize, run.color, line});
            }
            lastRun = &run;
            x += width;
            out.lineWidths[line] = x;
            rest.remove_prefix(n);
        }
    }
    // Pieces of a line stand on its bottom, so a larger run lifts none.
    float top = 0;
    std::size_t p = 0;
    out.size = {};
    for (int l = 0; l <= line; ++l) {
        for (; p < out.pieces.size() && out.pieces[p].line == l; ++p) {
            const float h = metrics.Of(painter, out.pieces[p].pixelSize).lineHeight;
            out.pieces[p].at.y = top + out.lineHeights[l] - h;
        }
        out.size.x = std::max(out.size.x, out.lineWidths[l]);
        top += out.lineHeights[l];
    }
    out.size.y = top;
}

}  // namespace mavrel::engine
