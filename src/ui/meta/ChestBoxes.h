#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "records/EChestType.h"

#include <string_view>
#include <vector>

namespace mavrel {

class chestElement;
class CrownChestElement;
class FreeChestElement;
struct ChestInfoTaskData;
struct OpenChestTaskData;

// The chest row of the home panel: the free chest, the crown chest and the
// win-chest slots. It keeps no chest data of its own: the home panel hands it
// the controller's chest record after every chest reply and each open
// result, and the row passes an opened chest on to the reveal. Found by the
// tag "chestbox". Main thread only.
class ChestBoxes : public engine::Component {
public:
    static constexpr std::string_view kTag = "chestbox";
    static constexpr std::string_view kFirstWinChestKey = "FirstWinChest";

    engine::Ref<FreeChestElement> freeChest;
    engine::Ref<CrownChestElement> crownChest;
    // The server's win slot n is element n - 1.
    std::vector<engine::Ref<chestElement>> winChests;
    // One fly-in picture per win slot, same index.
    std::vector<engine::Ref<engine::GameObject>> animationObj;
    engine::Ref<engine::GameObject> chestUnlockPopup;
    engine::Ref<engine::GameObject> startNowPanel;
    bool chestUnlockState = false;

    // The routine that fills the row; the home panel starts it.
    engine::Routine setChest(ChestInfoTaskData info);
    // Starts setChest on this row.
    void Fill(const ChestInfoTaskData& info);
    void OpenChestReceievedPanel(const OpenChestTaskData& result);
    bool isAnyChestUnlocking() const;
    bool isAllChestLocked() const;
    static bool getActiveState(const engine::GameObject& slot);
    void setChestUnlocked();
    // The first-chest prompt, hidden by a tap on any win slot.
    void HideFirstChestPrompt();
    void onTweenFinish(engine::GameObject& particle);

protected:
    void OnCreate() override;

private:
    // The fly-in of the chest just won; returns its duration in seconds.
    double PlayFlyIn(std::size_t index, EChestType type, bool firstWin);
};

}  // namespace mavrel
