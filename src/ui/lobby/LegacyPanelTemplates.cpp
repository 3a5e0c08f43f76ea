/*
 * Builds the older lobby panels in code, as trees of named objects with their components, button
 * handlers and panel fields. Panels that are copied on demand have a builder registered under a
 * template name; the login, main menu, settings and variation panels are built directly under a
 * given parent. The handlers hold plain references to the panel component, so they may run only
 * while it exists. Object names are part of the contract, since some parts are reached by name and
 * not through a field. Where a root is made inactive, it is activated after its parts are bound,
 * or left closed.
 */
#include "ui/lobby/LegacyPanelTemplates.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "platform/GuestAvatars.h"
#include "platform/WebViewManager.h"
#include "ui/lobby/CreateVariationTableDialog.h"
#include "ui/lobby/GuestLogin.h"
#include "ui/lobby/InertSubPanels.h"
#include "ui/lobby/LoginPanel.h"
#include "ui/lobby/MainMenuPanel.h"
#include "ui/lobby/SettingsScreen.h"
#include "ui/lobby/UserProfile.h"

#include <functional>
#include <string>
#include <utility>

namespace mavrel {

namespace {

using engine::GameObject;

// The child is created first and gets its active state right after, before the caller adds
// components. Components added to a child made with active = false therefore join an object that
// is already inactive.
GameObject& Child(GameObject& parent, const std::string& name, bool active = true) {
    auto& child = parent.GetEngine().CreateObject(name, &parent);
    child.SetActive(active);
    return child;
}

engine::Label& LabelChild(GameObject& parent, const std::string& name, bool active = true) {
    return Child(parent, name, active).AddComponent<engine::Label>();
}

// A child with a button that runs `onClick`.
GameObject& ButtonChild(GameObject& parent, const std::string& name, std::function<void()> onClick,
                        bool active = true) {
    // The image goes on before the button, so each button made here has a picture on the same
    // object. The returned reference lets callers store the object's address in a panel field.
    auto& child = Child(parent, name, active);
    child.AddComponent<engine::Image>();
    child.AddComponent<engine::Button>().onClick.Add(std::move(onClick));
    return child;
}

// Creates the whole guest panel below root. The panel component comes first, because the handlers
// and fields set up afterwards refer to it.
void BuildGuestLoginPanel(GameObject& root) {
    auto& panel = root.AddComponent<GuestLogin>();
    auto& field = Child(root, "InputField").AddComponent<engine::InputField>();
    field.placeholder = "Enter Name";
    // Submitting from the keyboard has its own handler, apart from the submit button's OnSubmit.
    // The text passed in is ignored.
    field.onSubmit.Add([&panel](const std::string&) { panel.OnKeyBoardSubmit(); });
    // Neither this label nor the input field is stored in a panel field here, so their object
    // names are what identifies them.
    LabelChild(root, "Status");
    panel.nameLabel = &LabelChild(root, "NameLabel", false);

    auto& shown = Child(root, "ProfileSelectedAvatar");
    auto& picture = shown.AddComponent<engine::Image>();
    auto& swap = shown.AddComponent<engine::TweenScale>();
    // Kept off at first, so the scale effect on the shown picture doesn't play by itself when the
    // panel opens.
    swap.SetEnabled(false);
    panel.profileSelectedAvatar = &shown;

    auto& row = Child(root, "Avatars");
    for (int i = 0; i < 10; ++i) {
        // Entries start hidden; they are shown in the course of the opening.
        auto& entry = Child(row, "Avatar" + std::to_string(i), false);
        Child(entry, "SelectedStroke", false);
        // The lookup of the first picture further down follows the path "PicMaskImage/Pic", so
        // renaming either object means changing it there too.
        auto& pic = Child(Child(entry, "PicMaskImage"), "Pic").AddComponent<engine::Image>();
        // Wraps round when there are fewer pictures than the ten entries. If the range held four,
        // entries 0, 4 and 8 would all get kFirst, and entry 5 the one after it.
        const int number =
            GuestAvatars::kFirst + i % (GuestAvatars::kLast - GuestAvatars::kFirst + 1);
        auto texture = GuestAvatars::Texture(number);
        // The sprite covers the whole texture, with its pivot in the middle.
        pic.sprite = engine::Sprite::Create(
            texture,
            {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
            {0.5f, 0.5f});
        // Both calls get the entry that was clicked, and the tween effect is started before the
        // selection is recorded. The entry is captured by reference to the object itself, not to a
        // loop variable that ends with the pass.
        entry.AddComponent<engine::Button>().onClick.Add([&panel, &entry] {
            panel.startAvatarTweenEffect(entry);
            panel.OnAvatarSelected(entry);
        });
        // The order of this list is the order of the entries in the row, and its front supplies
        // the picture shown at the start.
        panel.avatars.emplace_back(&entry);
    }
    // The shown picture starts as the first choice until one is picked.
    picture.sprite =
        panel.avatars.front()->FindChild("PicMaskImage/Pic")->GetComponent<engine::Image>()->sprite;

    panel.cancelButton = &ButtonChild(
        root, "CancelButton", [&panel] { panel.OnCloseButtonClicked(); }, false);
    // Makes a line with nothing of it filled, so it stays unseen until its fill amount is raised.
    // The lambda is used only inside this builder, which is why it may hold root by reference.
    auto emptyLine = [&root](const char* name) {
        auto& image = Child(root, name).AddComponent<engine::Image>();
        image.SetFillAmount(0);
        return &image;
    };
    panel.leftDottedLine = emptyLine("LeftDottedLine");
    panel.rightDottedLine = emptyLine("RightDottedLine");
    ButtonChild(root, "SubmitButton", [&panel] { panel.OnSubmit(); });
    ButtonChild(root, "CameraButton", [&panel] { panel.OpenCamera(); });
    ButtonChild(root, "GalleryButton", [&panel] { panel.OpenGallery(); });

    // The panel grows in, then its avatars are revealed pair by pair.
    auto& opening = root.AddComponent<engine::TweenScale>();
    // Scales from zero to full size in 0.3 seconds. OnTweenFinished runs at the end and carries
    // the opening on, so without this tween the later steps wouldn't be started from here.
    opening.from = engine::Vector3{};
    opening.to = engine::Vector3::One();
    opening.duration = 0.3;
    opening.onFinished.Add([&panel] { panel.OnTweenFinished(); });
}

// Binds the parts only; the texts and the picture are left for UserProfile to fill in.
void BuildUserProfile(GameObject& root) {
    auto& panel = root.AddComponent<UserProfile>();
    panel.userName = &LabelChild(root, "UserName");
    panel.UserChips = &LabelChild(root, "UserChips");
    panel.userLevel = &LabelChild(root, "UserLevel");
    panel.userImage = &Child(root, "UserImage").AddComponent<engine::Image>();
}

// Works for a panel type that has OnCloseButtonClicked, which the handler calls directly. A new
// sub-panel derived from InertSubPanel gets it by inheritance.
template <class Panel>
void BuildInertPanel(GameObject& root) {
    auto& panel = root.AddComponent<Panel>();
    ButtonChild(root, "CloseButton", [&panel] { panel.OnCloseButtonClicked(); });
}

// Pure layout with no handler and no panel component: whoever makes a copy adds the click action
// and the textures, finding the parts by name. The sub name sits two levels down, at
// "TextHolder/TextHolderBase/PromotionSubName".
void BuildPromotionButton(GameObject& root) {
    root.AddComponent<engine::RawImage>();
    root.AddComponent<engine::Button>();
    Child(root, "Character").AddComponent<engine::RawImage>();
    Child(root, "BlueChips").AddComponent<engine::RawImage>();
    Child(root, "Chips").AddComponent<engine::RawImage>();
    auto& holder = Child(root, "TextHolder");
    holder.AddComponent<engine::RawImage>();
    LabelChild(holder, "PromotionName");
    auto& base = Child(holder, "TextHolderBase");
    base.AddComponent<engine::RawImage>();
    LabelChild(base, "PromotionSubName");
}

void BuildVariationItem(GameObject& root) {
    auto& item = root.AddComponent<variationItemUI>();
    item.title = &LabelChild(root, "Title");
    item.questionMark = &Child(root, "QuestionMark");
    // The button sits on the item's root, so a click on the whole item counts.
    root.AddComponent<engine::Button>().onClick.Add([&item] { item.OnClick(); });
}

}  // namespace

// Has to run before a copy of one of these panels is asked for; InstantiateUnderParentPanel
// returns nullptr for a name that has no template.
void RegisterLegacyPanelTemplates(engine::Engine& engine) {
    engine.RegisterTemplate(LoginPanel::kGuestTemplate, BuildGuestLoginPanel);
    engine.RegisterTemplate("UserProfile", BuildUserProfile);
    engine.RegisterTemplate("LeaderBoardPanel", BuildInertPanel<LeaderBoardPanel>);
    engine.RegisterTemplate("SettingPanel", BuildInertPanel<SettingPanel>);
    engine.RegisterTemplate("PromotionButton", BuildPromotionButton);
    engine.RegisterTemplate("VariationItem", BuildVariationItem);
    engine.RegisterTemplate("EmbeddedWebView", [](GameObject& root) {
        root.AddComponent<WebViewManager>();
        // A copy starts hidden, and whoever uses the web view has to activate it.
        root.SetActive(false);
    });
}

LoginPanel& BuildLoginPanel(GameObject& parent) {
    auto& root = Child(parent, "LoginPanel");
    auto& panel = root.AddComponent<LoginPanel>();
    ButtonChild(root, "GuestButton", [&panel] { panel.OnGuestButtonClicked(); });
    ButtonChild(root, "FacebookButton", [&panel] { panel.OnFacebookButtonClicked(); });
    ButtonChild(root, "CloseButton", [&panel] { panel.OnCloseButtonClicked(); });
    return panel;
}

MainMenuPanel& BuildMainMenuPanel(GameObject& parent) {
    // Inactive while its parts are added, so the panel becomes active only when its fields and
    // buttons are in place.
    auto& root = Child(parent, "MainMenuPanel", false);
    root.SetTag("MainMenuPanel");
    auto& panel = root.AddComponent<MainMenuPanel>();
    auto& table = Child(root, "Table");
    panel.table = &table;
    panel.publicTable =
        &ButtonChild(table, "PublicTable", [&panel] { panel.OnClickJoinPublicTable(); });
    panel.privateTable =
        &ButtonChild(table, "PrivateTable", [&panel] { panel.OnJoinPrivateTable(); });
    panel.tournamentTable =
        &ButtonChild(table, "TournamentTable", [&panel] { panel.OnJoinTurnamentTable(); });
    panel.variationTable = &ButtonChild(table, "VariationTable", [] {});
    // Pairs each object name with the member function its button runs. A further button needs only
    // a new row here.
    const std::pair<const char*, void (MainMenuPanel::*)()> buttons[] = {
        {"UserProfileButton", &MainMenuPanel::OnUserProfileButtonClicked},
        {"ChatButton", &MainMenuPanel::OnChatButtonClicked},
        {"LeaderBoardButton", &MainMenuPanel::OnLeaderBoardButtonClicked},
        {"SettingButton", &MainMenuPanel::OnSettingButtonClicked},
        {"DailyBonusButton", &MainMenuPanel::DalyBonus},
        {"InviteFriendsButton", &MainMenuPanel::OnGetInvitableFriends},
        {"InAppButton", &MainMenuPanel::OnInAppButtonClicked},
    };
    // The init capture copies the member pointer into the handler, which outlives this local
    // array.
    for (const auto& [name, handler] : buttons)
        ButtonChild(root, name, [&panel, handler = handler] { (panel.*handler)(); });
    panel.loadingPanelObj = &Child(root, "LoadingPanel", false);
    // Must stay after the last binding.
    root.SetActive(true);
    return panel;
}

SettingsScreen& BuildSettingsScreen(GameObject& parent) {
    // Made inactive, so that it opens with its parts in place.
    auto& root = Child(parent, "SettingsScreen", false);
    auto& screen = root.AddComponent<SettingsScreen>();
    auto& bg = Child(root, "BG");
    bg.GetTransform().rectSize = {1080, 1920};
    screen.BG = &bg.AddComponent<engine::Image>();
    auto& holder = Child(root, "ButtonHolder");
    screen.buttonHolder = &holder;
    const std::pair<const char*, void (SettingsScreen::*)()> buttons[] = {
        {"TableChat", &SettingsScreen::TableChatActive},
        {"PushNotification", &SettingsScreen::PushNotification},
        {"ActivityNotification", &SettingsScreen::ActivityNotificationMessage},
        {"Logout", &SettingsScreen::DoLogout},
        {"SoundSetting", &SettingsScreen::OnSoundSettingClicked},
        {"HowToPlay", &SettingsScreen::GameTutorial},
        {"AboutGame", &SettingsScreen::AboutGame},
        {"HelpAndSupport", &SettingsScreen::HelpAndSupport},
        {"PrivacyPolicies", &SettingsScreen::PrivacyPolicies},
        {"TermAndCondition", &SettingsScreen::TermAndCondition},
    };
    // These buttons go under the holder, not the root, so a lookup by path has to include
    // "ButtonHolder".
    for (const auto& [name, handler] : buttons)
        ButtonChild(holder, name, [&screen, handler = handler] { (screen.*handler)(); });
    // Each status row is named by a constant of SettingsScreen, so builder and screen agree on the
    // names. Its "Off" child is a separate object that can be shown or hidden on its own.
    for (auto row : {SettingsScreen::kChatRow, SettingsScreen::kNotificationRow,
                     SettingsScreen::kActivityRow}) {
        auto& status = Child(root, std::string(row));
        status.AddComponent<engine::Image>();
        Child(status, "Off");
    }
    screen.goVersionLabel = &LabelChild(root, "VersionLabel");
    screen.accountID = &LabelChild(root, "AccountID");
    ButtonChild(root, "CloseButton", [&screen] { screen.OnClosePressed(); });
    root.SetActive(true);
    return screen;
}

// Unlike the main menu and the settings screen, the dialog is returned still inactive, and the
// caller opens it.
CreateVariationTableDialog& BuildVariationTableDialog(GameObject& parent) {
    auto& root = Child(parent, "CreateVariationTableDialog", false);
    auto& dialog = root.AddComponent<CreateVariationTableDialog>();
    ButtonChild(root, "DummyBG", [&dialog] { dialog.onDummyBGClicked(); });
    auto& holder = Child(root, "VariationHolder");
    holder.AddComponent<engine::GridLayout>();
    dialog.variationHolder = &holder;
    auto& box = ButtonChild(root, "CheckBox", [&dialog] { dialog.OnShowVariationPressed(); });
    dialog.goCheckBox = &box;
    // Comes after goCheckBox is set, so the box is already bound when its starting state,
    // unchecked, is applied.
    dialog.setCheckBoxState(false);
    dialog.joinButton =
        &ButtonChild(root, "JoinButton", [&dialog] { dialog.OnjoinVariationTableClick(); });
    ButtonChild(root, "CloseButton", [&dialog] { dialog.OnCloseButtonPressed(); });
    return dialog;
}

}  // namespace mavrel
