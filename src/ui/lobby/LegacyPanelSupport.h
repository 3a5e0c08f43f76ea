#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mavrel::engine {
class Component;
class Engine;
class GameObject;
class Texture;
}  // namespace mavrel::engine

namespace mavrel {

// The older panels are used once: when one becomes inactive it goes, either
// with its whole object (the next use makes a fresh copy from its template)
// or, for those whose object stays in the scene, only its own behaviour.
// Either way the assets nothing holds any more are released.
void RetireWholePanel(engine::Component& panel);
void RetirePanelBehaviour(engine::Component& panel);

// The shell on the object tagged "GameController", or nullptr.
class MainApplication;
MainApplication* ShellOnGameController();

// A copy of the template under the object tagged "ParentPanel", placed at
// its parent's origin at full size; nullptr when either is missing.
engine::GameObject* InstantiateUnderParentPanel(engine::Engine& engine, const std::string& name);

// The picture in `bytes` (PNG or JPEG), or nullptr when it is none; and the
// same for a local file, read whole up to a cap. Failures are logged.
std::shared_ptr<engine::Texture> DecodePicture(const std::vector<std::uint8_t>& bytes);
std::shared_ptr<engine::Texture> LoadPictureFile(const std::string& path);

}  // namespace mavrel
