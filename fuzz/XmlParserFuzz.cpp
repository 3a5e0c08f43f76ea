// Arbitrary bytes, split at arbitrary points, through the parser into trees,
// then each stanza printed and parsed again: the printed form must parse
// cleanly and print the same way a second time.
#include "FuzzXml.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace mavrel;
using Collect = fuzz::TreeCollector;

std::string ReprintOnce(const std::string& text) {
    auto tree = fuzz::ParseOne(text);
    if (!tree) {
        std::abort();  // the printer wrote something the parser refuses
    }
    return tree->Str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The first byte picks the chunk size, so the same document is also read
    // in pieces that cut tokens and characters apart.
    const std::size_t chunk = 1 + data[0] % 17;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const std::size_t len = size - 1;

    Collect whole;
    XmlParser p1(&whole);
    p1.Parse(text, len, false);
    p1.Parse(nullptr, 0, true);  // the reader may hold an error back until the end

    Collect pieces;
    XmlParser p2(&pieces);
    for (std::size_t at = 0; at < len; at += chunk) {
        p2.Parse(text + at, std::min(chunk, len - at), false);
    }
    p2.Parse(nullptr, 0, true);
    if (whole.failed != pieces.failed || whole.trees.size() != pieces.trees.size()) {
        std::abort();  // chunk boundaries changed the outcome
    }
    for (std::size_t i = 0; i < whole.trees.size(); ++i) {
        const std::string printed = whole.trees[i]->Str();
        if (printed != pieces.trees[i]->Str()) {
            std::abort();
        }
        const std::string again = ReprintOnce(printed);
        if (ReprintOnce(again) != again) {
            std::abort();
        }
        XmlElement copy(*whole.trees[i]);
        if (copy.Str() != printed) {
            std::abort();
        }
    }
    return 0;
}
