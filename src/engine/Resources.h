#pragma once

#include "engine/AudioClip.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel::engine {

// Named resources looked up by path, as the client's resource folders would
// hold them. Tests and start-up code add them; an unknown path gives nullptr
// (or no text). Object templates live in Engine.
//
// An asset is added either as an object, which the resources keep for good
// (every load gives that same object), or as a loader that makes it, as
// reading it from the package would. A lookup loads the asset; it stays
// loaded, and later lookups share it, until UnloadUnusedAssets finds that
// nothing outside the resources holds it. A loader's asset is then freed and
// made anew by the next lookup. Texts are values and are not counted.
class Resources {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>()>;

    Resources();
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    void AddTexture(std::string path, std::shared_ptr<Texture> texture);
    void AddSprite(std::string path, std::shared_ptr<Sprite> sprite);
    void AddText(std::string path, std::string text);
    void AddMaterial(std::string path, std::shared_ptr<Material> material);
    void AddAudioClip(std::string path, std::shared_ptr<AudioClip> clip);
    void AddTextureLoader(std::string path, Loader<Texture> loader);
    void AddSpriteLoader(std::string path, Loader<Sprite> loader);
    void AddMaterialLoader(std::string path, Loader<Material> loader);
    void AddAudioClipLoader(std::string path, Loader<AudioClip> loader);

    std::shared_ptr<Texture> GetTexture(std::string_view path) const;
    std::shared_ptr<Sprite> GetSprite(std::string_view path) const;
    std::optional<std::string> GetText(std::string_view path) const;
    std::shared_ptr<Material> GetMaterial(std::string_view path) const;
    std::shared_ptr<AudioClip> GetAudioClip(std::string_view path) const;

    // Unloads every loaded asset that nothing outside the resources holds,
    // also those that only other unloaded assets held (a sprite's texture);
    // returns how many.
    int UnloadUnusedAssets();
    // Assets loaded and not unloaded since.
    int LoadedCount() const;

private:
    template <class T>
    class Shelf;

    std::unique_ptr<Shelf<Texture>> textures_;
    std::unique_ptr<Shelf<Sprite>> sprites_;
    std::unique_ptr<Shelf<Material>> materials_;
    std::unique_ptr<Shelf<AudioClip>> clips_;
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace mavrel::engine
