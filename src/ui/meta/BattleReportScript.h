#pragma once

#include "core/ResultSaveStruct.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <string>
#include <vector>

namespace mavrel {

// One battle report: opponent, outcome, score, trophies, both pictures and
// how often each player used each hand type.
class BattleReportContent : public engine::Component {
public:
    static constexpr engine::Color kVictory{0, 1, 0, 1};
    static constexpr engine::Color kDefeat{1, 0, 0, 1};

    engine::Ref<engine::Label> opponentName;
    engine::Ref<engine::Label> myTotalTrophy;
    engine::Ref<engine::Label> oppTotalTrophy;
    engine::Ref<engine::Label> wonTrophy;
    engine::Ref<engine::Label> resultText;
    engine::Ref<engine::Label> scoreText;
    engine::Ref<engine::Image> MyVcard;
    engine::Ref<engine::Image> oppVcard;
    // Labels naming a hand type, each with the count label as first child.
    std::vector<engine::Ref<engine::Label>> myCardSetCount;
    std::vector<engine::Ref<engine::Label>> oppCardSetCount;
    // Over each hand table: whose it is, the player's own or the opponent's.
    engine::Ref<engine::Label> myHandsHeading;
    engine::Ref<engine::Label> oppHandsHeading;
    engine::Ref<engine::GameObject> replayButton;

    void setData(const ResultSaveStruct& toShowdata);
    void OnReplayButtonClicked() {}
    void OnShareButtonClicked() {}

    // The opponent's name as the row shows it: past 12 characters only the
    // first 11 are kept; a blank follows either way.
    static std::string ShortName(const std::string& name);
};

// The battle-report popup: the player's recent results from the battle
// history file, read again at each opening, newest at the top.
class BattleReportScript : public engine::Component {
public:
    engine::Ref<engine::GameObject> scrollPanel;
    std::string battleReportElement;
    float rowTemplateHeight = 200;
    engine::Ref<engine::GameObject> noBattleMsg;

    void createBattleReportPanel();
    void OnCrossButtonClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace mavrel
