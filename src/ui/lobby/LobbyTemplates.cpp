#include "ui/lobby/LobbyTemplates.h"

#include "core/widgets/ToastManagerScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/battle/ParicalAnimation.h"
#include "ui/lobby/CanvasInputReceiver.h"
#include "ui/lobby/DATALoadingPanel.h"
#include "ui/lobby/DialogManager.h"
#include "ui/lobby/LegacyPanelTemplates.h"
#include "ui/lobby/PopupStacking.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/lobby/TreeBuilding.h"
#include "ui/lobby/WaitingForServerUI.h"
#include "ui/meta/ChestTemplates.h"
#include "ui/meta/MetaTemplates.h"
#include "ui/meta/TapBlocker.h"

#include <array>
#include <memory>
#include <utility>

namespace mavrel {

namespace {

using B = DialogButtonType;
using Handler = void (DialogManager::*)();
using tree::Child;
using tree::LabelChild;

// The popups' shared background: the lobby shows through, dimmed.
constexpr engine::Color kPopupBackdrop{0, 0, 0, 0.7f};
constexpr engine::Color kPopupFace{0.16f, 0.2f, 0.32f, 1};
constexpr engine::Vector2 kPopupSize{960, 1560};

// A dialog is a panel of its own, a little above the middle, over a dimmed
// screen: it may come up over a battle, whose lanes must not show through
// its words.
constexpr engine::Vector2 kScreenSize{1080, 1920};
constexpr engine::Color kDialogBackdrop{0, 0, 0, 0.7f};
constexpr engine::Color kDialogFace{0.16f, 0.2f, 0.32f, 1};
constexpr engine::Vector2 kDialogSize{920, 720};
constexpr engine::Vector3 kDialogAt{0, 60, 0};
constexpr engine::Vector2 kDialogButton{260, 100};
constexpr int kDialogHeadingSize = 48;
constexpr int kDialogTextSize = 36;

// Above every scene canvas, which keeps the default order.
constexpr int kNotificationSortingOrder = 100;
constexpr int kToastSortingOrder = 1000;

struct ButtonSpec {
    B type;
    const char* name;
    const char* caption;  // what the player reads: never the type's own name
    Handler onClick;      // nullptr: laid out by no dialog kind
};

constexpr std::array<ButtonSpec, 13> kButtons{{
    {B::OK, "OK", "OK", &DialogManager::OnOkPressed},
    {B::CANCEL, "CANCEL", "Cancel", &DialogManager::OnCancelPressed},
    {B::ACCEPT, "ACCEPT", "Accept", &DialogManager::onFriendInviteAccept},
    {B::REJECT, "REJECT", "Reject", &DialogManager::onFriendInviteRejected},
    {B::BUY_COINS, "BUY_COINS", "Buy Coins", nullptr},
    {B::BUY_GEMS, "BUY_GEMS", "Buy Gems", &DialogManager::onBuyGemsClick},
    {B::WATCH_VIDEO, "WATCH_VIDEO", "Watch Video", &DialogManager::onWatchVideoClick},
    {B::EXIT, "EXIT", "Exit", &DialogManager::onExitClicked},
    {B::RETRY, "RETRY", "Retry", &DialogManager::OnRetryPressed},
    {B::LOGIN, "LOGIN", "Login", &DialogManager::onRetryLoginClicked},
    {B::CANCEL_GREEN, "CANCEL_GREEN", "Cancel", &DialogManager::OnCancelPressed},
    {B::LOGIN_AS_GUEST, "LOGIN_AS_GUEST", "Login as Guest", &DialogManager::onLoginAsGuestBtnClick},
    {B::RETRY_GOOGLELOGIN, "RETRY_GOOGLELOGIN", "Retry", &DialogManager::OnGoogleLoginRetryPressed},
}};

// A face of one colour, drawn as it is rather than as a stand-in picture.
void SolidFace(engine::GameObject& object, engine::Color colour) {
    object.AddComponent<engine::Image>().sprite = engine::Sprite::Solid(colour);
}

}  // namespace

DialogManager& BuildDialogManager(engine::GameObject& canvas) {
    auto& root = Child(canvas, "DialogManager");
    auto& manager = root.AddComponent<DialogManager>();
    // The backdrop takes the taps beside the box, so none reaches what lies
    // under the dialog.
    auto& blocker = Child(root, "BlockerBg", false);
    blocker.GetTransform().rectSize = kScreenSize;
    SolidFace(blocker, kDialogBackdrop);
    blocker.AddComponent<TapBlocker>();
    manager.BlockerBg = &blocker;
    auto& box = Child(root, "DialogBox", false);
    box.GetTransform().rectSize = kDialogSize;
    box.GetTransform().localPosition = kDialogAt;
    SolidFace(box, kDialogFace);
    manager.dialogObj = &box;
    // The heading at the top, the message under it, the buttons side by side
    // along the bottom: a dialog's parts where a player looks for them.
    const auto place = [](engine::GameObject& part, engine::Vector2 size, float y) {
        part.GetTransform().rectSize = size;
        part.GetTransform().localPosition = {0, y, 0};
    };
    manager.HeadingText = &LabelChild(box, "HeadingText");
    manager.HeadingText->fontSize = kDialogHeadingSize;
    place(manager.HeadingText->Object(), {kDialogSize.x - 80, 90}, kDialogSize.y / 2 - 90);
    manager.descText = &LabelChild(box, "DescText");
    manager.descText->fontSize = kDialogTextSize;
    place(manager.descText->Object(), {kDialogSize.x - 100, 300}, 10);
    auto& oldRow = Child(box, "OkCancel", false);
    manager.ok_cancelBtnObj = &oldRow;
    auto& row = Child(box, "ButtonRow");
    place(row, {kDialogSize.x - 60, kDialogButton.y}, -(kDialogSize.y / 2 - 100));
    auto& buttons = row.AddComponent<engine::GridLayout>();
    buttons.columns = 3;
    buttons.cellSize = kDialogButton;
    buttons.spacing = {30, 0};
    for (const auto& spec : kButtons) {
        auto& widget = Child(row, spec.name, false);
        auto& button = widget.AddComponent<engine::Button>();
        auto& caption = LabelChild(widget, "Label");
        caption.text = spec.caption;
        caption.fontSize = kDialogTextSize;
        if (spec.onClick != nullptr)
            button.onClick.Add([&manager, handler = spec.onClick] { (manager.*handler)(); });
        manager.buttonWidgetMap.push_back({spec.type, &widget});
    }
    // The burst beside the manager, one looping emitter whose emission the
    // burst switches on for a while.
    auto& burst = Child(canvas, "DialogParticles", false);
    auto& animation = burst.AddComponent<ParicalAnimation>();
    auto& sparks = Child(burst, "Sparks");
    auto& emitter = sparks.AddComponent<engine::ParticleEmitter>();
    emitter.loop = true;
    emitter.SetEmitting(false);
    emitter.Play();
    animation.particalTrans.push_back(&sparks);
    manager.particleObj = &burst;
    return manager;
}

WaitingForServerUI& BuildWaitingForServerUI(engine::GameObject& canvas) {
    auto& root = Child(canvas, "WaitingForServerUI");
    auto& waiting = root.AddComponent<WaitingForServerUI>();
    auto& overlay = Child(root, "WaitingParent", false);
    waiting.waitingParentObj = &overlay;
    waiting.waitingText = &LabelChild(overlay, "WaitingText");
    return waiting;
}

// The shell's toast, over everything like the dialogs; without it every
// "not available" a screen says would be dropped.
static void BuildToast(engine::GameObject& canvas) {
    auto& toast = Child(canvas, "Toast", false);
    toast.GetTransform().rectSize = {900, 120};
    toast.AddComponent<engine::Image>();
    toast.AddComponent<engine::CanvasGroup>();
    // Lifted over every canvas, a popup's and a battle's too, so what it
    // says is never drawn under an icon or a text.
    auto& lift = toast.AddComponent<engine::Canvas>();
    lift.overrideSorting = true;
    lift.sortingOrder = kToastSortingOrder;
    LabelChild(toast, "ToastText");
    toast.AddComponent<ToastManagerScript>();
}

void RegisterLobbyTemplates(engine::Engine& engine) {
    engine.RegisterTemplate("NotificationCanvas", [](engine::GameObject& canvas) {
        // Made once before any scene and kept across them, yet its dialogs,
        // waiting overlay and notices must be drawn, and take taps, above
        // every scene's canvas.
        canvas.AddComponent<engine::Canvas>().sortingOrder = kNotificationSortingOrder;
        canvas.AddComponent<CanvasInputReceiver>();
        BuildDialogManager(canvas);
        BuildWaitingForServerUI(canvas);
        BuildNotificationManager(canvas);
        BuildToast(canvas);
    });
    RegisterLegacyPanelTemplates(engine);
    RegisterMetaTemplates(engine);
}

DATALoadingPanel& BuildDataLoadingPanel(engine::GameObject& parent) {
    auto& root = Child(parent, "DATALoadingPanel");
    auto& panel = root.AddComponent<DATALoadingPanel>();
    auto& bar = Child(root, "FillImg");
    auto& image = bar.AddComponent<engine::Image>();
    image.SetFillAmount(0);
    panel.fillImg = &image;
    panel.LoadingText = &LabelChild(root, "LoadingText");
    return panel;
}

SubScreenPopUps& BuildSubScreenPopUps(engine::GameObject& parent) {
    auto& root = Child(parent, "SubScreenPopUps");
    auto& host = root.AddComponent<SubScreenPopUps>();
    // The host itself is the shared background, over the whole lobby: it dims
    // what lies under a popup, and a tap on it may close.
    root.GetTransform().rectSize = parent.GetTransform().rectSize;
    root.AddComponent<engine::Image>().color = kPopupBackdrop;
    root.AddComponent<engine::Button>().onClick.Add([&host] { host.OnBgTouched(); });
    // Each full-screen popup is a panel of its own over the backdrop.
    const auto popup = [&root](const char* name) -> engine::GameObject& {
        auto& object = Child(root, name, false);
        object.GetTransform().rectSize = kPopupSize;
        SolidFace(object, kPopupFace);
        return object;
    };
    host.SettingScreen = &popup("SettingScreen");
    host.LeaderBoard = &popup("LeaderBoard");
    host.ProfileScreen = &popup("ProfileScreen");
    host.AchivementScreen = &popup("AchivementScreen");
    host.BattleReportScreen = &popup("BattleReportScreen");
    host.GameMessageScreen = &popup("GameMessageScreen");
    host.winningChestInfoDialog = &Child(root, "WinningChestInfoDialog", false);
    BuildStorePopups(host);
    for (auto* popup : root.Children())
        StackAsPopup(*popup);
    return host;
}

}  // namespace mavrel
