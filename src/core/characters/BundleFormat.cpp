#include "core/characters/BundleFormat.h"

#include "core/media/ImageHelper.h"
#include "device/Log.h"
#include "xmpp/Base64.h"

#include <algorithm>
#include <cctype>

namespace mavrel {

bool IsBundleHash(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

std::optional<BundleManifest> ParseBundleManifest(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("bundles") ||
        !json["bundles"].is_object())
        return std::nullopt;
    BundleManifest manifest;
    for (const auto& [name, hash] : json["bundles"].items()) {
        if (!hash.is_string() || !IsBundleHash(hash.get<std::string>())) {
            Log::Errorf("bundles: the manifest's hash of {} is not a SHA-256", name);
            continue;
        }
        manifest.hashes.emplace(name, hash.get<std::string>());
    }
    return manifest;
}

std::shared_ptr<LoadedBundle> ParseContentBundle(const std::string& bytes) {
    auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("assets") ||
        !json["assets"].is_object())
        return nullptr;
    auto bundle = std::make_shared<LoadedBundle>();
    bundle->assets = std::move(json["assets"]);
    return bundle;
}

void ReadBundleAsset(const LoadedBundle& bundle, std::string_view asset, BundleAssetKind kind,
                     AssetLoadOperation& op) {
    auto it = bundle.assets.find(asset);
    if (it == bundle.assets.end() || !it->is_object())
        return;
    const std::string type = it->value("type", "");
    if (kind == BundleAssetKind::model && type == "model" && it->contains("data") &&
        (*it)["data"].is_string()) {
        op.model = std::make_shared<const CharacterModel>(
            CharacterModel{std::string(asset), (*it)["data"].get<std::string>()});
    } else if (kind == BundleAssetKind::sprite && type == "sprite" && it->contains("png") &&
               (*it)["png"].is_string()) {
        if (auto png = Base64::decode((*it)["png"].get<std::string>()))
            op.sprite = ImageHelper::getSpriteFromByteArray(*png);
    }
}

}  // namespace mavrel
