#pragma once

#include "engine/Operation.h"
#include "records/CharacterModel.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel::engine {
struct Sprite;
}

namespace mavrel {

// The kinds of asset a bundle holds.
enum class BundleAssetKind { model, sprite };

// An asset request: done once the bundle is loaded (or has failed); then
// holds the asset of the asked kind, or nothing.
class AssetLoadOperation : public engine::Operation {
public:
    std::shared_ptr<const CharacterModel> model;
    std::shared_ptr<engine::Sprite> sprite;
};

// The manifest: every bundle's name and the SHA-256 of its file.
struct BundleManifest {
    std::map<std::string, std::string, std::less<>> hashes;
    // The bundle's hash, or "" for a bundle the manifest does not name.
    std::string GetAssetBundleHash(std::string_view bundle) const;
};

// Asset bundles served from a base address: an http(s) URL (fetched through
// HttpClient, whose callbacks arrive on the main-thread queue) or a local
// folder (a path, or a file:// URL). The base holds "manifest.json":
//   {"bundles": {"<name>": "<sha256 hex>", ...}}
// and one file per bundle, named as in the manifest:
//   {"assets": {"<asset>": {"type": "model", "data": "<text>"},
//               "<asset>face": {"type": "sprite", "png": "<base64 PNG>"}}}
// A bundle is used only when its bytes match the manifest's hash; verified
// bundles are kept in the download cache ("bundles" in the data folder) under
// a digest of their name and their hash. Bundles are self-contained: there are
// no dependencies between them. Main thread only.
class ContentBundleManager {
public:
    static constexpr std::string_view kManifestName = "manifest.json";
    static constexpr std::size_t kMaxManifestBytes = 1024 * 1024;
    static constexpr std::size_t kMaxBundleBytes = 32 * 1024 * 1024;

    static void SetSourceURL(std::string base);
    static std::string SourceURL();
    // Starts loading the manifest; the operation finishes when it is loaded
    // or has failed (a failure keeps the manifest loaded before, if any).
    static std::shared_ptr<engine::Operation> Initialize();
    // nullptr while no manifest is loaded.
    static const BundleManifest* AssetBundleManifestObject();
    // nullptr while no manifest is loaded; otherwise an operation that
    // finishes once the bundle is loaded or has failed.
    static std::shared_ptr<AssetLoadOperation> LoadAssetAsync(std::string_view bundle,
                                                              std::string_view asset,
                                                              BundleAssetKind kind);
    // The download cache holds this bundle at this hash.
    static bool IsVersionCached(std::string_view bundle, std::string_view hash);

    static int getTotalAssetCount();
    static std::string getUpdateStatus();
    static bool isAnyDownloadInProgress();
    // Unloads every bundle and drops the downloads under way (their requests
    // finish with nothing); the manifest stays.
    static void clearAll();
    // Forgets everything, the manifest and the base address too.
    static void Reset();
};

}  // namespace mavrel
