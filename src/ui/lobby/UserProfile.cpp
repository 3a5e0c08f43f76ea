/*
 * Fills the panel from the controller's current user each time it is enabled; values are not
 * refreshed while it stays open. The back key just deactivates the object, which leads to
 * OnDisable, where the whole panel is retired.
 */
#include "ui/lobby/UserProfile.h"

#include "app/MainApp.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/lobby/LegacyPanelSupport.h"
#include "ui/lobby/MainMenuPlayerName.h"

#include <string>

namespace mavrel {

void UserProfile::OnEnable() {
    auto* controller = MainApp::m_mainApp;
    auto* user = controller != nullptr ? controller->GetCurrentUser() : nullptr;
    if (user == nullptr)
        return;
    if (auto* label = userName.Get())
        label->text = ShownPlayerName(user->FriendName());
    if (auto* label = UserChips.Get())
        label->text = std::to_string(user->CurrentLevelMoney());
    if (auto* label = userLevel.Get())
        label->text = std::to_string(user->CurrentLevel());
    auto* image = userImage.Get();
    if (image == nullptr)
        return;
    // Where the player's own picture is not known (the default one), the
    // image draws his stand-in.
    image->standIn = engine::StandIn::Avatar(ShownPlayerName(user->FriendName()));
    const auto bytes = user->AvatarImage();
    if (bytes == nullptr || Friend::IsDefaultImage(*bytes))
        return;
    if (auto texture = DecodePicture(*bytes)) {
        // The size is read here because the texture is moved away in the next statement.
        const engine::Rect rect{0, 0, static_cast<float>(texture->Width()),
                                static_cast<float>(texture->Height())};
        image->sprite = engine::Sprite::Create(std::move(texture), rect, {1, 1});
    }
}

void UserProfile::OnFrame() {
    if (GetEngine().GetInput().BackKeyDown())
        Object().SetActive(false);
}

void UserProfile::OnDisable() {
    RetireWholePanel(*this);
}

}  // namespace mavrel
