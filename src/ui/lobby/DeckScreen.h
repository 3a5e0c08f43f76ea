#pragma once

#include "engine/Component.h"

namespace mavrel {

// The deck screen's own marker: the latest one made is reachable as the
// instance, and its grid places are named by the element kinds.
class DeckScreen : public engine::Component {
public:
    enum class ElementType {
        NONE = 0,
        TOP_GRID_ELEMENT = 1,
        MIDDLE_GRID_ELEMENT = 2,
        BOTTOM_GRID_ELEMENT = 3,
        INACTIVE_GRID_ELEMENT = 4,
    };

    DeckScreen() { instance_ = this; }
    ~DeckScreen() override { Forget(); }

    static DeckScreen* Instance() { return instance_; }

protected:
    void OnDestroy() override { Forget(); }

private:
    void Forget() {
        if (instance_ == this)
            instance_ = nullptr;
    }

    static inline DeckScreen* instance_ = nullptr;
};

}  // namespace mavrel
