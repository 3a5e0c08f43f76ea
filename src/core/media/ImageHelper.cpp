/*
 * Fetches pictures over HTTP, turns them into sprites and keeps copies in the data folder. A
 * request becomes an operation that a routine can wait for; its result is checked, decoded, shown
 * and then written to disk. General pictures are looked up in a cache file named after their
 * address, while the player's avatar goes to one fixed file and the login manager is told. The
 * gifts sheet is stored as received and not shown here. Failures are not thrown to the caller:
 * they end the routine or give an empty result.
 */
#include "core/media/ImageHelper.h"

#include "core/AppData.h"
#include "core/LoginManager.h"
#include "device/DataFolder.h"
#include "device/Files.h"
#include "device/HttpClient.h"
#include "device/Log.h"
#include "device/SafeName.h"
#include "engine/Engine.h"
#include "engine/Operation.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Image.h"

#include <system_error>

// clang 14 copies the function-type check's prologue of a static or free
// coroutine into its split-off resume and destroy parts; once coverage
// instrumentation gives each part a section of its own (the fuzz build), that
// prologue can no longer be assembled. Our routines are never called through
// a function pointer, so they go without that one check.
#if defined(__clang__)
#define MAVREL_ROUTINE_WITHOUT_FUNCTION_CHECK __attribute__((no_sanitize("function")))
#else
#define MAVREL_ROUTINE_WITHOUT_FUNCTION_CHECK
#endif

namespace mavrel {
namespace {

// Carries the response from the client's callback to the routine that waits for it.
struct Download : engine::Operation {
    HttpResult result;
};

std::vector<std::uint8_t> ToBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::shared_ptr<Download> Fetch(HttpClient& http, const std::string& address) {
    auto op = std::make_shared<Download>();
    // The callback shares ownership of the operation, so a response that arrives after the waiting
    // routine was stopped still has a place to go.
    http.Get(address, [op](const HttpResult& r) {
        // Stored before Complete, because the waiting routine reads the result as soon as it goes
        // on.
        op->result = r;
        op->Complete();
    });
    return op;
}

std::shared_ptr<engine::Sprite> WholeSprite(std::shared_ptr<engine::Texture> texture,
                                            engine::Vector2 pivot) {
    // The size is read before the texture is moved away in the next statement.
    const engine::Rect rect{0, 0, static_cast<float>(texture->Width()),
                            static_cast<float>(texture->Height())};
    return engine::Sprite::Create(std::move(texture), rect, pivot);
}

// Shows the picture on the image, when the image still exists.
void Show(engine::Ref<engine::Image>& image, const std::shared_ptr<engine::Sprite>& sprite) {
    // The image can be destroyed while a download runs, so the reference is tested at the time of
    // showing.
    if (image) {
        image->sprite = sprite;
        image->overrideSprite = sprite;
    }
}

// The decoded picture of a download, or nullptr for anything else.
std::shared_ptr<engine::Texture> DecodeDownload(const Download& d) {
    if (!d.result.ok) {
        Log::Infof("images: download failed: {}", d.result.error);
        return nullptr;
    }
    const auto bytes = ToBytes(d.result.body);
    // The leading format check turns away error pages and other texts that arrive with a
    // successful response, before the decoder sees them.
    if (!ImageHelper::LooksLikeImage(bytes)) {
        Log::Error("images: a download is not a picture");
        return nullptr;
    }
    auto texture = std::make_shared<engine::Texture>();
    std::string error;
    if (!texture->Decode(bytes, &error)) {
        Log::Errorf("images: cannot decode a download: {}", error);
        return nullptr;
    }
    return texture;
}

}  // namespace

HttpClient& ImageHelper::Http() {
    // The queue our client posts to is made first, so it outlives the client.
    MainThreadQueue::Instance();
    // Made at the first use and shared by all downloads here; the size limit is fixed at that
    // moment.
    static HttpClient client([] {
        HttpOptions options;
        options.maxResponseBytes = kMaxDownloadBytes;
        return options;
    }());
    return client;
}

bool ImageHelper::LooksLikeImage(std::span<const std::uint8_t> bytes) {
    return engine::Texture::IsPng(bytes) || engine::Texture::IsJpeg(bytes);
}

std::filesystem::path ImageHelper::CacheFileFor(std::string_view address) {
    // The same address gives the same name, which is what lets a later call find the file. The
    // digest also keeps slashes and other characters of the address out of the path.
    return DataFolder::Path() / safe_name::Digest(address, ".png");
}

std::filesystem::path ImageHelper::AvatarFile() {
    return DataFolder::Path() / "player_avatar.png";
}

std::optional<std::vector<std::uint8_t>> ImageHelper::getSavedImage(
    const std::filesystem::path& path) {
    std::error_code ec;
    // The error code overload keeps a failing lookup from throwing; it counts as no saved picture.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    // The file can vanish or be unreadable after the check above, so a read error is logged and
    // gives nullopt as well.
    try {
        return ToBytes(files::ReadAll(path));
    } catch (const std::system_error& e) {
        Log::Errorf("images: cannot read a picture: {}", e.what());
        return std::nullopt;
    }
}

std::shared_ptr<engine::Sprite> ImageHelper::getSpriteFromByteArray(
    std::span<const std::uint8_t> bytes) {
    // Gives nullptr both for bytes of another format and for a picture that does not decode, so
    // callers need one test.
    if (!LooksLikeImage(bytes))
        return nullptr;
    auto texture = std::make_shared<engine::Texture>();
    if (!texture->Decode(bytes))
        return nullptr;
    return WholeSprite(std::move(texture), {0.5f, 0.5f});
}

std::shared_ptr<engine::Sprite> ImageHelper::GetResourceImage(std::string_view name) {
    auto texture = engine::Engine::Current().GetResources().GetTexture(name);
    return texture ? WholeSprite(std::move(texture), {0.5f, 0.5f}) : nullptr;
}

bool ImageHelper::WriteFile(const std::filesystem::path& path,
                            const std::vector<std::uint8_t>& bytes) {
    try {
        // The atomic write keeps a reader from finding half a picture if the application ends
        // midway.
        files::WriteAllAtomic(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return true;
    } catch (const std::system_error& e) {
        Log::Errorf("images: cannot write a picture: {}", e.what());
        return false;
    }
}

// Path and bytes are taken by value, so the routine owns them for as long as it lives. The write
// happens before the first wait.
MAVREL_ROUTINE_WITHOUT_FUNCTION_CHECK engine::Routine ImageHelper::saveImage(
    std::filesystem::path path, std::vector<std::uint8_t> bytes) {
    if (path.empty() || bytes.empty())
        co_return;
    WriteFile(path, bytes);
    co_await engine::NextFrame();
}

void ImageHelper::saveAvatarImage(const std::filesystem::path& path,
                                  const std::vector<std::uint8_t>& bytes) {
    if (path.empty() || bytes.empty())
        return;
    // The login manager is told only after the file is in place, so it does not pick up a picture
    // that was not written.
    if (!WriteFile(path, bytes))
        return;
    if (LoginManager* login = LoginManager::Instance())
        login->UpdateUserAvatarData();
}

// The address is a copy, because the caller's text may be gone when the routine goes on after the
// download. A usable cache file ends the routine without a request.
MAVREL_ROUTINE_WITHOUT_FUNCTION_CHECK engine::Routine ImageHelper::downloadPicFromURL(
    std::string address, engine::Ref<engine::Image> image) {
    if (address.empty())
        co_return;
    const auto cache = CacheFileFor(address);
    if (auto saved = getSavedImage(cache)) {
        if (auto sprite = getSpriteFromByteArray(*saved)) {
            Show(image, sprite);
            co_return;
        }
        // A damaged cache file is replaced by the download below.
        Log::Error("images: a cached picture is damaged; downloading it again");
    }
    auto download = Fetch(Http(), address);
    // Named, not a temporary of the await: this compiler can destroy such
    // temporaries twice.
    engine::Wait wait = engine::WaitFor(download);
    co_await wait;
    // The reason was logged while decoding; the image keeps what it showed and no cache file is
    // written.
    auto texture = DecodeDownload(*download);
    if (!texture)
        co_return;
    // The texture is shared with the sprite and not moved, because it is encoded again below.
    auto sprite = WholeSprite(texture, {0, 0});
    Show(image, sprite);
    // Written as PNG even when a JPEG came in, to match the file's name. It comes after showing,
    // so a failed write costs no more than another download next time.
    WriteFile(cache, texture->EncodePng());
}

// Reads no saved copy: each call with an address downloads again, and a new picture replaces the
// one avatar file.
MAVREL_ROUTINE_WITHOUT_FUNCTION_CHECK engine::Routine ImageHelper::downloadPicForgoogle(
    std::string address, engine::Ref<engine::Image> image) {
    if (address.empty())
        co_return;
    auto download = Fetch(Http(), address);
    engine::Wait wait = engine::WaitFor(download);
    co_await wait;
    auto texture = DecodeDownload(*download);
    if (!texture)
        co_return;
    auto sprite = WholeSprite(texture, {0, 0});
    Show(image, sprite);
    saveAvatarImage(AvatarFile(), texture->EncodePng());
}

void ImageHelper::DownloadImage(engine::Component& owner, std::string address) {
    engine::Ref<engine::Component> self(&owner);
    // The lambda captures nothing on purpose: captures live in the lambda object, which is gone
    // when this method returns, while parameters are kept in the routine's own frame.
    auto fetch = [](std::string url, engine::Ref<engine::Component> target) -> engine::Routine {
        auto download = Fetch(Http(), url);
        engine::Wait wait = engine::WaitFor(download);
        co_await wait;
        // The owner may have been destroyed during the download, and it is needed below to run the
        // saving routine.
        if (!download->result.ok || !target)
            co_return;
        auto bytes = ToBytes(download->result.body);
        if (!LooksLikeImage(bytes)) {
            Log::Error("images: the gifts sheet download is not a picture");
            co_return;
        }
        // The bytes are moved into the new routine and saved as they came, without decoding or
        // encoding.
        target->StartRoutine(saveImage(AppData::GIFTS_IMAGE(), std::move(bytes)));
    };
    owner.StartRoutine(fetch(std::move(address), self));
}

}  // namespace mavrel
