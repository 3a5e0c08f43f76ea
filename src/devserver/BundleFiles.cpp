#include "devserver/BundleFiles.h"

#include "core/characters/ContentBundleManager.h"
#include "device/Digest.h"
#include "devserver/StanzaKit.h"
#include "engine/Texture.h"
#include "xmpp/Base64.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace mavrel {

namespace {

// The loader reads the manifest by this name.
constexpr std::string_view kManifest = ContentBundleManager::kManifestName;
constexpr int kFaceSize = 64;

// What may stand as a file under the bundles' address.
bool UsableName(const std::string& name) {
    return !name.empty() && name != kManifest && name.front() != '.' &&
           name.find_first_of("/\\") == std::string::npos;
}

// What a face picture shows: a character of a hand class, or a spell.
struct Face {
    std::string asset;
    std::string hand;  // the catalogue's class name ("Pair", "Trail"); "" for none
    bool spell = false;
};

// A colour of the asset's own, taken from its name's digest.
engine::Color OwnColour(const std::string& asset) {
    const std::string digest = Sha256Hex(asset);
    const auto channel = [&digest](std::size_t at) {
        return 0.25f +
               0.75f * static_cast<float>(std::stoi(digest.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(0), channel(2), channel(4), 1};
}

// Whether (x, y), in shares of the picture, lies in the hand class's mark:
// a sign of its own per class, so the classes tell apart at a glance.
bool InHandMark(std::string_view hand, float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.68f;
    const auto disc = [](float px, float py, float r) { return px * px + py * py <= r * r; };
    if (hand == "Trail")  // three dots: three of a kind
        return disc(dx + 0.1f, dy, 0.04f) || disc(dx, dy, 0.04f) || disc(dx - 0.1f, dy, 0.04f);
    if (hand == "PureSequence")  // a star
        return std::abs(dx) + std::abs(dy) * 0.5f <= 0.06f ||
               std::abs(dx) * 0.5f + std::abs(dy) <= 0.06f;
    if (hand == "Sequence")  // a chevron, going up
        return std::abs(dy + std::abs(dx) - 0.02f) <= 0.025f && std::abs(dx) <= 0.1f;
    if (hand == "Color")  // a diamond
        return std::abs(dx) + std::abs(dy) <= 0.08f;
    if (hand == "Pair")  // two dots
        return disc(dx + 0.06f, dy, 0.045f) || disc(dx - 0.06f, dy, 0.045f);
    if (hand == "HighCard")  // one card
        return std::abs(dx) <= 0.045f && std::abs(dy) <= 0.065f;
    return false;
}

// A character: a figure (head and body) in its own colour on a dark ground,
// its hand class's mark on its chest, with a rim. A spell: a disc in its own
// colour with a light burst across it.
std::string FacePng(const Face& face) {
    const engine::Color colour = OwnColour(face.asset);
    const engine::Color ground = colour.Tinted({0.3f, 0.3f, 0.35f, 1});
    const engine::Color rim = colour.Tinted({0.5f, 0.5f, 0.5f, 1});
    const engine::Color light{0.97f, 0.95f, 0.9f, 1};
    const engine::Color skin{colour.r + (1 - colour.r) * 0.35f, colour.g + (1 - colour.g) * 0.35f,
                             colour.b + (1 - colour.b) * 0.35f, 1};
    engine::Texture picture(kFaceSize, kFaceSize);
    picture.Fill(ground);
    for (int py = 0; py < kFaceSize; ++py) {
        for (int px = 0; px < kFaceSize; ++px) {
            const float x = (static_cast<float>(px) + 0.5f) / kFaceSize;
            const float y = (static_cast<float>(py) + 0.5f) / kFaceSize;
            const float cx = x - 0.5f;
            if (face.spell) {
                const float cy = y - 0.5f;
                const float r2 = cx * cx + cy * cy;
                const bool burst = (std::abs(cx) <= 0.04f || std::abs(cy) <= 0.04f ||
                                    std::abs(std::abs(cx) - std::abs(cy)) <= 0.04f) &&
                                   r2 <= 0.3f * 0.3f;
                if (burst)
                    picture.SetPixel(px, py, light);
                else if (r2 <= 0.4f * 0.4f)
                    picture.SetPixel(px, py, colour);
                continue;
            }
            const float hy = y - 0.3f;
            const bool head = cx * cx + hy * hy <= 0.16f * 0.16f;
            // The body widens from the shoulders down to the picture's foot.
            const bool body = y >= 0.48f && std::abs(cx) <= 0.16f + (y - 0.48f) * 0.5f;
            if (body && InHandMark(face.hand, x, y))
                picture.SetPixel(px, py, light);
            else if (head)
                picture.SetPixel(px, py, skin);
            else if (body)
                picture.SetPixel(px, py, colour);
        }
    }
    for (int i = 0; i < kFaceSize; ++i) {
        for (int at : {0, kFaceSize - 1}) {
            picture.SetPixel(i, at, rim);
            picture.SetPixel(at, i, rim);
        }
    }
    const auto png = picture.EncodePng();
    return Base64::encodeToString(std::span<const std::uint8_t>(png), false);
}

}  // namespace

std::map<std::string, std::string> BundleFiles::FromCatalogue(std::string_view catalogue) {
    std::map<std::string, nlohmann::json> bundles;
    const auto sprite = [&](const std::string& bundle, const Face& face) {
        if (UsableName(bundle) && !face.asset.empty())
            bundles[bundle]["assets"][face.asset] = {{"type", "sprite"}, {"png", FacePng(face)}};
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
        const XmlElement* combination = c->FirstNamed(QName("", "combination"));
        const std::string hand(combination ? combination->Attr(QName("", "comb")) : "");
        std::string kind = text("element_type");
        std::transform(kind.begin(), kind.end(), kind.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        const bool spell = kind == "spell";
        if (UsableName(bundle) && !model.empty()) {
            bundles[bundle]["assets"][model] = {{"type", "model"},
                                                {"data", "model " + model + " of " + text("name")}};
            sprite(bundle, {model + "face", hand, spell});
        }
        sprite(text("face_bundle"), {text("face_asset"), hand, spell});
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
