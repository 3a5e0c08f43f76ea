#include "ui/lobby/LobbyScene.h"

#include "app/shell/GameInitializer.h"
#include "core/characters/LoadAssets.h"
#include "engine/Engine.h"
#include "engine/ui/Toggle.h"
#include "ui/lobby/CanvasInputReceiver.h"
#include "ui/lobby/CardDeckPanel.h"
#include "ui/lobby/DATALoadingPanel.h"
#include "ui/lobby/DeckTemplates.h"
#include "ui/lobby/DeckTutorialController.h"
#include "ui/lobby/LobbyTemplates.h"
#include "ui/lobby/MainMenu.h"
#include "ui/lobby/MainMenuCenterScript.h"
#include "ui/lobby/MainMenuPanelTemplates.h"
#include "ui/lobby/MainMenuTemplates.h"
#include "ui/lobby/TreeBuilding.h"
#include "ui/meta/MetaTemplates.h"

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
    // The menu fills its panels from these as it is built.
    RegisterMainMenuPanelTemplates(engine);
    auto& menu = BuildMainMenu(canvas, kScreen);
    if (auto* home = menu.Object().GetComponentInChildren<MainMenuCenterScript>(true))
        BuildHomeChestRow(*home);
    menu.Object().SetActive(false);
    auto& popups = BuildSubScreenPopUps(canvas);
    BuildDeckPopups(popups);
    BuildMetaPopups(popups);
    auto& overlay = tree::Child(canvas, "LoadingPanel", false);
    // The deck tours come last, so they are drawn over the menu and the
    // deck popups they point into; the chest reveal starts them.
    DeckTutorialLinks links;
    if (auto* toggle = menu.deckBtnToggle.Get()) {
        links.deckBtn = &toggle->Object();
        links.deckBtnToggle = toggle;
    }
    links.deckPanel = menu.DeckPanel.Get();
    links.deckScreen = links.deckPanel != nullptr
                           ? links.deckPanel->GetComponentInChildren<CardDeckPanel>(true)
                           : nullptr;
    links.host = &popups;
    auto& changeTour = BuildDeckTutorial(canvas, links);
    auto& upgradeTour = BuildDeckUpgradeTutorial(canvas, links);

    auto& init = engine.CreateObject("GameInitializer").AddComponent<GameInitializer>();
    init.mainPanel = &menu.Object();
    init.dataLoadingPanelObj = &loading.Object();
    init.loadingPanelObj = &overlay;
    init.deckTutController = &changeTour.Object();
    init.deckCharUpgradeTutController = &upgradeTour.Object();
    // The catalogue queues here the character models that come as content
    // bundles; the loading bar waits for them.
    init.assetLoaderScript = &init.Object().AddComponent<LoadAssets>();
}

}  // namespace mavrel
