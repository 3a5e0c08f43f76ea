#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// Splits XMPP stream text into its top-level pieces by reading the markup
// (tags, quoted attribute values, comments, declarations), so that text
// inside an element, or an escaped "</stream:stream>" in a chat line, is
// never taken for the stream's own tags.
class StreamText {
public:
    enum class Kind { Header, Close, Data };
    struct Piece {
        Kind kind;
        std::string text;
    };

    // Header and close tags of the stream, each on its own, and the text
    // between them as data (an XML declaration is dropped). Incomplete
    // markup at the end is kept as data.
    static std::vector<Piece> Split(std::string_view text);

    // The length of the leading complete top-level elements (and the white
    // space between them) of text; what follows is an unfinished element.
    static std::size_t CompleteElements(std::string_view text);

    // The offset just past the '>' of the first tag that starts at or after
    // from, or npos when that tag is not complete.
    static std::size_t TagEnd(std::string_view text, std::size_t from);

    // The local name (with prefix) of the first element of text, or "".
    static std::string FirstElementName(std::string_view text);
};

}  // namespace mavrel
