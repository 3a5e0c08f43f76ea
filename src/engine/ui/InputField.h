#pragma once

#include "device/Event.h"
#include "engine/Component.h"

#include <string>
#include <string_view>

namespace mavrel::engine {

// A text entry. The placeholder shows while the text is empty; Submit (the
// player pressing enter) raises onSubmit with the text.
class InputField : public Component {
public:
    Event<const std::string&> onSubmit;
    Event<const std::string&> onValueChanged;
    std::string placeholder;
    bool interactable = true;

    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    bool ShowsPlaceholder() const { return text_.empty(); }
    void Submit();
    // Typing into the field: text added at the end, and the last character
    // (a whole UTF-8 sequence) taken away. Nothing while not interactable.
    void Type(std::string_view typed);
    void DeleteBackward();

private:
    std::string text_;
};

}  // namespace mavrel::engine
