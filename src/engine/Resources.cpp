#include "engine/Resources.h"

namespace mavrel::engine {

namespace {

template <class Map>
typename Map::mapped_type Lookup(const Map& map, std::string_view path) {
    auto it = map.find(path);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// A resource added without a name takes the last part of its path.
std::string LastPart(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void Resources::AddTexture(std::string path, std::shared_ptr<Texture> texture) {
    if (texture && texture->name.empty())
        texture->name = LastPart(path);
    textures_[std::move(path)] = std::move(texture);
}

void Resources::AddSprite(std::string path, std::shared_ptr<Sprite> sprite) {
    if (sprite && sprite->name.empty())
        sprite->name = LastPart(path);
    sprites_[std::move(path)] = std::move(sprite);
}

void Resources::AddText(std::string path, std::string text) {
    texts_[std::move(path)] = std::move(text);
}

void Resources::AddMaterial(std::string path, std::shared_ptr<Material> material) {
    if (material && material->name.empty())
        material->name = LastPart(path);
    materials_[std::move(path)] = std::move(material);
}

void Resources::AddAudioClip(std::string path, std::shared_ptr<AudioClip> clip) {
    if (clip && clip->name.empty())
        clip->name = LastPart(path);
    clips_[std::move(path)] = std::move(clip);
}

std::shared_ptr<Texture> Resources::GetTexture(std::string_view path) const {
    return Lookup(textures_, path);
}
std::shared_ptr<Sprite> Resources::GetSprite(std::string_view path) const {
    return Lookup(sprites_, path);
}
std::optional<std::string> Resources::GetText(std::string_view path) const {
    auto it = texts_.find(path);
    if (it == texts_.end())
        return std::nullopt;
    return it->second;
}
std::shared_ptr<Material> Resources::GetMaterial(std::string_view path) const {
    return Lookup(materials_, path);
}
std::shared_ptr<AudioClip> Resources::GetAudioClip(std::string_view path) const {
    return Lookup(clips_, path);
}

}  // namespace mavrel::engine
