/*
 * Reads, writes and downloads picture files, and remembers in the settings what each was fetched
 * for. The caller joins these steps: Fetch only hands bytes to its callback and touches neither
 * the picture files nor the settings, so the callback has to call Write and then SetSource before
 * IsCurrent can answer true for a new picture. A transfer's result comes back through the cache's
 * own queue, which the waiting routine drains.
 */
#include "app/PictureCache.h"

#include "core/AppSettings.h"
#include "core/media/ImageHelper.h"
#include "device/Files.h"
#include "device/Log.h"
#include "device/SafeName.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Operation.h"
#include "engine/Resources.h"

#include <memory>
#include <system_error>

namespace mavrel {

namespace {

HttpOptions PictureOptions() {
    HttpOptions options;
    options.maxResponseBytes = ImageHelper::kMaxDownloadBytes;
    return options;
}

// Shared by the transfer's callback and the waiting routine, so it lives until the later of the
// two lets go.
struct PictureDownload : engine::Operation {
    HttpResult result;
};

}  // namespace

PictureCache::PictureCache() : http_(PictureOptions(), queue_) {}

PictureCache::~PictureCache() {
    http_.Cancel();
}

// The settings store removes the own Facebook picture by this same name.
std::filesystem::path PictureCache::File(std::string_view folder, std::string_view key) {
    return std::filesystem::path(folder) / safe_name::Digest(key, ".png");
}

std::optional<PictureCache::Bytes> PictureCache::Read(const std::filesystem::path& file) {
    if (!Exists(file))
        return std::nullopt;
    try {
        const std::string text = files::ReadAll(file, ImageHelper::kMaxDownloadBytes);
        return Bytes(text.begin(), text.end());
    } catch (const std::exception& e) {
        Log::Errorf("pictures: cannot read a cached picture: {}", e.what());
        return std::nullopt;
    }
}

bool PictureCache::Write(const std::filesystem::path& file, const Bytes& bytes) {
    // Checked before the disk is touched, so rejected bytes leave an existing file alone.
    if (!ImageHelper::LooksLikeImage(bytes)) {
        Log::Error("pictures: refusing to cache bytes that are not a picture");
        return false;
    }
    try {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        files::WriteAllAtomic(
            file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return true;
    } catch (const std::exception& e) {
        Log::Errorf("pictures: cannot write a cached picture: {}", e.what());
        return false;
    }
}

bool PictureCache::Exists(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload turns a failed lookup into false instead of an exception.
    return std::filesystem::is_regular_file(file, ec);
}

bool PictureCache::IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

std::string PictureCache::Source(std::string_view settingsKey) {
    return AppSettings::Instance().GetBuddyHash(settingsKey);
}

// Call this only after Write returned true. With an older file still in place, a source recorded
// for a failed write would make IsCurrent accept the old picture.
void PictureCache::SetSource(std::string_view settingsKey, std::string_view source) {
    auto& settings = AppSettings::Instance();
    settings.AddOrUpdateValue(settingsKey, std::string(source));
    settings.Save();
}

bool PictureCache::IsCurrent(const std::filesystem::path& file, std::string_view settingsKey,
                             std::string_view source) {
    return Exists(file) && Source(settingsKey) == source;
}

void PictureCache::Fetch(engine::Component& owner, std::string url, Done done) {
    if (!IsWebAddress(url)) {
        Log::Error("pictures: only http and https addresses are fetched");
        // Runs before Fetch returns, and pending_ is not touched on this path.
        done(std::nullopt);
        return;
    }
    ++pending_;
    owner.StartRoutine(Download(owner.GetEngine().GetResources(), std::move(url), std::move(done)));
}

engine::Routine PictureCache::Download(engine::Resources& resources, std::string url, Done done) {
    auto op = std::make_shared<PictureDownload>();
    http_.Get(url, [op](const HttpResult& r) {
        op->result = r;
        op->Complete();
    });
    MainThreadQueue* queue = &queue_;
    // Each poll first drains the queue, which runs the callback above, and then checks whether
    // that callback completed the operation.
    std::function<bool()> ready = [queue, op] {
        queue->DrainAll();
        return op->IsDone();
    };
    // Named, not a temporary of the await expression: this compiler can
    // destroy such temporaries twice.
    engine::Wait wait = engine::WaitUntil(ready);
    co_await wait;
    // Lowered ahead of the exits below, so a done that reads Pending or starts another Fetch no
    // longer finds this download counted.
    --pending_;
    // The transfer's buffers are gone; what the engine loaded for nobody
    // goes too, as after every download.
    resources.UnloadUnusedAssets();
    const HttpResult& r = op->result;
    if (!r.ok) {
        Log::Infof("pictures: download failed: {}", r.error);
        done(std::nullopt);
        co_return;
    }
    Bytes bytes(r.body.begin(), r.body.end());
    if (!ImageHelper::LooksLikeImage(bytes)) {
        Log::Error("pictures: a download is not a picture");
        done(std::nullopt);
        co_return;
    }
    done(std::move(bytes));
}

}  // namespace mavrel
