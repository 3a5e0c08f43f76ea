#include "ui/lobby/MainMenuPanelTemplates.h"

#include "engine/Engine.h"
#include "engine/ui/GridLayout.h"
#include "ui/lobby/DeckTemplates.h"
#include "ui/lobby/MainMenuCenterScript.h"
#include "ui/lobby/MainMenuTemplates.h"
#include "ui/meta/ChestBoxes.h"
#include "ui/meta/ChestRowView.h"
#include "ui/meta/ChestTemplates.h"
#include "ui/meta/StoreTemplates.h"
#include "ui/meta/TournamentTemplates.h"

namespace mavrel {

namespace {
constexpr int kHomeChestColumns = 3;
}  // namespace

void RegisterMainMenuPanelTemplates(engine::Engine& engine) {
    engine.RegisterTemplate(kGemsShopTemplate,
                            [](engine::GameObject& root) { BuildGemsShop(root); });
    engine.RegisterTemplate(kCardShopTemplate,
                            [](engine::GameObject& root) { BuildCardShop(root); });
    engine.RegisterTemplate(kDeckTemplate,
                            [](engine::GameObject& root) { BuildCardDeckPanel(root); });
    engine.RegisterTemplate(kSpellDeckTemplate,
                            [](engine::GameObject& root) { BuildSpellPanel(root); });
    engine.RegisterTemplate(kArenaListTemplate,
                            [](engine::GameObject& root) { BuildArenaPanel(root); });
}

ChestBoxes& BuildHomeChestRow(MainMenuCenterScript& home) {
    engine::GameObject& box = home.chestBox.Get() != nullptr ? *home.chestBox : home.Object();
    auto& row = BuildChestBoxes(box);
    row.Object().AddComponent<ChestRowView>().row = &row;
    // Its six slots in two rows of three: across the home panel's width
    // rather than a column down its middle.
    if (auto* grid = row.Object().GetComponent<engine::GridLayout>())
        grid->columns = kHomeChestColumns;
    return row;
}

}  // namespace mavrel
