#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <memory>
#include <string>

namespace mavrel::engine {
struct Sprite;
}

namespace mavrel {

class LoadAssets;
class MainApplication;

// The lobby scene's start-up object: makes the game-controller object (with
// the shell) and the sound player the first time the lobby starts, and hands
// the shell this scene's panels every time it starts. Main thread only.
class GameInitializer : public engine::Component {
public:
    static inline GameInitializer* Instance = nullptr;

    // Templates, by name.
    std::string gameControllerTemplate = "GameController";
    std::string audioManagerTemplate = "AudioManager";

    // Scene objects of this lobby scene.
    engine::Ref<engine::GameObject> mainPanel;
    engine::Ref<engine::GameObject> dataLoadingPanelObj;
    engine::Ref<engine::GameObject> loadingPanelObj;
    engine::Ref<engine::GameObject> deckTutController;
    engine::Ref<engine::GameObject> deckCharUpgradeTutController;
    LoadAssets* assetLoaderScript = nullptr;

    // The deck screens' sprites.
    std::shared_ptr<engine::Sprite> fullXpSliderSprite;
    std::shared_ptr<engine::Sprite> notFullXpSliderSprite;
    std::shared_ptr<engine::Sprite> rareGlowImage;
    std::shared_ptr<engine::Sprite> epicGlowImage;
    std::shared_ptr<engine::Sprite> defalutCharacterborder;

    void CheckForPanelToOpenBasedOnPlayerPref(MainApplication&) {}

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace mavrel
