#pragma once

#include "engine/AudioClip.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel::engine {

// Named resources looked up by path, as the client's resource folders would
// hold them. Tests and start-up code add them; an unknown path gives nullptr
// (or no text). Object templates live in Engine.
class Resources {
public:
    void AddTexture(std::string path, std::shared_ptr<Texture> texture);
    void AddSprite(std::string path, std::shared_ptr<Sprite> sprite);
    void AddText(std::string path, std::string text);
    void AddMaterial(std::string path, std::shared_ptr<Material> material);
    void AddAudioClip(std::string path, std::shared_ptr<AudioClip> clip);

    std::shared_ptr<Texture> GetTexture(std::string_view path) const;
    std::shared_ptr<Sprite> GetSprite(std::string_view path) const;
    std::optional<std::string> GetText(std::string_view path) const;
    std::shared_ptr<Material> GetMaterial(std::string_view path) const;
    std::shared_ptr<AudioClip> GetAudioClip(std::string_view path) const;

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace mavrel::engine
