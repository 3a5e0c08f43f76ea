// The popup host's openers of the chest and store popups, kept beside the
// popups they fill.
#include "engine/GameObject.h"
#include "ui/lobby/SubScreenPopUps.h"
#include "ui/meta/OpenChestSuccessInfo.h"
#include "ui/meta/WinningChestInfoDialog.h"

namespace mavrel {

WinningChestInfoDialog* SubScreenPopUps::WinningChestDialog() const {
    auto* dialog = winningChestInfoDialog.Get();
    return dialog != nullptr ? dialog->GetComponent<WinningChestInfoDialog>() : nullptr;
}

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
    if (auto* reveal = openChestSuccessInfo.Get())
        reveal->setData(coin, gems, cards, chestType, newCharUnlocked);
    OpenChestAnim(chestType);
}

}  // namespace mavrel
