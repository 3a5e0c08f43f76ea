#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/lobby/MainMenuCenterScript.h"

namespace mavrel {

class ChestBoxes;

// The home panel's view of its chest row: it hands every chest record and
// every open result on to the row beside it. Main thread only.
class ChestRowView : public engine::Component, public ChestBoxView {
public:
    engine::Ref<ChestBoxes> row;

    void setChest(const ChestInfoTaskData& data) override;
    void OpenChestReceievedPanel(const OpenChestTaskData& data) override;
};

}  // namespace mavrel
