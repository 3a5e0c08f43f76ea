#include "xmpp/xml/XmlNodeArena.h"

#include <new>

namespace mavrel {

using namespace xml_node_arena_detail;

namespace {

// Ids start at 1 and are never reused, so a block never mistakes a later
// thread for its owner.
std::atomic<std::uint64_t> gNextThreadId{1};

std::uint64_t NewBlockOwner() {
    if (tState.id == 0) {
        tState.id = gNextThreadId.fetch_add(1, std::memory_order_relaxed);
    }
    return tState.id;
}

void ReleaseOne(Block* b) noexcept {
    if (b->balance.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete b;
    }
}

// The owner gives up the block: from now on every free counts down.
void Retire(Block* b) noexcept {
    b->retired = true;
    const auto alive = static_cast<std::int64_t>(b->carved - b->freedHere);
    if (b->balance.fetch_add(alive, std::memory_order_acq_rel) + alive == 0) {
        delete b;
    }
}

// Gives the thread's blocks back when the thread ends.
struct CurrentBlockOwner {
    ~CurrentBlockOwner() {
        for (Block** b : {&tState.current, &tState.previous}) {
            if (*b != nullptr) {
                Retire(*b);
                *b = nullptr;
            }
        }
    }
};
thread_local CurrentBlockOwner tOwner;

void* FromHeap(std::size_t size) {
    auto* raw = static_cast<unsigned char*>(::operator new(size + kHeader));
    reinterpret_cast<Header*>(raw)->block = nullptr;
    return raw + kHeader;
}

}  // namespace

void* XmlNodeArena::AllocateSlow(std::size_t size) {
#if defined(MAVREL_NODE_HEAP_ONLY)
    return FromHeap(size);
#else
    const std::size_t need = Need(size);
    if (!tState.inScope || need > kBlockBytes / 4) {
        return FromHeap(size);
    }
    Block* b = tState.current;
    if (b != nullptr && b->used + need > kBlockBytes) {
        Block* older = tState.previous;
        if (AllFreed(b)) {
            Restart(b);
        } else if (older != nullptr && AllFreed(older)) {
            Restart(older);
            tState.previous = b;
            tState.current = older;
            b = older;
        } else {
            if (older != nullptr) {
                Retire(older);
            }
            tState.previous = b;
            b = nullptr;
        }
    }
    if (b == nullptr) {
        (void)&tOwner;  // registers the hand-back at thread exit
        b = new Block(NewBlockOwner());
        tState.current = b;
    }
    return Carve(b, need);
#endif
}

void XmlNodeArena::FreeSlow(void* node) noexcept {
    if (node == nullptr) {
        return;
    }
    auto* raw = static_cast<unsigned char*>(node) - kHeader;
    Block* b = reinterpret_cast<Header*>(raw)->block;
    if (b == nullptr) {
        ::operator delete(raw);
        return;
    }
    // The inline part took the owner's frees of blocks it still holds.
    ReleaseOne(b);
}

}  // namespace mavrel
