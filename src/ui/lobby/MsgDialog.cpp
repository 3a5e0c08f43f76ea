/*
 * Writes the message to the label, repeating the child lookup while the reference is null; without
 * a label the text is dropped.
 */
#include "ui/lobby/MsgDialog.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace mavrel {

void MsgDialog::setText(const std::string& msg) {
    if (label.Get() == nullptr)
        if (auto* child = Object().FindChild("Label"))
            label = child->GetComponent<engine::Label>();
    if (auto* text = label.Get())
        text->text = msg;
}

}  // namespace mavrel
