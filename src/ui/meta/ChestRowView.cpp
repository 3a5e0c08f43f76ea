/*
 * Forwards chest records and open results to the chest row, and drops them silently while no row
 * is set.
 */
#include "ui/meta/ChestRowView.h"

#include "ui/meta/ChestBoxes.h"

namespace mavrel {

void ChestRowView::setChest(const ChestInfoTaskData& data) {
    if (auto* chests = row.Get())
        chests->Fill(data);
}

void ChestRowView::OpenChestReceievedPanel(const OpenChestTaskData& data) {
    if (auto* chests = row.Get())
        chests->OpenChestReceievedPanel(data);
}

}  // namespace mavrel
