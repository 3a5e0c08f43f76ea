/*
 * Prepares the lobby scene on start: it creates the tagged controller and audio objects if they
 * are missing, then hands this scene's panels to the shell. The shell is looked up by tag after
 * the creation step, so one made just now and one kept from an earlier lobby are served alike.
 */
#include "app/shell/GameInitializer.h"

#include "app/shell/MainApplication.h"
#include "core/Const.h"
#include "core/utils/Util.h"
#include "engine/Engine.h"

namespace mavrel {

void GameInitializer::OnStart() {
    Instance = this;
    if (MainApplication::mApp != nullptr)
        MainApplication::mApp->setObjectReference();
    Util::ResgisterNetworkReceiver();
    auto& engine = GetEngine();
    if (engine.FindWithTag(Const::TAG_GAME_CONTROLLER) == nullptr) {
        if (auto* controller = engine.Instantiate(gameControllerTemplate, nullptr,
                                                  std::string(Const::TAG_GAME_CONTROLLER)))
            controller->SetTag(std::string(Const::TAG_GAME_CONTROLLER));
    }
    if (engine.FindWithTag(Const::TAG_AUDIO_CONTROLLER) == nullptr &&
        engine.HasTemplate(audioManagerTemplate)) {
        // Kept alive across scene loads, so the tag search above finds it at the next lobby start
        // and no second one is made.
        if (auto* audio = engine.Instantiate(audioManagerTemplate))
            engine.KeepAlive(*audio);
    }
    auto* controller = engine.FindWithTag(Const::TAG_GAME_CONTROLLER);
    auto* shell = controller != nullptr ? controller->GetComponent<MainApplication>() : nullptr;
    if (shell == nullptr)
        return;
    shell->dataLoadingPanelObj = dataLoadingPanelObj;
    shell->loadingPanelObj = loadingPanelObj;
    shell->deckTutController = deckTutController;
    shell->deckCharUpgradeTutController = deckCharUpgradeTutController;
    shell->SetMainPanelObjectRef(mainPanel.Get());
}

void GameInitializer::OnDestroy() {
    // Clears the pointer only if it is still this object's, since a newer initializer may already
    // have set its own.
    if (Instance == this)
        Instance = nullptr;
    Util::DestroyNetworkReceiver();
}

}  // namespace mavrel
