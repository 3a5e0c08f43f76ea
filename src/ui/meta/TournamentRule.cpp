#include "ui/meta/TournamentRule.h"

#include "app/MainApp.h"
#include "app/PictureCache.h"
#include "app/shell/MainApplication.h"
#include "core/AppData.h"
#include "core/media/ImageHelper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace mavrel {

void TournamentElement::SetData(const RuleStruct& rule) {
    contentId = rule.id;
    imgUrl = rule.imgUrl;
    header = rule.header;
    description = rule.description;
    updateUi();
}

void TournamentElement::updateUi() {
    meta::SetText(headingText, header);
    meta::SetText(descriptionText, description);
    if (!imgUrl.empty())
        setImage();
    Object().SetActive(true);
}

void TournamentElement::setImage() {
    // The file the controller saved the rule's picture in.
    const auto bytes =
        PictureCache::Read(PictureCache::File(AppData::TOURNAMENT_RULE(), contentId));
    if (!bytes)
        return;
    if (auto sprite = ImageHelper::getSpriteFromByteArray(*bytes)) {
        meta::SetSprite(image, sprite);
        // Shown only with its picture: without one it would be an empty tile.
        if (auto* picture = image.Get())
            picture->Object().SetActive(true);
    }
}

void TournamentRule::setdata(const std::vector<RuleStruct>& rules) {
    for (std::size_t i = 0; i < ruleElement.size() && i < rules.size(); ++i)
        if (auto* entry = ruleElement[i].Get())
            entry->SetData(rules[i]);
}

void TournamentRule::resetImage(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= ruleElement.size())
        return;
    if (auto* entry = ruleElement[static_cast<std::size_t>(index)].Get())
        entry->setImage();
}

void TournamentRule::OnEnable() {
    if (auto* app = MainApp::m_mainApp)
        pictures_ = meta::Subscription::On(*app, app->OnRuleImageDownload,
                                           [this](std::int32_t index) { resetImage(index); });
}

// However the popup goes (its cross, the back key, the panel closing), the
// home panel's message button is reset.
void TournamentRule::OnDisable() {
    pictures_.Reset();
    if (auto* shell = MainApplication::mApp)
        shell->resetGameMsgBtn();
}

void TournamentRule::OnCrossButtonClicked() {
    Object().SetActive(false);
}

}  // namespace mavrel
