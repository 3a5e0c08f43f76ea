#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string_view>

namespace mavrel::engine {
class Label;
}

namespace mavrel {

// A dialog that shows one message on its label.
class AlertDialog : public engine::Component {
public:
    void showDialogue(std::string_view message);
    void closeDialogue();

    engine::Ref<engine::Label> Label_;
};

}  // namespace mavrel
