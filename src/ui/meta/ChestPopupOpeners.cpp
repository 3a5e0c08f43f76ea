// The popup host's openers of the chest and store popups, kept beside the
// popups they fill.
#include "engine/GameObject.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/CharacterOffers.h"
#include "ui/meta/ChestOffers.h"
#include "ui/meta/OpenChestSuccessInfo.h"
#include "ui/meta/WinningChestInfoDialog.h"

namespace mavrel {

// Null when either the popup object or the component on it is absent, so callers must check the
// result.
WinningChestInfoDialog* SubScreenPopUps::WinningChestDialog() const {
    auto* dialog = winningChestInfoDialog.Get();
    return dialog != nullptr ? dialog->GetComponent<WinningChestInfoDialog>() : nullptr;
}

// Without a reveal popup nothing changes, and the host stays as it was. Otherwise the picture is
// set before the popup and then the host are shown, so the reveal does not appear with the
// previous chest.
void SubScreenPopUps::OpenChestAnim(EChestType chestType) {
    auto* reveal = openChestSuccessInfo.Get();
    if (reveal == nullptr)
        return;
    isHideOnTouchEnabled = false;
    reveal->setChestImage(chestType);
    if (!reveal->Object().ActiveSelf())
        reveal->Object().SetActive(true);
    Object().SetActive(true);
}

void SubScreenPopUps::OpenChest(const std::string& coin, const std::string& gems,
                                const std::vector<std::pair<std::string, std::string>>& cards,
                                EChestType chestType, int newCharUnlocked) {
    // The result is handed over before OpenChestAnim shows the popup, which also sets the chest
    // picture from the same type.
    if (auto* reveal = openChestSuccessInfo.Get())
        reveal->setData(coin, gems, cards, chestType, newCharUnlocked);
    OpenChestAnim(chestType);
}

// The store popups: the host shows before the popup is filled.
void SubScreenPopUps::openInappChestInfoDialog(const ChestInappItem& item) {
    auto* dialog = chestInfoScript.Get();
    if (dialog == nullptr)
        return;
    isHideOnTouchEnabled = true;
    Object().SetActive(true);
    // setInfo also activates the dialog and its parent, so only the host itself is shown here.
    dialog->setInfo(item.getName(), item.getMinGoldRange(), item.getMaxGoldRange(),
                    item.getXpCount(), item.getChestId());
}

void SubScreenPopUps::openInappCharacterInfoDialog(CharacterInappItem& item) {
    auto* dialog = characterInfoScript.Get();
    if (dialog == nullptr)
        return;
    isHideOnTouchEnabled = true;
    Object().SetActive(true);
    // The tile's own sprite is passed along, whereas the chest dialog finds its picture from the
    // chest's name.
    dialog->setInfo(item.getName(), item.getCharacterId(), item.getCurrentXp(), item.getTotalxp(),
                    item.xpPriceList, item.imageSprite);
}

}  // namespace mavrel
