#pragma once

#include "core/ResultSaveStruct.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// The byte layout of the battle-report file: "MVBR", a version byte, a
// record count, then each record's fields in declaration order. Integers are
// little-endian 32-bit; a text or byte string is its length and its bytes; a
// map is its entry count and its entries; the picture has a presence byte.
// Decoding checks every length against what is left and refuses trailing
// bytes, so a damaged or foreign file never yields a partial list; a map
// that names a key twice is refused too.
class BattleReportCodec {
public:
    static constexpr std::string_view kMagic = "MVBR";
    static constexpr std::uint8_t kVersion = 1;

    static std::string Encode(const std::vector<ResultSaveStruct>& reports);
    // nullopt for anything that is not a whole list in this layout.
    static std::optional<std::vector<ResultSaveStruct>> Decode(std::string_view bytes);
};

}  // namespace mavrel
