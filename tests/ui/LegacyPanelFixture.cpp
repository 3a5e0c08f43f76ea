/*
 * Gives the panel tests a picture file's first pixel, or nullopt when the file is missing or does
 * not decode, so neither case throws or crashes.
 */
#include "ui/LegacyPanelFixture.h"

#include "device/Files.h"

namespace mavrel {

std::optional<engine::Color> LegacyPanelTest::FirstPixel(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    const std::string raw = files::ReadAll(file);
    engine::Texture texture;
    if (!texture.Decode(std::vector<std::uint8_t>(raw.begin(), raw.end())))
        return std::nullopt;
    return texture.GetPixel(0, 0);
}

}  // namespace mavrel
