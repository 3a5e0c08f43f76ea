#include "ui/lobby/LobbyScene.h"

#include "app/shell/GameInitializer.h"
#include "engine/Engine.h"
#include "ui/lobby/CanvasInputReceiver.h"
#include "ui/lobby/DATALoadingPanel.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/MainMenu.h"
#include "ui/lobby/MainMenuTemplates.h"
#include "ui/lobby/TreeBuilding.h"

namespace mavrel {

namespace {

// The lobby is laid out for a portrait phone screen.
constexpr engine::Vector2 kScreen{1080, 1920};

}  // namespace

void BuildLobbyScene(engine::Engine& engine) {
    auto& canvas = engine.CreateObject("LobbyCanvas");
    canvas.SetTag("ParentPanel");
    canvas.GetTransform().rectSize = kScreen;
    canvas.AddComponent<CanvasInputReceiver>();
    auto& loading = BuildDataLoadingPanel(canvas);
    auto& menu = BuildMainMenu(canvas, kScreen);
    menu.Object().SetActive(false);
    BuildSubScreenPopUps(canvas);
    auto& overlay = tree::Child(canvas, "LoadingPanel", false);

    auto& init = engine.CreateObject("GameInitializer").AddComponent<GameInitializer>();
    init.mainPanel = &menu.Object();
    init.dataLoadingPanelObj = &loading.Object();
    init.loadingPanelObj = &overlay;
}

}  // namespace mavrel
