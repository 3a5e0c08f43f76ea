/*
 * Routes edits through SetText, which raises onValueChanged only when the text differs. The
 * interactable check sits in Type, DeleteBackward and Submit, so code can still set the text of a
 * disabled field.
 */
#include "engine/ui/InputField.h"

namespace mavrel::engine {

void InputField::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    onValueChanged.Raise(text_);
}

void InputField::Type(std::string_view typed) {
    if (interactable && !typed.empty())
        SetText(text_ + std::string(typed));
}

void InputField::DeleteBackward() {
    if (!interactable || text_.empty())
        return;
    // For "aé" (bytes 61 C3 A9) end moves from 2 to 1, leaving "a".
    std::size_t end = text_.size() - 1;
    // Continuation bytes (10xxxxxx) belong to the character before them.
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80)
        --end;
    SetText(text_.substr(0, end));
}

void InputField::Submit() {
    if (interactable)
        onSubmit.Raise(text_);
}

}  // namespace mavrel::engine
