#include "core/widgets/AlertDialog.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace mavrel {

void AlertDialog::showDialogue(std::string_view message) {
    if (Label_)
        Label_->text = std::string(message);
    Object().SetActive(true);
}

void AlertDialog::closeDialogue() {
    Object().SetActive(false);
}

}  // namespace mavrel
