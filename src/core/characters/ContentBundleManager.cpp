/*
 * Loads asset bundles from a web address or a local folder, checks them against the manifest's
 * hashes and hands single assets out of them. All functions work on one shared State. Initialize
 * must have brought in a manifest before LoadAssetAsync accepts requests; a request is then
 * answered from the loaded or failed table, joins a running download, or tries the disk cache and
 * then Fetch. Finish moves the bundle out of the downloading table and completes the operations
 * waiting on it.
 */
#include "core/characters/ContentBundleManager.h"

#include "core/characters/BundleFormat.h"

#include "core/media/ImageHelper.h"
#include "device/DataFolder.h"
#include "device/Digest.h"
#include "device/Files.h"
#include "device/HttpClient.h"
#include "device/Log.h"
#include "device/SafeName.h"
#include "engine/Sprite.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

namespace mavrel {
namespace {

using Done = std::function<void(bool ok, std::string body, std::string error)>;

struct PendingAsset {
    std::shared_ptr<AssetLoadOperation> operation;
    std::string asset;
    BundleAssetKind kind;
};

// The manager's tables. "initialised" stands for the tables existing at all,
// which the progress counts tell apart from empty ones.
struct State {
    bool initialised = false;
    std::string source;
    std::optional<BundleManifest> manifest;
    std::map<std::string, std::shared_ptr<LoadedBundle>, std::less<>> loaded;
    // Failure text by bundle. An entry blocks further tries at that bundle until clearAll empties
    // the table.
    std::map<std::string, std::string, std::less<>> errors;
    // An entry means a load of that bundle is under way; its list holds the requests to answer
    // when it ends.
    std::map<std::string, std::vector<PendingAsset>, std::less<>> downloading;
    std::vector<std::shared_ptr<engine::Operation>> initializing;
    std::unique_ptr<HttpClient> http;
    // Bumped by clearAll so a local read finishing late cannot refill tables.
    std::uint64_t generation = 0;
};

State& S() {
    // The queue our client posts to is made first, so it outlives the client.
    MainThreadQueue::Instance();
    static State state;
    return state;
}

bool IsHttp(std::string_view base) {
    return base.starts_with("http://") || base.starts_with("https://");
}

// A local read calls done before Fetch returns, while an HTTP one calls it later from the
// main-thread queue, so callers must have their tables ready beforehand.
void Fetch(std::string_view name, std::size_t maxBytes, Done done) {
    State& s = S();
    if (IsHttp(s.source)) {
        if (!s.http) {
            HttpOptions options;
            // One client serves the manifest and the bundles, so its cap is the larger limit and
            // the callback applies the request's own. A 2 MiB manifest fits the 32 MiB here but
            // fails the 1 MiB check there.
            options.maxResponseBytes = ContentBundleManager::kMaxBundleBytes;
            s.http = std::make_unique<HttpClient>(options);
        }
        std::string url = s.source;
        if (!url.ends_with('/'))
            url += '/';
        url += name;
        s.http->Get(url, [done = std::move(done), maxBytes](const HttpResult& r) {
            if (!r.ok)
                return done(false, {}, r.error);
            if (r.body.size() > maxBytes)
                return done(false, {}, "too large");
            done(true, r.body, {});
        });
        return;
    }
    std::string folder = s.source;
    if (folder.starts_with("file://"))
        folder.erase(0, 7);
    const auto path = safe_name::Inside(folder, name);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return done(false, {}, ec.message());
    if (size > maxBytes)
        return done(false, {}, "too large");
    try {
        done(true, files::ReadAll(path), {});
    } catch (const std::system_error& e) {
        done(false, {}, e.what());
    }
}

// The bundle's name enters only as a digest, and a new hash gives a new file name, so an outdated
// copy is not picked up for the current manifest.
std::filesystem::path CachePath(std::string_view bundle, std::string_view hash) {
    return DataFolder::Path() / "bundles" / (safe_name::Digest(bundle) + "-" + std::string(hash));
}

void Resolve(const LoadedBundle* bundle, PendingAsset& pending) {
    if (bundle)
        ReadBundleAsset(*bundle, pending.asset, pending.kind, *pending.operation);
    // Completed last, so the asset is in place when the operation reads as done; a null bundle
    // leaves it empty.
    pending.operation->Complete();
}

void Finish(const std::string& bundle, std::shared_ptr<LoadedBundle> loaded, std::string error) {
    State& s = S();
    auto it = s.downloading.find(bundle);
    if (it == s.downloading.end())
        return;
    auto waiting = std::move(it->second);
    // Taken out before anyone is answered, so a request made meanwhile finds the outcome in loaded
    // or errors instead of joining a finished list.
    s.downloading.erase(it);
    if (loaded) {
        s.loaded[bundle] = loaded;
    } else {
        Log::Errorf("bundles: {} failed: {}", bundle, error);
        s.errors[bundle] = std::move(error);
    }
    for (auto& pending : waiting)
        Resolve(loaded.get(), pending);
}

// Checks the bytes against the manifest before anything reads them.
std::shared_ptr<LoadedBundle> Verify(const std::string& bytes, std::string_view hash,
                                     std::string* error) {
    if (Sha256Hex(bytes) != hash) {
        *error = "hash mismatch";
        return nullptr;
    }
    auto bundle = ParseContentBundle(bytes);
    if (!bundle)
        *error = "not a bundle";
    return bundle;
}

// HttpClient::Cancel drops the callbacks, so whoever waited on one is
// answered here instead, as failed.
void CancelFetches(State& s) {
    if (s.http)
        s.http->Cancel();
    // Both tables are emptied before any operation completes, so requests started in response go
    // into fresh tables and are not swept up here.
    auto waiting = std::move(s.downloading);
    s.downloading.clear();
    auto initializing = std::move(s.initializing);
    s.initializing.clear();
    for (auto& [name, list] : waiting) {
        for (auto& pending : list)
            Resolve(nullptr, pending);
    }
    for (auto& op : initializing)
        op->Complete();
}

}  // namespace

std::string BundleManifest::GetAssetBundleHash(std::string_view bundle) const {
    auto it = hashes.find(bundle);
    return it == hashes.end() ? std::string() : it->second;
}

void ContentBundleManager::SetSourceURL(std::string base) {
    State& s = S();
    if (s.source != base && s.http)
        CancelFetches(s);
    s.source = std::move(base);
}

std::string ContentBundleManager::SourceURL() {
    return S().source;
}

std::shared_ptr<engine::Operation> ContentBundleManager::Initialize() {
    State& s = S();
    s.initialised = true;
    auto op = std::make_shared<engine::Operation>();
    const std::uint64_t generation = s.generation;
    s.initializing.push_back(op);
    Fetch(kManifestName, kMaxManifestBytes,
          [op, generation](bool ok, std::string body, std::string error) {
              State& st = S();
              std::erase(st.initializing, op);
              // clearAll raises the counter: a fetch begun at 0 and ending at 1 leaves the
              // manifest alone, yet its operation still completes.
              if (generation == st.generation) {
                  if (!ok) {
                      Log::Errorf("bundles: the manifest failed: {}", error);
                  } else if (auto manifest = ParseBundleManifest(body)) {
                      st.manifest = std::move(manifest);
                  } else {
                      Log::Error("bundles: the manifest is malformed");
                  }
              }
              op->Complete();
          });
    return op;
}

const BundleManifest* ContentBundleManager::AssetBundleManifestObject() {
    State& s = S();
    // Points into the shared state: Reset ends its life, and a later successful Initialize changes
    // what it shows.
    return s.manifest ? &*s.manifest : nullptr;
}

std::shared_ptr<AssetLoadOperation> ContentBundleManager::LoadAssetAsync(std::string_view bundle,
                                                                         std::string_view asset,
                                                                         BundleAssetKind kind) {
    State& s = S();
    if (!s.manifest)
        return nullptr;
    auto op = std::make_shared<AssetLoadOperation>();
    PendingAsset pending{op, std::string(asset), kind};
    if (auto it = s.loaded.find(bundle); it != s.loaded.end()) {
        Resolve(it->second.get(), pending);
        return op;
    }
    if (s.errors.contains(bundle)) {
        Resolve(nullptr, pending);
        return op;
    }
    const std::string name(bundle);
    // Requests for one bundle share its download: a model and its face asked for in turn give one
    // fetch and two list entries.
    if (auto it = s.downloading.find(bundle); it != s.downloading.end()) {
        it->second.push_back(std::move(pending));
        return op;
    }
    // The entry must exist before any Finish below, which ignores bundles not listed as
    // downloading.
    s.downloading[name].push_back(std::move(pending));

    const std::string hash = s.manifest->GetAssetBundleHash(bundle);
    if (hash.empty()) {
        Finish(name, nullptr, "not in the manifest");
        return op;
    }
    const auto cached = CachePath(bundle, hash);
    std::error_code ec;
    if (std::filesystem::exists(cached, ec)) {
        std::string error;
        try {
            // The file may have changed on disk since it was stored, so it is hashed again; if it
            // fails, the fetch below gets a new copy.
            if (auto loaded = Verify(files::ReadAll(cached), hash, &error)) {
                Finish(name, std::move(loaded), {});
                return op;
            }
        } catch (const std::system_error& e) {
            error = e.what();
        }
        Log::Errorf("bundles: cached {} is unusable ({}); fetching it again", name, error);
    }
    const std::uint64_t generation = s.generation;
    Fetch(name, kMaxBundleBytes,
          [name, hash, cached, generation](bool ok, std::string body, std::string error) {
              // clearAll has already answered these requests; carrying on could settle a newer
              // download of the same name with old bytes.
              if (generation != S().generation)
                  return;
              std::shared_ptr<LoadedBundle> loaded;
              if (ok)
                  loaded = Verify(body, hash, &error);
              if (loaded) {
                  try {
                      std::filesystem::create_directories(cached.parent_path());
                      files::WriteAllAtomic(cached, body);
                  } catch (const std::exception& e) {
                      Log::Errorf("bundles: cannot cache {}: {}", name, e.what());
                  }
              }
              Finish(name, std::move(loaded), std::move(error));
          });
    return op;
}

bool ContentBundleManager::IsVersionCached(std::string_view bundle, std::string_view hash) {
    // The hash becomes part of a path, so a malformed one is turned away first. True means only
    // that the file exists; LoadAssetAsync still verifies its contents.
    if (!IsBundleHash(hash))
        return false;
    std::error_code ec;
    return std::filesystem::exists(CachePath(bundle, hash), ec);
}

int ContentBundleManager::getTotalAssetCount() {
    State& s = S();
    if (!s.initialised)
        return 0;
    // A bundle sits in one table at a time, so none counts twice: 2 downloading, 1 failed and 3
    // loaded give 6.
    return static_cast<int>(s.downloading.size() + s.errors.size() + s.loaded.size());
}

std::string ContentBundleManager::getUpdateStatus() {
    State& s = S();
    if (!s.initialised)
        return "0 / 0";
    return std::to_string(s.loaded.size());
}

bool ContentBundleManager::isAnyDownloadInProgress() {
    // A manifest still being fetched does not count.
    return !S().downloading.empty();
}

void ContentBundleManager::clearAll() {
    Log::Info("clearAll");
    State& s = S();
    ++s.generation;
    CancelFetches(s);
    s.loaded.clear();
    s.errors.clear();
}

void ContentBundleManager::Reset() {
    // Runs while the client still exists, so that transfers can be cancelled and waiting requests
    // answered.
    clearAll();
    State& s = S();
    s.http.reset();
    s.manifest.reset();
    s.source.clear();
    s.initialised = false;
}

}  // namespace mavrel
