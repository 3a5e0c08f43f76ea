/*
 * Swaps the login choice for the guest panel or closes it; both ways only deactivate the object,
 * and OnDisable then retires the whole panel.
 */
#include "ui/lobby/LoginPanel.h"

#include "core/AppSettings.h"
#include "core/platform/DeviceHelper.h"
#include "engine/Engine.h"
#include "ui/lobby/LegacyPanelSupport.h"

namespace mavrel {

void LoginPanel::OnGuestButtonClicked() {
    AppSettings::Instance().SetGuestId(DeviceHelper::GetDeviceId());
    auto& engine = GetEngine();
    // The guest panel becomes a sibling, not a child, so deactivating this object does not hide
    // it.
    if (auto* guest = engine.Instantiate(kGuestTemplate, Object().Parent())) {
        auto& transform = guest->GetTransform();
        transform.localPosition = {};
        transform.rectSize = {1, 1};
        transform.localScale = engine::Vector3::One();
    }
    Object().SetActive(false);
}

void LoginPanel::OnCloseButtonClicked() {
    Object().SetActive(false);
}

void LoginPanel::HandleBackButtonPressedEvent() {
    GetEngine().Quit();
}

void LoginPanel::OnDisable() {
    RetireWholePanel(*this);
}

}  // namespace mavrel
