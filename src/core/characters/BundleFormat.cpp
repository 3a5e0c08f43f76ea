/*
 * Reads the two JSON files of a bundle source and keeps malformed input from throwing. The
 * manifest is read leniently and loses only its bad entries, while one damaged asset entry refuses
 * a whole bundle. An accepted bundle is kept as parsed JSON, from which ReadBundleAsset later
 * picks one model or sprite for a load operation.
 */
#include "core/characters/BundleFormat.h"

#include "core/media/ImageHelper.h"
#include "device/Log.h"
#include "xmpp/Base64.h"

#include <algorithm>
#include <cctype>

namespace mavrel {

bool IsBundleHash(std::string_view text) {
    // A SHA-256 has 32 bytes, hence 64 hex digits; "A" to "F" in upper case fail. The lambda takes
    // unsigned char because std::isdigit is undefined for negative values.
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isdigit(c) || (c >= 'a' && c <= 'f');
           });
}

std::optional<BundleManifest> ParseBundleManifest(const std::string& text) {
    // The false turns parse exceptions off: broken text comes back as a discarded value, which the
    // next test catches before any member is read.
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

namespace {

// An asset entry is an object whose "type", "data" and "png", where present,
// are texts.
bool AssetEntryReads(const nlohmann::json& entry) {
    if (!entry.is_object())
        return false;
    for (const char* key : {"type", "data", "png"}) {
        const auto field = entry.find(key);
        if (field != entry.end() && !field->is_string())
            return false;
    }
    return true;
}

// The text under key, "" when it is missing or not a text.
std::string TextOf(const nlohmann::json& entry, const char* key) {
    const auto field = entry.find(key);
    return field != entry.end() && field->is_string() ? field->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<LoadedBundle> ParseContentBundle(const std::string& bytes) {
    auto json = nlohmann::json::parse(bytes, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("assets") ||
        !json["assets"].is_object())
        return nullptr;
    // Goes through all entries before anything is moved out, so a bundle is taken whole or not at
    // all.
    for (const auto& [name, entry] : json["assets"].items()) {
        if (!AssetEntryReads(entry)) {
            Log::Errorf("bundles: the asset {} is damaged; the bundle is refused", name);
            return nullptr;
        }
    }
    auto bundle = std::make_shared<LoadedBundle>();
    bundle->assets = std::move(json["assets"]);
    return bundle;
}

void ReadBundleAsset(const LoadedBundle& bundle, std::string_view asset, BundleAssetKind kind,
                     AssetLoadOperation& op) {
    auto it = bundle.assets.find(asset);
    if (it == bundle.assets.end() || !it->is_object())
        return;
    // Every value's kind is checked, also for a bundle built by hand: a
    // number where a text belongs reads as missing.
    const std::string type = TextOf(*it, "type");
    // The kind asked for and the stored type must agree: a sprite's name requested as a model
    // leaves op as it was.
    if (kind == BundleAssetKind::model && type == "model" && it->contains("data") &&
        (*it)["data"].is_string()) {
        op.model = std::make_shared<const CharacterModel>(
            CharacterModel{std::string(asset), TextOf(*it, "data")});
    } else if (kind == BundleAssetKind::sprite && type == "sprite" && it->contains("png") &&
               (*it)["png"].is_string()) {
        // The picture is Base64 text inside the JSON; text that does not decode sets no sprite.
        if (auto png = Base64::decode(TextOf(*it, "png")))
            op.sprite = ImageHelper::getSpriteFromByteArray(*png);
    }
}

}  // namespace mavrel
