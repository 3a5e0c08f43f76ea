/*
 * Supplies a button picture from a two-file cache, falling back to a download. Refresh compares
 * the stored address with the requested one and, on a match, decodes the stored bytes; otherwise
 * it fetches, decodes, stores and only then hands over the sprite. Decode serves both routes, so
 * stored and fetched bytes pass the same checks.
 */
#include "ui/lobby/ServerControlledButton.h"

#include "core/media/ImageHelper.h"
#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/LinkAddress.h"

#include <span>
#include <system_error>
#include <utility>

namespace mavrel {

namespace {

// A view into `text`, not a copy, so the string must outlive it.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool IsFile(const std::filesystem::path& path) {
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

ServerControlledButton::ServerControlledButton(std::filesystem::path folder, MainThreadQueue& queue)
    : folder_(std::move(folder)), http_(HttpOptions{ImageHelper::kMaxDownloadBytes}, queue) {}

std::filesystem::path ServerControlledButton::PicturePath() const {
    return (folder_.empty() ? DataFolder::Path() : folder_) / "ServerControlBtn.png";
}

std::filesystem::path ServerControlledButton::AddressPath() const {
    return (folder_.empty() ? DataFolder::Path() : folder_) / "ServerControlBtn.txt";
}

std::shared_ptr<engine::Sprite> ServerControlledButton::Decode(const std::string& bytes) {
    if (!ImageHelper::LooksLikeImage(Bytes(bytes)))
        return nullptr;
    // The 1x1 size is only a start: the sprite's rectangle is taken after decoding, so a 300x120
    // texture gives {0, 0, 300, 120}.
    auto texture = std::make_shared<engine::Texture>(1, 1);
    std::string error;
    if (!texture->Decode(Bytes(bytes), &error)) {
        Log::Infof("info button: picture not loaded: {}", error);
        return nullptr;
    }
    return engine::Sprite::Create(
        texture,
        {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
        {0.5f, 0.5f});
}

void ServerControlledButton::Store(const std::string& bytes, const std::string& url) {
    try {
        // The picture first: a crash between the two leaves the old address,
        // so the picture is fetched again rather than trusted.
        files::WriteAllAtomic(PicturePath(), bytes);
        files::WriteAllAtomic(AddressPath(), url);
    } catch (const std::exception& e) {
        // Swallowed here, so a fetched picture is still shown when it cannot be kept.
        Log::Errorf("info button: picture not stored: {}", e.what());
    }
}

void ServerControlledButton::Refresh(const std::string& imageUrl, Ready ready) {
    lastFromFile_ = false;
    if (imageUrl.empty())
        return;
    if (IsFile(PicturePath()) && IsFile(AddressPath())) {
        try {
            // The comparison is exact: a changed query string alone causes a new fetch.
            if (files::ReadAll(AddressPath()) == imageUrl) {
                if (auto sprite =
                        Decode(files::ReadAll(PicturePath(), ImageHelper::kMaxDownloadBytes))) {
                    lastFromFile_ = true;
                    ready(std::move(sprite));
                    return;
                }
            }
        } catch (const std::exception& e) {
            // A stored copy that fails to read is no dead end: control goes on to the fetch below,
            // as it does when decoding gives null.
            Log::Infof("info button: stored picture not read: {}", e.what());
        }
    }
    const auto address = LinkAddress::Parse(imageUrl);
    if (!address || !address->IsWeb()) {
        Log::Info("info button: picture address is not http or https; not fetched");
        return;
    }
    http_.Get(imageUrl, [this, imageUrl, ready = std::move(ready)](const HttpResult& result) {
        if (!result.ok) {
            Log::Infof("info button: picture not fetched: {}", result.error);
            return;
        }
        // A successful answer may still hold something other than a picture; decoding before Store
        // keeps the old pair in place then.
        auto sprite = Decode(result.body);
        if (sprite == nullptr) {
            Log::Info("info button: the answer is no picture");
            return;
        }
        Store(result.body, imageUrl);
        ready(std::move(sprite));
    });
}

}  // namespace mavrel
