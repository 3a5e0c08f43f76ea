// Any bytes as the battle-report file: a list is read only from a whole file
// in the layout, and what is read writes back to bytes that read as the same
// list and write the same again.
#include "core/BattleReportCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using mavrel::BattleReportCodec;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto list = BattleReportCodec::Decode(bytes);
    if (!list)
        return 0;
    if (!bytes.starts_with(BattleReportCodec::kMagic))
        std::abort();
    const std::string written = BattleReportCodec::Encode(*list);
    // Keys are written in order, so only a file with unordered keys may differ.
    if (written.size() != bytes.size())
        std::abort();
    const auto again = BattleReportCodec::Decode(written);
    if (!again || *again != *list || BattleReportCodec::Encode(*again) != written)
        std::abort();
    return 0;
}
