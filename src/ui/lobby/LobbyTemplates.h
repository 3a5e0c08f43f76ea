#pragma once

namespace mavrel::engine {
class Engine;
class GameObject;
}  // namespace mavrel::engine

namespace mavrel {

class DATALoadingPanel;
class DialogManager;
class SubScreenPopUps;
class WaitingForServerUI;

// Registers the lobby's templates: "NotificationCanvas", which the shell
// instantiates at start-up and keeps for the whole process.
void RegisterLobbyTemplates(engine::Engine& engine);

// The parts of the notification canvas, each built under `canvas`: the
// dialog box ("DialogManager") and the waiting overlay ("WaitingForServerUI").
DialogManager& BuildDialogManager(engine::GameObject& canvas);
WaitingForServerUI& BuildWaitingForServerUI(engine::GameObject& canvas);

// Lobby scene parts: the loading bar ("DATALoadingPanel") and the popup host
// ("SubScreenPopUps"), each built under `parent`.
DATALoadingPanel& BuildDataLoadingPanel(engine::GameObject& parent);
SubScreenPopUps& BuildSubScreenPopUps(engine::GameObject& parent);

}  // namespace mavrel
