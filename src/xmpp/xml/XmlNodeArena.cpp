#include "xmpp/xml/XmlNodeArena.h"

#include <atomic>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MAVREL_NODE_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MAVREL_NODE_HEAP_ONLY 1
#endif
#endif

namespace mavrel {

namespace {

struct Block {
    // Nodes alive in the block, plus one while it is some thread's current
    // block.
    std::atomic<std::size_t> live{1};
    std::size_t used = 0;
    alignas(16) unsigned char bytes[XmlNodeArena::kBlockBytes];
};

// In front of every node: its block, or nullptr for a node on the heap.
struct Header {
    Block* block;
};
constexpr std::size_t kHeader = 16;  // keeps nodes 16-aligned
static_assert(sizeof(Header) <= kHeader);

void Release(Block* b) noexcept {
    if (b->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete b;
    }
}

thread_local bool tInScope = false;
thread_local Block* tCurrent = nullptr;

// Gives the thread's current block back when the thread ends.
struct CurrentBlockOwner {
    ~CurrentBlockOwner() {
        if (tCurrent != nullptr) {
            Release(tCurrent);
            tCurrent = nullptr;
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

XmlNodeArena::Scope::Scope() : previous_(tInScope) {
    tInScope = true;
}

XmlNodeArena::Scope::~Scope() {
    tInScope = previous_;
}

void* XmlNodeArena::Allocate(std::size_t size) {
#if defined(MAVREL_NODE_HEAP_ONLY)
    return FromHeap(size);
#else
    const std::size_t need = (size + kHeader + 15) & ~std::size_t{15};
    if (!tInScope || need > kBlockBytes / 4) {
        return FromHeap(size);
    }
    Block* b = tCurrent;
    if (b != nullptr && b->used + need > kBlockBytes) {
        if (b->live.load(std::memory_order_acquire) == 1) {
            b->used = 0;  // every node of it is gone: start it again
        } else {
            Release(b);
            b = nullptr;
        }
    }
    if (b == nullptr) {
        (void)&tOwner;  // registers the hand-back at thread exit
        b = new Block();
        tCurrent = b;
    }
    unsigned char* at = b->bytes + b->used;
    b->used += need;
    b->live.fetch_add(1, std::memory_order_relaxed);
    reinterpret_cast<Header*>(at)->block = b;
    return at + kHeader;
#endif
}

void XmlNodeArena::Free(void* node) noexcept {
    if (node == nullptr) {
        return;
    }
    auto* raw = static_cast<unsigned char*>(node) - kHeader;
    Block* b = reinterpret_cast<Header*>(raw)->block;
    if (b == nullptr) {
        ::operator delete(raw);
        return;
    }
    Release(b);
}

}  // namespace mavrel
