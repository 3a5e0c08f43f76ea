/*
 * Moves the loading bar towards a target and hands over to the next screen when it is full. Data
 * arrival only raises targetDataFill; OnFrame alone advances the picture, one daltaFill at a time.
 * The visible fill is kept in the image itself, so without an image it reads as 0 and the
 * hand-over never happens.
 */
#include "ui/lobby/DATALoadingPanel.h"

#include "app/Seam.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/lobby/LoadingPanelServices.h"

#include <algorithm>

namespace mavrel {

namespace {

LoadingPanelServices* Services() {
    return Seam<LoadingPanelServices>::Instance();
}

// Raises the target by a share, never lowering it. Float shares that add up
// to the whole can land a hair below 1, which the bar would never reach and
// the panel would wait for ever; such a sum counts as full.
float Raised(float target, float share) {
    float raised = std::max(target, std::min(target + share, 1.0f));
    return raised > 1.0f - 1e-4f ? 1.0f : raised;
}

}  // namespace

void DATALoadingPanel::OnStart() {
    loadingMsg = "Loading";
    SetFill(0);
}

void DATALoadingPanel::OnEnable() {
    auto* services = Services();
    if (services != nullptr)
        services->DropPendingBattleLoad();
    SetFill(0);
    // The reset has to come before updateFillBar, which adds the cached share to the target. Until
    // something raises the target above baseValue, shouldReloadScene answers true.
    targetDataFill = baseValue = kBaseValue;
    updateFillBar();
}

void DATALoadingPanel::updateFillBar() {
    auto* services = Services();
    if (services == nullptr || !services->IsNetworkAvailable())
        return;
    const float share = services->CachedDataShare();
    // The share is a percentage: 30 lifts a target of 0.2 to 0.5.
    targetDataFill = Raised(targetDataFill, share / 100);
}

void DATALoadingPanel::FillBarTween(float maxFill) {
    targetDataFill = Raised(targetDataFill, maxFill);
}

void DATALoadingPanel::changeLoadingText(const std::string& msg) {
    if (!msg.empty())
        loadingMsg = msg;
}

float DATALoadingPanel::getCurrentImageFill() {
    auto* image = fillImg.Get();
    return image != nullptr ? image->FillAmount() : 0;
}

void DATALoadingPanel::SetFill(float fill) {
    if (auto* image = fillImg.Get())
        image->SetFillAmount(fill);
}

void DATALoadingPanel::SetText(const std::string& text) {
    if (auto* label = LoadingText.Get())
        label->text = text;
}

void DATALoadingPanel::OnFrame() {
    auto* services = Services();
    const float fill = getCurrentImageFill();
    if (fill == 1.0f && services != nullptr) {
        // While the tutorial is due the panel stays active, so this branch runs again each frame
        // and StartTutorial must tolerate repeated calls.
        if (services->IsTutorialDue()) {
            services->StartTutorial();
        } else {
            services->PlayMainMenuMusic();
            Object().SetActive(false);
            services->ShowMainPanel();
            return;
        }
    }
    if (fill >= targetDataFill)
        return;
    const bool modelsMissing = services == nullptr || !services->AllModelsLoaded();
    // With a full target, missing models freeze the bar where it stands, even at 0.3, so it cannot
    // reach 1 and open the next screen early. Absent services count as missing models.
    if (targetDataFill >= 1.0f && modelsMissing) {
        if (services == nullptr || services->IsAssetCacheAvailable())
            SetText(loadingMsg);
        else
            SetText("Updating " + std::to_string(services->BundleUpdateStatus()) + " / " +
                    std::to_string(services->TotalAssetCount()));
        return;
    }
    SetText(loadingMsg);
    SetFill(fill + daltaFill);
}

}  // namespace mavrel
