#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <functional>
#include <vector>

namespace mavrel::engine {
class Engine;
}

namespace mavrel {

// The fixed pool of row objects behind a long scrolling list: the rows show
// entries lowerIndex - pool size to lowerIndex - 1, and a row that leaves the
// view on one side is moved to the other and bound to the entry that comes
// into view there. The limits are world heights taken when the rows were laid
// out; they stay fixed while the list scrolls.
class RecycledRows {
public:
    using Bind = std::function<void(engine::GameObject& row, int entry)>;

    std::vector<engine::Ref<engine::GameObject>> rows;
    int lowerIndex = 0;
    float upperLimit = 0;
    float lowerLimit = 0;
    float itemHeight = 100;
    // Seconds of scrolling since the last release of unused resources.
    float moveTime = 0;

    int Size() const { return static_cast<int>(rows.size()); }
    // Binds the rows in order to the first entries and hides the rest.
    void BindFromTop(int entryCount, const Bind& bind);
    // One scroll step: up when the content moves up (later entries come into
    // view), down otherwise. Every 4 s of accumulated scrolling the engine
    // releases what nothing uses.
    void OnMove(float verticalVelocity, float frameSeconds, int entryCount, const Bind& bind,
                engine::Engine& engine);
    void ScrollUp(int entryCount, const Bind& bind);
    void ScrollDown(const Bind& bind);
    void Clear();

    static float WorldHeight(const engine::GameObject& row);
    static void SetAnchoredY(engine::GameObject& object, float y);
    static void MoveY(engine::GameObject& object, float by);
};

// The engine's release of memory that nothing references any more.
void ReleaseUnusedMemory(engine::Engine& engine);

}  // namespace mavrel
