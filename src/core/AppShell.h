#pragma once

#include "core/Registered.h"

#include <memory>

namespace mavrel::engine {
struct Sprite;
}

namespace mavrel {

class LoadAssets;

// What the core needs of the application shell and its main scene: the
// default picture made at the shell's creation (the "not loaded yet" face of
// every character) and the main scene's character asset loader. The shell
// registers itself at start-up (tests register a fake); with nothing
// registered there is no default picture and no loader.
class AppShell : public Registered<AppShell> {
public:
    virtual ~AppShell() = default;

    virtual std::shared_ptr<engine::Sprite> defaultImageSprite() = 0;
    // The main scene's asset loader, or nullptr when the scene has none.
    virtual LoadAssets* assetLoaderScript() = 0;

    // The registered shell's default picture, or nullptr.
    static std::shared_ptr<engine::Sprite> DefaultImage();
};

}  // namespace mavrel
