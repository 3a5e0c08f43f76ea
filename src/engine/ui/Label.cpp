/*
 * Estimates a label's width from its text without tags. VisibleText walks the string and drops
 * each stretch that IsTagStart accepts; PrintedWidth then counts the characters left.
 */
#include "engine/ui/Label.h"

namespace mavrel::engine {

namespace {

bool IsTagStart(std::string_view rest) {
    // A tag is "<name...>" or "</name>", with a letter after the bracket.
    if (rest.size() < 3 || rest[0] != '<')
        return false;
    std::size_t i = rest[1] == '/' ? 2 : 1;
    if (i >= rest.size())
        return false;
    const char c = rest[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
        return false;
    // An unclosed "<b" is no tag and stays visible; this also guarantees the '>' that VisibleText
    // searches for.
    return rest.find('>') != std::string_view::npos;
}

std::size_t Utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        // Counts only bytes that start a character, so a two-byte "é" adds one.
        if ((c & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

}  // namespace

std::string Label::VisibleText() const {
    if (!richText)
        return text;
    std::string out;
    std::string_view rest(text);
    while (!rest.empty()) {
        if (IsTagStart(rest)) {
            rest.remove_prefix(rest.find('>') + 1);
        } else {
            // Copying byte by byte keeps UTF-8 whole, since '<' and '>' cannot occur inside a
            // multi-byte character.
            out.push_back(rest.front());
            rest.remove_prefix(1);
        }
    }
    return out;
}

float Label::PrintedWidth() const {
    // "<b>Hi</b>" at size 24 gives 2 * 24 * 0.5 = 24.
    return static_cast<float>(Utf8Length(VisibleText())) * static_cast<float>(fontSize) * 0.5f;
}

}  // namespace mavrel::engine
