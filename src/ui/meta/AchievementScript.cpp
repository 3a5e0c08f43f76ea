/*
 * Builds a popup's rows from the controller's achievement list when it is enabled and destroys
 * them when it is disabled. A click on a row sends its id to the controller. The row itself
 * changes later, when the controller's success event comes back with that id and the panel looks
 * for the matching row.
 */
#include "ui/meta/AchievementScript.h"

#include "engine/Engine.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/MetaWidgets.h"

namespace mavrel {

void AchievementContent::SetData() {
    meta::Show(Claimed, false);
    meta::Show(Claim, false);
}

// The two claim marks are hidden first, then the status text decides what is shown. A status other
// than the three below leaves both hidden and the reward label as it was.
void AchievementContent::updateAchievement(const AcheivementDetailInfoStruct& achieve) {
    SetData();
    meta::SetText(HeadingText, achieve.Name);
    meta::SetText(DescriptionText, achieve.desc);
    achieveID = achieve.id;
    meta::SetText(rewardText, "Reward : " + achieve.gems);
    auto* reward = rewardText.Get();
    auto showReward = [reward](bool shown) {
        if (reward != nullptr)
            reward->Object().SetActive(shown);
    };
    if (achieve.status == "unlocked") {
        meta::Show(Claim, true);
        showReward(true);
    } else if (achieve.status == "claimed") {
        meta::Show(Claimed, true);
        showReward(false);
    } else if (achieve.status == "locked") {
        meta::Show(incompleteFillBar, true);
        showReward(false);
    }
}

// The row is left unchanged here, so a claim that does not succeed still shows its button.
void AchievementContent::OnClaimButtonClicked() {
    if (auto* app = MainApp::m_mainApp)
        app->OnClaimAchievmant(achieveID);
}

void AchievementContent::updateButton(const std::string& buttonName) {
    auto* reward = rewardText.Get();
    if (buttonName == "claimed") {
        meta::Show(Claim, false);
        meta::Show(Claimed, true);
        if (reward != nullptr)
            reward->Object().SetActive(false);
    } else if (buttonName == "claim") {
        meta::Show(Claimed, false);
        meta::Show(Claim, true);
        if (reward != nullptr)
            reward->Object().SetActive(true);
    }
}

void AchievementScript::OnEnable() {
    auto* app = MainApp::m_mainApp;
    if (app == nullptr)
        return;
    // Cleared before adding, so that opening again cannot leave two handlers for one event.
    subscriptions_.Clear();
    subscriptions_.Add(app->OnClaimAchieveSuccess,
                       [this](const std::string& id, std::int64_t) { OnClaimAcheiveSuccess(id); });
    achieveData.clear();
    achieveContent.clear();
    SetAchievementPanelPLayer();
}

void AchievementScript::OnDisable() {
    // Unsubscribed first, so no claim event reaches rows that are being destroyed.
    subscriptions_.Clear();
    meta::DestroyChildren(ScrollPanel);
    achieveContent.clear();
    OnCrossButtonClicked();
}

void AchievementScript::OnCrossButtonClicked() {
    if (auto* host = SubScreenPopUps::Instance())
        host->OnCrossClicked();
}

void AchievementScript::OnClaimAcheiveSuccess(const std::string& id) {
    for (auto& ref : achieveContent) {
        // A row that is gone gives null and is skipped.
        if (auto* row = ref.Get(); row != nullptr && row->achieveID == id)
            row->updateButton("claimed");
    }
}

void AchievementScript::SetAchievementPanelPLayer() {
    auto* app = MainApp::m_mainApp;
    auto* panel = ScrollPanel.Get();
    if (app == nullptr || panel == nullptr)
        return;
    achieveData = app->getAchievementData();
    // The template's row height sets the panel; rows stand a fixed pitch apart.
    auto& size = panel->GetTransform().rectSize;
    // With the default row height of 150, five rows give 5 * 160 = 800.
    size.y = static_cast<float>(achieveData.size()) * (rowTemplateHeight + 10);
    // The rows hang from the top of the room the panel has, under the title,
    // however few they are.
    if (auto* room = panel->Parent()) {
        const float roomHeight = room->GetTransform().rectSize.y;
        // Positions count from the centre, so a short panel is raised by half the spare height:
        // 800 in a room of 1000 moves up 100, and both tops meet at 500. A panel taller than the
        // room stays at 0.
        panel->GetTransform().localPosition.y =
            roomHeight > size.y ? (roomHeight - size.y) * 0.5f : 0.0f;
    }
    for (std::size_t i = 0; i < achieveData.size(); ++i) {
        auto* row = GetEngine().Instantiate(rowTemplate, panel);
        if (row == nullptr)
            break;
        auto* content = row->GetComponent<AchievementContent>();
        if (content == nullptr)
            continue;
        achieveContent.emplace_back(content);
        content->updateAchievement(achieveData[i]);
        auto& t = row->GetTransform();
        t.localScale = engine::Vector3::One();
        // In a panel 800 high the first row's centre is at 400 - 75 = 325, which puts the top of a
        // 150-high row at the panel's top edge. The fifth is at 325 - 640 = -315.
        t.localPosition = {0, size.y * 0.5f - 75 - kRowPitch * static_cast<float>(i), 0};
        t.rectSize = {size.x, t.rectSize.y};
        // Shown last, once it is filled, placed and sized.
        row->SetActive(true);
    }
}

}  // namespace mavrel
