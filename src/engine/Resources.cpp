/*
 * Serves assets by path from one shelf per kind, making each on its first lookup and sharing it
 * afterwards. The add and get methods forward to a shelf, whose entry holds either a kept object
 * or a loader, plus the loaded reference. Unloading judges use by shared pointer counts, so it
 * sweeps the shelves until a pass frees nothing. Texts bypass the shelves and are handed out as
 * copies.
 */
#include "engine/Resources.h"

namespace mavrel::engine {

namespace {

// A resource added without a name takes the last part of its path.
std::string LastPart(std::string_view path) {
    // "ui/icons/star" gives "star"; a path without a slash is its own last part.
    auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// The assets of one kind by path, each with what it is made from and the
// loaded object, if any.
template <class T>
class Resources::Shelf {
public:
    void Add(std::string path, std::shared_ptr<T> asset) {
        // The name is written into the caller's own object, so its other holders see it too. This
        // must come before the path is moved into the map.
        if (asset && asset->name.empty())
            asset->name = LastPart(path);
        // Adding to a path already in use replaces the whole entry, including its loaded
        // reference; outside holders keep the old object alive.
        entries_[std::move(path)] = Entry{std::move(asset), nullptr, nullptr};
    }

    void Add(std::string path, Loader<T> loader) {
        entries_[std::move(path)] = Entry{nullptr, std::move(loader), nullptr};
    }

    std::shared_ptr<T> Load(std::string_view path) {
        auto it = entries_.find(path);
        if (it == entries_.end())
            return nullptr;
        Entry& e = it->second;
        if (!e.loaded) {
            // An empty loader gives nullptr. A null result is not remembered, so the next lookup
            // runs the loader again.
            e.loaded = e.resident ? e.resident : e.loader ? e.loader() : nullptr;
            if (e.loaded && e.loaded->name.empty())
                e.loaded->name = LastPart(path);
        }
        return e.loaded;
    }

    int UnloadUnused() {
        int dropped = 0;
        for (auto& [path, e] : entries_) {
            // The entry's own references: the loaded one, and the kept object.
            const long ours = e.resident ? 2 : 1;
            // An asset from a loader that one widget still shows counts 2 against 1 and stays. A
            // kept object loses only its loaded reference here, so the next lookup gives the same
            // object again.
            if (e.loaded && e.loaded.use_count() == ours) {
                e.loaded.reset();
                ++dropped;
            }
        }
        return dropped;
    }

    // A kept object counts only after a lookup has set its loaded reference.
    int LoadedCount() const {
        int count = 0;
        for (const auto& [path, e] : entries_)
            count += e.loaded ? 1 : 0;
        return count;
    }

private:
    // Add sets at most one of resident and loader; Load fills loaded and UnloadUnused clears it.
    struct Entry {
        std::shared_ptr<T> resident;
        Loader<T> loader;
        std::shared_ptr<T> loaded;
    };
    // The transparent comparator lets Load search by string_view without building a string.
    std::map<std::string, Entry, std::less<>> entries_;
};

Resources::Resources()
    : textures_(std::make_unique<Shelf<Texture>>()),
      sprites_(std::make_unique<Shelf<Sprite>>()),
      materials_(std::make_unique<Shelf<Material>>()),
      clips_(std::make_unique<Shelf<AudioClip>>()) {}

// Defined here because deleting a Shelf needs its complete type, which the header only declares.
Resources::~Resources() = default;

void Resources::AddTexture(std::string path, std::shared_ptr<Texture> texture) {
    textures_->Add(std::move(path), std::move(texture));
}
void Resources::AddSprite(std::string path, std::shared_ptr<Sprite> sprite) {
    sprites_->Add(std::move(path), std::move(sprite));
}
void Resources::AddText(std::string path, std::string text) {
    texts_[std::move(path)] = std::move(text);
}
void Resources::AddMaterial(std::string path, std::shared_ptr<Material> material) {
    materials_->Add(std::move(path), std::move(material));
}
void Resources::AddAudioClip(std::string path, std::shared_ptr<AudioClip> clip) {
    clips_->Add(std::move(path), std::move(clip));
}
void Resources::AddTextureLoader(std::string path, Loader<Texture> loader) {
    textures_->Add(std::move(path), std::move(loader));
}
void Resources::AddSpriteLoader(std::string path, Loader<Sprite> loader) {
    sprites_->Add(std::move(path), std::move(loader));
}
void Resources::AddMaterialLoader(std::string path, Loader<Material> loader) {
    materials_->Add(std::move(path), std::move(loader));
}
void Resources::AddAudioClipLoader(std::string path, Loader<AudioClip> loader) {
    clips_->Add(std::move(path), std::move(loader));
}

std::shared_ptr<Texture> Resources::GetTexture(std::string_view path) const {
    return textures_->Load(path);
}
std::shared_ptr<Sprite> Resources::GetSprite(std::string_view path) const {
    return sprites_->Load(path);
}
std::optional<std::string> Resources::GetText(std::string_view path) const {
    auto it = texts_.find(path);
    if (it == texts_.end())
        return std::nullopt;
    return it->second;
}
std::shared_ptr<Material> Resources::GetMaterial(std::string_view path) const {
    return materials_->Load(path);
}
std::shared_ptr<AudioClip> Resources::GetAudioClip(std::string_view path) const {
    return clips_->Load(path);
}

int Resources::UnloadUnusedAssets() {
    int total = 0;
    // Holders first: freeing a sprite or material may leave its texture unused.
    for (;;) {
        // The repeat covers whole chains: a texture still held by a sprite when it was counted
        // shows as unused in the next pass. Each further pass needs at least one drop in the last,
        // so the loop ends.
        const int dropped = sprites_->UnloadUnused() + materials_->UnloadUnused() +
                            clips_->UnloadUnused() + textures_->UnloadUnused();
        if (dropped == 0)
            return total;
        total += dropped;
    }
}

int Resources::LoadedCount() const {
    return textures_->LoadedCount() + sprites_->LoadedCount() + materials_->LoadedCount() +
           clips_->LoadedCount();
}

}  // namespace mavrel::engine
