#pragma once

#include "core/characters/ContentBundleManager.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel {

// The two files of a bundle source as the content bundle manager reads them
// (the layout is in ContentBundleManager.h). Both come from a download, so
// each reader takes any bytes: what does not read is refused, never thrown.
struct LoadedBundle {
    nlohmann::json assets;
};

// Whether the text is a SHA-256 in lower-case hex, as the manifest names a
// bundle's file.
bool IsBundleHash(std::string_view text);
// The manifest, or nothing when the text is no manifest; an entry whose hash
// is no SHA-256 is left out and logged.
std::optional<BundleManifest> ParseBundleManifest(const std::string& text);
// A bundle's assets, or nullptr when the bytes are no bundle.
std::shared_ptr<LoadedBundle> ParseContentBundle(const std::string& bytes);
// Fills the operation with the bundle's asset of that name and kind, where
// the bundle has one that reads; leaves it empty otherwise.
void ReadBundleAsset(const LoadedBundle& bundle, std::string_view asset, BundleAssetKind kind,
                     AssetLoadOperation& op);

}  // namespace mavrel
