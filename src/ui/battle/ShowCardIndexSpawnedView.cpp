/*
 * Shows a combination's name and its cards. The data and the start may come in either order:
 * setInfo stores the cards, OnStart collects the card widgets, and both call setValueToUI, which
 * draws nothing until the two have happened.
 */
#include "ui/battle/ShowCardIndexSpawnedView.h"

#include "core/HandType.h"
#include "engine/GameObject.h"
#include "engine/ui/Text3D.h"
#include "ui/battle/SpriteSheetScript.h"

namespace mavrel {

void ShowCardIndexSpawnedView::OnStart() {
    cardArray.clear();
    for (auto* card : Object().GetComponentsInChildren<SpriteSheetScript>(true))
        cardArray.emplace_back(card);
    isStartCalled = true;
    setValueToUI();
    // Comes after the drawing, so a panel not yet activated is filled but ends up hidden.
    if (!isActivated)
        Object().SetActive(false);
}

void ShowCardIndexSpawnedView::setInfo(const std::vector<std::int32_t>& cards,
                                       const std::string& combName) {
    combinationName = combName;
    // The list stays unset until the first call, which keeps "no data yet" apart from an empty
    // hand.
    if (!cardIndexList)
        cardIndexList.emplace();
    *cardIndexList = cards;
    setValueToUI();
}

void ShowCardIndexSpawnedView::setValueToUI() {
    auto* name = combinationNameText.Get();
    if (!isStartCalled || !cardIndexList || name == nullptr)
        return;
    if (combinationName.empty()) {
        Object().SetActive(false);
    } else {
        name->Object().SetActive(true);
        name->text = std::string(HandTextOfName(combinationName));
    }
    for (std::size_t i = 0; i < cardArray.size(); ++i) {
        auto* card = cardArray[i].Get();
        if (card == nullptr)
            continue;
        // With five widgets and three cards, widgets 0 to 2 are shown and 3 and 4 hidden; cards
        // beyond the last widget are not drawn.
        const bool shown = i < cardIndexList->size();
        card->Object().SetActive(shown);
        if (shown)
            card->setCardTexture((*cardIndexList)[i]);
    }
}

void ShowCardIndexSpawnedView::deactivateInfo() {
    Object().SetActive(false);
}

}  // namespace mavrel
