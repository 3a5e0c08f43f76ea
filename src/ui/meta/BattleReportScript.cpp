/*
 * Loads the current player's saved results whenever the popup is enabled and builds one row for
 * each, or shows a message when there are none. Each row turns one saved result into labels, an
 * outcome colour, hand counts and two pictures. Disabling destroys the rows, since the next
 * opening loads and builds them all again.
 */
#include "ui/meta/BattleReportScript.h"

#include "app/MainApp.h"
#include "core/SaveLoadUpdateData.h"
#include "engine/Engine.h"
#include "ui/lobby/MainMenuPlayerName.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/MetaWidgets.h"

#include <algorithm>
#include <cctype>

namespace mavrel {

namespace {

// Brings a label's words to the form used as a key: "Full House" becomes "fullhouse". The keys of
// the stats have to be lower case without blanks to be found.
std::string HandKey(std::string text) {
    std::erase(text, ' ');
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void ShowCounts(const std::vector<engine::Ref<engine::Label>>& labels,
                const std::map<std::string, std::int32_t>& stats) {
    for (const auto& ref : labels) {
        auto* label = ref.Get();
        // The label's own text is the lookup key and its first child receives the number. Labels
        // without such a child are skipped.
        auto* count = label != nullptr ? label->Object().Child(0) : nullptr;
        auto* countLabel = count != nullptr ? count->GetComponent<engine::Label>() : nullptr;
        if (countLabel == nullptr)
            continue;
        const auto found = stats.find(HandKey(label->text));
        // A hand type missing from the stats was not counted, so it shows 0.
        countLabel->text = std::to_string(found != stats.end() ? found->second : 0);
    }
}

}  // namespace

std::string BattleReportContent::ShortName(const std::string& name) {
    // A name of 12 characters stays whole, while one of 13 is cut to 11.
    if (meta::CharacterCount(name) > 12)
        return meta::FirstCharacters(name, 11) + " ";
    return name + " ";
}

void BattleReportContent::setData(const ResultSaveStruct& toShowdata) {
    meta::SetText(scoreText, "");
    meta::SetText(opponentName, ShortName(toShowdata.oppName));
    meta::SetText(oppHandsHeading, ShortName(toShowdata.oppName));
    meta::SetText(myTotalTrophy, toShowdata.myTrophy);
    meta::SetText(oppTotalTrophy, toShowdata.oppTrophy);
    meta::SetText(wonTrophy, toShowdata.trophyChange);
    meta::SetText(resultText, toShowdata.resultText);
    if (auto* result = resultText.Get()) {
        // Compared without regard to case or blanks. Any other outcome keeps the label's present
        // colour.
        const std::string outcome = HandKey(toShowdata.resultText);
        if (outcome == "draw")
            result->color = engine::Color::White();
        else if (outcome == "victory")
            result->color = kVictory;
        else if (outcome == "defeat")
            result->color = kDefeat;
    }
    ShowCounts(myCardSetCount, toShowdata.myStats);
    ShowCounts(oppCardSetCount, toShowdata.oppStats);
    meta::SetText(scoreText, toShowdata.myScore + "-" + toShowdata.oppScore);
    // A player without a picture of his own (or with the default one) is
    // drawn as his stand-in: his initial on his colour, never a grey square.
    if (auto* opp = oppVcard.Get())
        opp->standIn = engine::StandIn::Avatar(toShowdata.oppName);
    if (toShowdata.oppImage)
        meta::ShowPicture(oppVcard, *toShowdata.oppImage);
    auto* app = MainApp::m_mainApp;
    const auto user = app != nullptr ? app->GetCurrentUserPtr() : nullptr;
    if (auto* mine = MyVcard.Get(); mine != nullptr && user)
        mine->standIn = engine::StandIn::Avatar(ShownPlayerName(user->FriendName()));
    if (const auto avatar = user ? user->AvatarImage() : nullptr)
        meta::ShowPicture(MyVcard, *avatar);
}

void BattleReportScript::OnEnable() {
    auto* app = MainApp::m_mainApp;
    // Without a user the file name is formed from an empty id.
    const auto user = app != nullptr ? app->GetCurrentUserPtr() : nullptr;
    // An unreadable history is moved aside by the loader, never deleted.
    SaveLoadUpdateData::Load(SaveLoadUpdateData::FileNameFor(user ? user->FriendId() : ""));
    if (SaveLoadUpdateData::savedResultData().empty()) {
        meta::Show(noBattleMsg, true);
        return;
    }
    meta::Show(noBattleMsg, false);
    createBattleReportPanel();
}

void BattleReportScript::OnDisable() {
    // Without this the next opening would add its rows to the old ones.
    meta::DestroyChildren(scrollPanel);
    OnCrossButtonClicked();
}

void BattleReportScript::OnCrossButtonClicked() {
    if (auto* host = SubScreenPopUps::Instance())
        host->OnCrossClicked();
}

void BattleReportScript::createBattleReportPanel() {
    auto* panel = scrollPanel.Get();
    if (panel == nullptr)
        return;
    const auto& results = SaveLoadUpdateData::savedResultData();
    const float n = static_cast<float>(results.size());
    // The row height plus a gap of 10, so 210 by default; three results make the panel 630 high.
    const float step = rowTemplateHeight + 10;
    auto& t = panel->GetTransform();
    t.rectSize.y = n * step;
    t.localPosition = {t.localPosition.x, 0, 0};
    for (std::size_t i = 0; i < results.size(); ++i) {
        auto* row = GetEngine().Instantiate(battleReportElement, panel);
        if (row == nullptr)
            break;
        if (auto* content = row->GetComponent<BattleReportContent>())
            content->setData(results[i]);
        auto& rt = row->GetTransform();
        rt.localScale = engine::Vector3::One();
        // The last result gets the top place. With three rows 210 apart in a panel of 630, index 2
        // is at 315 - 105 = 210, index 1 at 0 and index 0 at -210.
        rt.localPosition = {
            0, t.rectSize.y * 0.5f - step * 0.5f - step * (n - 1 - static_cast<float>(i)), 0};
        // The row is 15 narrower than the panel and keeps its own height.
        rt.rectSize = {t.rectSize.x - 15, rt.rectSize.y};
        row->SetActive(true);
    }
}

}  // namespace mavrel
