#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {
class HttpClient;
}

namespace mavrel::engine {
class Component;
class Image;
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

// Picture bytes to sprites, picture files in the data folder, and picture
// downloads. Sprites from files and resources have the centre as pivot, those
// from a download the lower-left corner. Downloaded bytes must be a PNG or
// JPEG of at most kMaxDownloadBytes before anything decodes them. Cached
// pictures are PNG files named by a digest of their address.
// Main thread; the routines run on the caller's component.
class ImageHelper {
public:
    static constexpr std::size_t kMaxDownloadBytes = 8 * 1024 * 1024;

    static std::optional<std::vector<std::uint8_t>> getSavedImage(
        const std::filesystem::path& path);
    // nullptr when the bytes are not a picture the texture can decode.
    static std::shared_ptr<engine::Sprite> getSpriteFromByteArray(
        std::span<const std::uint8_t> bytes);
    static std::shared_ptr<engine::Sprite> GetResourceImage(std::string_view name);
    // Writes the bytes whole (a failed write leaves the old file), then waits
    // one frame. Nothing happens for an empty path or no bytes.
    static engine::Routine saveImage(std::filesystem::path path, std::vector<std::uint8_t> bytes);
    // Writes the avatar file and has the login manager reload it.
    static void saveAvatarImage(const std::filesystem::path& path,
                                const std::vector<std::uint8_t>& bytes);
    static engine::Routine downloadPicFromURL(std::string address,
                                              engine::Ref<engine::Image> image);
    static engine::Routine downloadPicForgoogle(std::string address,
                                                engine::Ref<engine::Image> image);
    // Downloads the gifts sheet to AppData::GIFTS_IMAGE on the owner.
    static void DownloadImage(engine::Component& owner, std::string address);

    // The cache file of a store picture's address.
    static std::filesystem::path CacheFileFor(std::string_view address);
    // PNG or JPEG signature.
    static bool LooksLikeImage(std::span<const std::uint8_t> bytes);
    static std::filesystem::path AvatarFile();

private:
    static HttpClient& Http();
    static bool WriteFile(const std::filesystem::path& path,
                          const std::vector<std::uint8_t>& bytes);
};

}  // namespace mavrel
