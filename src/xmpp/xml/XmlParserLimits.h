#pragma once

#include <cstddef>

namespace mavrel {

// What one stream may ask of the reader; past a limit it is refused with the
// limit's own error code.
struct XmlParserLimits {
    // Elements open at once, the stream root included.
    std::size_t maxDepth = 64;
    // Bytes of one child of the root (a stanza), or of one tag or text run
    // outside a stanza.
    std::size_t maxStanzaBytes = 1 << 20;
    // Attributes of one start tag, namespace declarations included.
    std::size_t maxAttributes = 128;
    // Namespace declarations (xmlns and xmlns:prefix) of one start tag.
    std::size_t maxNamespaceDeclarations = 32;
};

}  // namespace mavrel
