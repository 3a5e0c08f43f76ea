#include "engine/ui/InputField.h"

namespace mavrel::engine {

void InputField::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    onValueChanged.Raise(text_);
}

void InputField::Submit() {
    if (interactable)
        onSubmit.Raise(text_);
}

}  // namespace mavrel::engine
