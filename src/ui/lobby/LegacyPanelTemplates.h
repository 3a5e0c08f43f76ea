#pragma once

namespace mavrel::engine {
class Engine;
class GameObject;
}  // namespace mavrel::engine

namespace mavrel {

class CreateVariationTableDialog;
class LoginPanel;
class MainMenuPanel;
class SettingsScreen;

// Registers the templates the older lobby panels make copies of:
// "GuestLoginPanel", "UserProfile", "LeaderBoardPanel", "SettingPanel",
// "PromotionButton", "VariationItem" and "EmbeddedWebView".
void RegisterLegacyPanelTemplates(engine::Engine& engine);

// The older panels a scene holds, each built under `parent` with the names
// and bindings their logic looks up.
LoginPanel& BuildLoginPanel(engine::GameObject& parent);
MainMenuPanel& BuildMainMenuPanel(engine::GameObject& parent);
SettingsScreen& BuildSettingsScreen(engine::GameObject& parent);
CreateVariationTableDialog& BuildVariationTableDialog(engine::GameObject& parent);

}  // namespace mavrel
