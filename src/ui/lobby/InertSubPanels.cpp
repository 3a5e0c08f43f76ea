/*
 * Retires a sub-panel's behaviour through the shared helper when it becomes inactive.
 */
#include "ui/lobby/InertSubPanels.h"

#include "ui/lobby/LegacyPanelSupport.h"

namespace mavrel {

void InertSubPanel::OnDisable() {
    RetirePanelBehaviour(*this);
}

}  // namespace mavrel
