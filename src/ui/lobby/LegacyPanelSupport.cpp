/*
 * Holds what the older lobby panels share: retiring a panel that has become inactive, finding the
 * shell, making template copies and turning picture bytes into textures. Lookups and picture loads
 * report failure as nullptr, so a caller has to check the result. LoadPictureFile passes what it
 * reads through DecodePicture.
 */
#include "ui/lobby/LegacyPanelSupport.h"

#include "app/shell/MainApplication.h"
#include "device/Files.h"
#include "device/Log.h"
#include "engine/Engine.h"
#include "engine/Texture.h"

namespace mavrel {

namespace {

// A panel whose object is on its way out already (a scene load, the engine
// closing) has nothing left to retire.
bool Leaving(const engine::Component& panel) {
    return panel.Object().IsDestroyPending() || panel.Object().IsDestroyed();
}

}  // namespace

void RetireWholePanel(engine::Component& panel) {
    if (Leaving(panel))
        return;
    // Taken before Destroy, so the panel isn't asked for anything afterwards.
    auto& engine = panel.GetEngine();
    engine.Destroy(panel.Object());
    engine.GetResources().UnloadUnusedAssets();
}

void RetirePanelBehaviour(engine::Component& panel) {
    if (Leaving(panel))
        return;
    auto& engine = panel.GetEngine();
    // Destroys the component alone; its object and the children stay.
    engine.Destroy(panel);
    engine.GetResources().UnloadUnusedAssets();
}

MainApplication* ShellOnGameController() {
    auto* controller = engine::Engine::Current().FindWithTag("GameController");
    return controller != nullptr ? controller->GetComponent<MainApplication>() : nullptr;
}

engine::GameObject* InstantiateUnderParentPanel(engine::Engine& engine, const std::string& name) {
    auto* parent = engine.FindWithTag("ParentPanel");
    // Both checks come before the copy is made, so a missing parent leaves no stray object in the
    // scene.
    if (parent == nullptr || !engine.HasTemplate(name))
        return nullptr;
    auto* panel = engine.Instantiate(name, parent);
    if (panel != nullptr) {
        auto& transform = panel->GetTransform();
        transform.localPosition = {};
        transform.rectSize = {1, 1};
        transform.localScale = engine::Vector3::One();
    }
    return panel;
}

std::shared_ptr<engine::Texture> DecodePicture(const std::vector<std::uint8_t>& bytes) {
    auto texture = std::make_shared<engine::Texture>(4, 4);
    std::string error;
    if (!texture->Decode(bytes, &error)) {
        Log::Infof("picture not shown: {}", error);
        return nullptr;
    }
    return texture;
}

std::shared_ptr<engine::Texture> LoadPictureFile(const std::string& path) {
    // A picture of the largest size a texture takes is far below this.
    constexpr std::size_t kMaxBytes = std::size_t{32} << 20;
    try {
        // A std::exception from reading or decoding ends in the catch below as nullptr. The cap is
        // 32 << 20 = 33,554,432 bytes.
        const std::string raw = files::ReadAll(path, kMaxBytes);
        return DecodePicture(std::vector<std::uint8_t>(raw.begin(), raw.end()));
    } catch (const std::exception& e) {
        Log::Infof("picture file not read: {}", e.what());
        return nullptr;
    }
}

}  // namespace mavrel
