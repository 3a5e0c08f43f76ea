#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace mavrel::engine {
class Label;
}

namespace mavrel {

// A plain message holder: one label, found by the child name "Label" on
// first use when none was assigned. Main thread.
class MsgDialog : public engine::Component {
public:
    engine::Ref<engine::Label> label;

    void setText(const std::string& msg);
};

}  // namespace mavrel
