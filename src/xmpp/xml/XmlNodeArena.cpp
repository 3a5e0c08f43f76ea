#include "xmpp/xml/XmlNodeArena.h"

#include <atomic>
#include <cstdint>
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

// Ids start at 1 and are never reused, so a block never mistakes a later
// thread for its owner.
std::atomic<std::uint64_t> gNextThreadId{1};

// Set when the thread makes its first block: a thread that made none owns
// none, and its 0 matches no block.
thread_local std::uint64_t tThreadId = 0;

std::uint64_t NewBlockOwner() {
    if (tThreadId == 0) {
        tThreadId = gNextThreadId.fetch_add(1, std::memory_order_relaxed);
    }
    return tThreadId;
}

// Most nodes die on the thread that carved them, while their block is still
// its current one: those are counted without an atomic operation. Other
// frees go through `balance`, which holds minus their number until the
// block is retired and from then on the number of nodes still alive.
struct Block {
    explicit Block(std::uint64_t thread) : owner(thread) {}

    const std::uint64_t owner;
    // Touched by the owner only.
    std::size_t used = 0;
    std::size_t carved = 0;
    std::size_t freedHere = 0;
    bool retired = false;
    std::atomic<std::int64_t> balance{0};
    alignas(16) unsigned char bytes[XmlNodeArena::kBlockBytes];
};

// In front of every node: its block, or nullptr for a node on the heap.
struct Header {
    Block* block;
};
constexpr std::size_t kHeader = 16;  // keeps nodes 16-aligned
static_assert(sizeof(Header) <= kHeader);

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

// True when every node carved from the block has been freed; the owner may
// then carve it afresh (no other thread can still touch it).
bool AllFreed(const Block* b) noexcept {
    const std::int64_t remote = -b->balance.load(std::memory_order_acquire);
    return b->carved == b->freedHere + static_cast<std::size_t>(remote);
}

thread_local bool tInScope = false;
thread_local Block* tCurrent = nullptr;

// Gives the thread's current block back when the thread ends.
struct CurrentBlockOwner {
    ~CurrentBlockOwner() {
        if (tCurrent != nullptr) {
            Retire(tCurrent);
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
        if (AllFreed(b)) {
            b->used = 0;  // every node of it is gone: start it again
            b->carved = 0;
            b->freedHere = 0;
            b->balance.store(0, std::memory_order_relaxed);
        } else {
            Retire(b);
            b = nullptr;
        }
    }
    if (b == nullptr) {
        (void)&tOwner;  // registers the hand-back at thread exit
        b = new Block(NewBlockOwner());
        tCurrent = b;
    }
    unsigned char* at = b->bytes + b->used;
    b->used += need;
    ++b->carved;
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
    // Only the owner reads `retired`, so the owner test comes first.
    if (b->owner == tThreadId && !b->retired) {
        ++b->freedHere;
        return;
    }
    ReleaseOne(b);
}

}  // namespace mavrel
