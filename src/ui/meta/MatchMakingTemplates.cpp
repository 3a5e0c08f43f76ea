#include "ui/meta/MatchMakingTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/GuestAvatars.h"
#include "ui/lobby/TreeBuilding.h"
#include "ui/meta/InviteFriendNewUI.h"
#include "ui/meta/MatchMakingController.h"
#include "ui/meta/MatchMakingScreen.h"
#include "ui/meta/MetaTemplates.h"
#include "ui/meta/TournamentTemplates.h"

namespace mavrel {

namespace {

using matchmaking::MatchMakingController;
using matchmaking::MatchMakingScreen;
using tree::Child;
using tree::LabelChild;
using tree::OnClick;

constexpr int kMatchMakingSortingOrder = 50;

void BuildScreen(engine::GameObject& canvas, MatchMakingController& controller) {
    auto& root = Child(canvas, "MatchMakingScreen", false);
    auto& screen = root.AddComponent<MatchMakingScreen>();
    controller.matchMakingScript_ = &screen;
    screen.headingText = &LabelChild(root, "HeadingText");
    screen.myNameText = &LabelChild(root, "MyNameText");
    screen.opponentNameText = &LabelChild(root, "OpponentNameText");
    screen.myPlayerImage = &Child(root, "MyPlayerImage").AddComponent<engine::Image>();
    screen.opponentPlayerImage = &Child(root, "OpponentPlayerImage").AddComponent<engine::Image>();
    for (int n = GuestAvatars::kFirst; n <= GuestAvatars::kLast; ++n) {
        if (auto texture = GuestAvatars::Texture(n))
            screen.avatarSprites.push_back(engine::Sprite::Create(
                texture,
                {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                {0.5f, 0.5f}));
    }
    auto& privateUi = Child(root, "PrivateTableUI", false);
    screen.privateTableUIParent = &privateUi;
    auto& whatsApp = Child(privateUi, "WhatsAppBtn");
    OnClick(whatsApp, [&screen] { screen.onWatsappClicked(); });
    screen.WhatsAppBtn = &whatsApp;
    auto& fb = Child(privateUi, "FbBtn");
    OnClick(fb, [&screen] { screen.onFbClicked(); });
    screen.FbBtn = &fb;
    screen.waitingObj = &Child(root, "WaitingObj", false);
    auto& invite = Child(root, "FbInviteScreen", false);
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
    OnClick(Child(root, "CancelButton"), [&screen] { screen.OnCancelButtonClick(); });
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
