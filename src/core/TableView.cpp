/*
 * Stores the registered table view in one atomic pointer; callers must expect null before
 * registration.
 */
#include "core/TableView.h"

#include <atomic>

namespace mavrel {

namespace {
std::atomic<TableView*> registered{nullptr};
}  // namespace

TableView* TableView::Instance() {
    return registered.load();
}
void TableView::Register(TableView* view) {
    registered.store(view);
}

}  // namespace mavrel
