#include "ui/meta/MatchMakingTemplates.h"

#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/GuestAvatars.h"
#include "ui/battle/ParicalAnimation.h"
#include "ui/lobby/TreeBuilding.h"
#include "ui/meta/InviteFriendNewUI.h"
#include "ui/meta/MatchMakingController.h"
#include "ui/meta/MatchMakingScreen.h"
#include "ui/meta/MetaTemplates.h"
#include "ui/meta/TapBlocker.h"
#include "ui/meta/TournamentTemplates.h"

#include <memory>
#include <string>

namespace mavrel {

namespace {

using matchmaking::MatchMakingController;
using matchmaking::MatchMakingScreen;
using tree::Caption;
using tree::Child;
using tree::LabelChild;
using tree::OnClick;

constexpr int kMatchMakingSortingOrder = 50;

// The screen covers the whole canvas; what lies under it, the lobby or the
// starting battle, shows through dimmed and takes none of its taps.
constexpr engine::Vector2 kScreenSize{1080, 1920};
// Opaque: the lobby under the screen would read through it as part of it.
constexpr engine::Color kBackdrop{0.05f, 0.06f, 0.10f, 1};
constexpr engine::Color kInviteFace{0.10f, 0.12f, 0.20f, 1};
constexpr engine::Color kSpinnerFace{0.95f, 0.78f, 0.25f, 1};

// Where the screen's parts stand (from its centre, y up): the heading at
// the top, the two players side by side, the invite controls and the
// waiting animation under them, the cancel control at the bottom.
struct Spot {
    engine::Vector2 size;
    engine::Vector2 at;
};
constexpr Spot kHeading{{1000, 120}, {0, 700}};
constexpr Spot kMyPicture{{300, 300}, {-250, 300}};
constexpr Spot kMyName{{460, 70}, {-250, 100}};
constexpr Spot kOpponentPicture{{300, 300}, {250, 300}};
constexpr Spot kOpponentName{{460, 70}, {250, 100}};
constexpr Spot kPrivateControls{{1000, 400}, {0, -250}};
constexpr Spot kWhatsApp{{400, 110}, {-220, 120}};
constexpr Spot kFriends{{400, 110}, {220, 120}};
constexpr Spot kWaiting{{200, 200}, {0, -560}};
constexpr Spot kSpinner{{160, 24}, {0, -560}};
constexpr Spot kCancel{{400, 120}, {0, -800}};

engine::GameObject& Place(engine::GameObject& object, const Spot& spot) {
    object.GetTransform().rectSize = spot.size;
    object.GetTransform().localPosition = {spot.at.x, spot.at.y, 0};
    return object;
}

engine::Label& PlacedLabel(engine::GameObject& parent, const std::string& name, const Spot& spot,
                           int fontSize) {
    auto& label = LabelChild(parent, name);
    label.fontSize = fontSize;
    Place(label.Object(), spot);
    return label;
}

// A face of one colour over the whole of `object`, which keeps the taps
// that land on it from what lies below.
void Backdrop(engine::GameObject& object, engine::Color colour) {
    object.GetTransform().rectSize = kScreenSize;
    object.AddComponent<engine::Image>().sprite = engine::Sprite::Solid(colour);
    object.AddComponent<TapBlocker>();
}

void BuildScreen(engine::GameObject& canvas, MatchMakingController& controller) {
    auto& root = Child(canvas, "MatchMakingScreen", false);
    Backdrop(root, kBackdrop);
    auto& screen = root.AddComponent<MatchMakingScreen>();
    controller.matchMakingScript_ = &screen;
    screen.headingText = &PlacedLabel(root, "HeadingText", kHeading, 56);
    screen.myNameText = &PlacedLabel(root, "MyNameText", kMyName, 36);
    screen.opponentNameText = &PlacedLabel(root, "OpponentNameText", kOpponentName, 36);
    screen.myPlayerImage =
        &Place(Child(root, "MyPlayerImage"), kMyPicture).AddComponent<engine::Image>();
    screen.myPlayerImage->standIn = engine::StandIn::Avatar("");
    screen.opponentPlayerImage =
        &Place(Child(root, "OpponentPlayerImage"), kOpponentPicture).AddComponent<engine::Image>();
    for (int n = GuestAvatars::kFirst; n <= GuestAvatars::kLast; ++n) {
        if (auto texture = GuestAvatars::Texture(n))
            screen.avatarSprites.push_back(engine::Sprite::Create(
                texture,
                {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                {0.5f, 0.5f}));
    }
    auto& privateUi = Place(Child(root, "PrivateTableUI", false), kPrivateControls);
    screen.privateTableUIParent = &privateUi;
    auto& whatsApp = Place(Child(privateUi, "WhatsAppBtn"), kWhatsApp);
    OnClick(whatsApp, [&screen] { screen.onWatsappClicked(); });
    Caption(whatsApp, "WhatsApp");
    screen.WhatsAppBtn = &whatsApp;
    auto& fb = Place(Child(privateUi, "FbBtn"), kFriends);
    OnClick(fb, [&screen] { screen.onFbClicked(); });
    Caption(fb, "Facebook");
    screen.FbBtn = &fb;
    screen.waitingObj = &Place(Child(root, "WaitingObj", false), kWaiting);
    // A bar that turns while the screen waits for an opponent.
    auto& spinner = Place(Child(root, "Spinner"), kSpinner);
    spinner.AddComponent<engine::Image>().sprite = engine::Sprite::Solid(kSpinnerFace);
    spinner.AddComponent<RotateonAxis>();
    // The friends list is a panel of its own over the screen.
    auto& invite = Child(root, "FbInviteScreen", false);
    Backdrop(invite, kInviteFace);
    screen.fbInviteScreen = &invite;
    auto& engine = canvas.GetEngine();
    if (engine.HasTemplate(kFriendsInviteTemplate))
        screen.inviteScreenObj = engine.Instantiate(kFriendsInviteTemplate, &invite);
    if (auto* list = screen.inviteScreenObj.Get() != nullptr
                         ? screen.inviteScreenObj->GetComponent<InviteFriendNewUI>()
                         : nullptr)
        list->matchMakingScript = &screen;
    // The invite options lead to the same friends challenge screen.
    BuildInviteOptionScreen(privateUi, invite);
    auto& cancel = Place(Child(root, "CancelButton"), kCancel);
    OnClick(cancel, [&screen] { screen.OnCancelButtonClick(); });
    Caption(cancel, "Cancel");
}

}  // namespace

void RegisterMatchMakingTemplates(engine::Engine& engine) {
    engine.RegisterTemplate(kFriendsInviteTemplate,
                            [](engine::GameObject& root) { BuildInviteFriendList(root); });
    engine.RegisterTemplate("MatchMakingCanvas", [](engine::GameObject& canvas) {
        // Above the lobby it is opened from, below the shell's notices.
        canvas.AddComponent<engine::Canvas>().sortingOrder = kMatchMakingSortingOrder;
        auto& controller = canvas.AddComponent<MatchMakingController>();
        BuildScreen(canvas, controller);
        controller.tournamentScript = &BuildTournamentPanel(canvas);
    });
}

}  // namespace mavrel
