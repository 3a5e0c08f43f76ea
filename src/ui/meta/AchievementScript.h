#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Label.h"
#include "protocol/meta/AchievementRecords.h"
#include "ui/meta/ControllerSubscriptions.h"

#include <string>
#include <vector>

namespace mavrel {

// One achievement row: heading, description, reward and the mark of its
// state (claim button, claimed mark or locked mark).
class AchievementContent : public engine::Component {
public:
    engine::Ref<engine::Label> HeadingText;
    engine::Ref<engine::Label> DescriptionText;
    engine::Ref<engine::Label> rewardText;
    engine::Ref<engine::GameObject> Claim;
    engine::Ref<engine::GameObject> Claimed;
    engine::Ref<engine::GameObject> incompleteFillBar;
    std::string achieveID;

    void SetData();
    void updateAchievement(const AcheivementDetailInfoStruct& achieve);
    void OnClaimButtonClicked();
    void updateButton(const std::string& buttonName);
};

// The achievements popup: one row per achievement the controller holds,
// built at each opening and destroyed at closing; a claim's success turns
// its row to claimed.
class AchievementScript : public engine::Component {
public:
    static constexpr float kRowPitch = 160;

    engine::Ref<engine::GameObject> ScrollPanel;
    std::string rowTemplate;
    float rowTemplateHeight = 150;
    std::vector<AcheivementDetailInfoStruct> achieveData;
    std::vector<engine::Ref<AchievementContent>> achieveContent;

    void SetAchievementPanelPLayer();
    void OnCrossButtonClicked();
    void OnClaimAcheiveSuccess(const std::string& id);
    void OnClaimAchieveError(const std::string&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ControllerSubscriptions subscriptions_;
};

}  // namespace mavrel
