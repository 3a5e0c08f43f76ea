/*
 * Shows a long list with a few row objects by moving rows that have left the view to the other end
 * and binding them anew. BindFromTop sets the starting state, and OnMove then picks a direction
 * for each scroll step. Both directions share lowerIndex, the entry after the last one shown, and
 * must change it by one for each row moved.
 */
#include "ui/meta/RecycledRows.h"

#include "engine/Engine.h"

namespace mavrel {

namespace {
constexpr float kReleaseAfterSeconds = 4;
}

void ReleaseUnusedMemory(engine::Engine& engine) {
    engine.GetResources().UnloadUnusedAssets();
}

float RecycledRows::WorldHeight(const engine::GameObject& row) {
    return row.GetTransform().WorldPosition().y;
}

void RecycledRows::SetAnchoredY(engine::GameObject& object, float y) {
    object.GetTransform().localPosition.y = y;
}

// Moves in local units, whereas the limits are compared with the world height.
void RecycledRows::MoveY(engine::GameObject& object, float by) {
    object.GetTransform().localPosition.y += by;
}

void RecycledRows::BindFromTop(int entryCount, const Bind& bind) {
    lowerIndex = 0;
    for (auto& ref : rows) {
        auto* row = ref.Get();
        if (row == nullptr)
            continue;
        // A missing row object uses up no entry; the next living row takes it.
        if (lowerIndex < entryCount) {
            bind(*row, lowerIndex);
            ++lowerIndex;
        } else {
            row->SetActive(false);
        }
    }
}

void RecycledRows::OnMove(float verticalVelocity, float frameSeconds, int entryCount,
                          const Bind& bind, engine::Engine& engine) {
    moveTime += frameSeconds;
    if (moveTime > kReleaseAfterSeconds) {
        moveTime = 0;
        ReleaseUnusedMemory(engine);
    }
    // A velocity of zero counts as scrolling down.
    if (verticalVelocity > 0)
        ScrollUp(entryCount, bind);
    else
        ScrollDown(bind);
}

void RecycledRows::ScrollUp(int entryCount, const Bind& bind) {
    // The height of the whole pool: 10 rows of 100 make a jump of 1000, which puts the top row
    // just below the bottom one.
    const float jump = static_cast<float>(Size()) * itemHeight;
    for (auto& ref : rows) {
        // Tested again for each row, because every row moved uses up an entry; at the end of the
        // list the rows stay where they are.
        if (lowerIndex >= entryCount)
            return;
        auto* row = ref.Get();
        if (row == nullptr || WorldHeight(*row) <= upperLimit)
            continue;
        MoveY(*row, -jump);
        row->SetActive(true);
        bind(*row, lowerIndex);
        ++lowerIndex;
    }
}

void RecycledRows::ScrollDown(const Bind& bind) {
    const float jump = static_cast<float>(Size()) * itemHeight;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // The difference is the first entry shown; at 0 the list is at its top and nothing earlier
        // can be bound.
        if (lowerIndex - Size() <= 0)
            return;
        auto* row = it->Get();
        if (row == nullptr || WorldHeight(*row) >= lowerLimit)
            continue;
        --lowerIndex;
        MoveY(*row, jump);
        // With 10 rows and lowerIndex 15, entries 5 to 14 are shown; the decrement makes it 14,
        // and the moved row gets entry 4.
        bind(*row, lowerIndex - Size());
    }
}

void RecycledRows::Clear() {
    rows.clear();
    lowerIndex = 0;
}

}  // namespace mavrel
