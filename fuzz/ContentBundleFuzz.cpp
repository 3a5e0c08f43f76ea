// Any bytes as a downloaded bundle source's files: the manifest, and a
// bundle whose every asset is read as a model and as a picture. What does
// not read is refused; nothing throws, and a manifest keeps only hashes the
// cache may name a file by.
#include "core/characters/BundleFormat.h"
#include "device/Log.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mavrel;
    static const bool quiet = [] {
        Log::SetLevel(LogLevel::Error);
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto manifest = ParseBundleManifest(text)) {
        for (const auto& [name, hash] : manifest->hashes) {
            if (!IsBundleHash(hash) || manifest->GetAssetBundleHash(name) != hash)
                std::abort();
        }
    }
    if (const auto bundle = ParseContentBundle(text)) {
        int read = 0;
        for (const auto& [name, asset] : bundle->assets.items()) {
            if (++read > 64)
                break;
            for (BundleAssetKind kind : {BundleAssetKind::model, BundleAssetKind::sprite}) {
                AssetLoadOperation op;
                ReadBundleAsset(*bundle, name, kind, op);
                if ((kind == BundleAssetKind::model && op.sprite) ||
                    (kind == BundleAssetKind::sprite && op.model))
                    std::abort();
            }
        }
    }
    return 0;
}
