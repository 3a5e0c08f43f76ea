#include "devserver/BundleFiles.h"

#include "core/characters/ContentBundleManager.h"
#include "device/Digest.h"
#include "devserver/StanzaKit.h"
#include "engine/Texture.h"
#include "xmpp/Base64.h"

#include <nlohmann/json.hpp>

namespace mavrel {

namespace {

// The loader reads the manifest by this name.
constexpr std::string_view kManifest = ContentBundleManager::kManifestName;
constexpr int kFaceSize = 32;

// What may stand as a file under the bundles' address.
bool UsableName(const std::string& name) {
    return !name.empty() && name != kManifest && name.front() != '.' &&
           name.find_first_of("/\\") == std::string::npos;
}

// A square of one colour, taken from the name's digest, with a darker rim.
std::string FacePng(const std::string& asset) {
    const std::string digest = Sha256Hex(asset);
    const auto channel = [&digest](std::size_t at) {
        return 0.25f +
               0.75f * static_cast<float>(std::stoi(digest.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    const engine::Color colour{channel(0), channel(2), channel(4), 1};
    const engine::Color rim = colour.Tinted({0.5f, 0.5f, 0.5f, 1});
    engine::Texture face(kFaceSize, kFaceSize);
    face.Fill(colour);
    for (int i = 0; i < kFaceSize; ++i) {
        for (int at : {0, kFaceSize - 1}) {
            face.SetPixel(i, at, rim);
            face.SetPixel(at, i, rim);
        }
    }
    const auto png = face.EncodePng();
    return Base64::encodeToString(std::span<const std::uint8_t>(png), false);
}

}  // namespace

std::map<std::string, std::string> BundleFiles::FromCatalogue(std::string_view catalogue) {
    std::map<std::string, nlohmann::json> bundles;
    const auto sprite = [&](const std::string& bundle, const std::string& asset) {
        if (UsableName(bundle) && !asset.empty())
            bundles[bundle]["assets"][asset] = {{"type", "sprite"}, {"png", FacePng(asset)}};
    };
    const auto root = stanza_kit::Parsed("<catalogue>" + std::string(catalogue) + "</catalogue>");
    const QName character("", "character");
    for (const XmlElement* c = root ? root->FirstNamed(character) : nullptr; c != nullptr;
         c = c->NextNamed(character)) {
        const auto text = [c](const char* name) {
            return std::string(c->TextNamed(QName("", name)));
        };
        const std::string bundle = text("bundle_name");
        const std::string model = text("asset_name");
        if (UsableName(bundle) && !model.empty()) {
            bundles[bundle]["assets"][model] = {{"type", "model"},
                                                {"data", "model " + model + " of " + text("name")}};
            sprite(bundle, model + "face");
        }
        sprite(text("face_bundle"), text("face_asset"));
    }

    std::map<std::string, std::string> files;
    nlohmann::json manifest = {{"bundles", nlohmann::json::object()}};
    for (const auto& [name, bundle] : bundles) {
        std::string bytes = bundle.dump();
        manifest["bundles"][name] = Sha256Hex(bytes);
        files.emplace(name, std::move(bytes));
    }
    files.emplace(std::string(kManifest), manifest.dump());
    return files;
}

}  // namespace mavrel
