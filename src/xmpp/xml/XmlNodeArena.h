#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define MAVREL_NODE_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MAVREL_NODE_HEAP_ONLY 1
#endif
#endif

namespace mavrel {

// Where the nodes of an element tree (elements, texts, attributes) live.
// While a Scope is open on a thread, nodes made there are carved one after
// the other from that thread's current block, so the nodes of one stanza sit
// together and cost no allocation each; a block is returned once every node
// carved from it has been destroyed, on whichever thread. Outside a scope
// nodes come from the heap. The parser's tree builder opens the scope, so
// parsed trees use blocks and trees built by code do not. Builds with
// AddressSanitizer always use the heap, so it keeps seeing every node.
class XmlNodeArena {
public:
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool previous_;
    };

    // The common cases (a node carved from the current block, a node freed
    // on the thread that carved it) are inline: they run for every node.
    static void* Allocate(std::size_t size);
    static void Free(void* node) noexcept;

    // Bytes of one block.
    static constexpr std::size_t kBlockBytes = 8192;

private:
    static void* AllocateSlow(std::size_t size);
    static void FreeSlow(void* node) noexcept;
};

namespace xml_node_arena_detail {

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

struct ThreadState {
    bool inScope = false;
    Block* current = nullptr;
    // The block filled before the current one, kept while nodes of it live:
    // a stanza read across the end of a block leaves the older one to be
    // carved afresh once that stanza is gone, instead of a new block each
    // time one fills.
    Block* previous = nullptr;
    // Set when the thread makes its first block: a thread that made none
    // owns none, and its 0 matches no block.
    std::uint64_t id = 0;
};
inline thread_local ThreadState tState;

constexpr std::size_t Need(std::size_t size) {
    return (size + kHeader + 15) & ~std::size_t{15};
}

// True when every node carved from the block has been freed; the owner may
// then carve it afresh (no other thread can still touch it).
inline bool AllFreed(const Block* b) noexcept {
    const std::int64_t remote = -b->balance.load(std::memory_order_acquire);
    return b->carved == b->freedHere + static_cast<std::size_t>(remote);
}

// Every node of it is gone: it is carved again from the start.
inline void Restart(Block* b) noexcept {
    b->used = 0;
    b->carved = 0;
    b->freedHere = 0;
    b->balance.store(0, std::memory_order_relaxed);
}

// The next node's place at the end of the block, which has room for it.
inline void* Carve(Block* b, std::size_t need) noexcept {
    unsigned char* at = b->bytes + b->used;
    b->used += need;
    ++b->carved;
    reinterpret_cast<Header*>(at)->block = b;
    return at + kHeader;
}

}  // namespace xml_node_arena_detail

// Opened for every parsed element and text: inline.
inline XmlNodeArena::Scope::Scope() : previous_(xml_node_arena_detail::tState.inScope) {
    using namespace xml_node_arena_detail;
    tState.inScope = true;
    // When the stanzas read before are all gone, the next one is carved
    // where they were: the same few cache lines serve stanza after stanza.
    Block* b = tState.current;
    if (!previous_ && b != nullptr && b->used != 0 && AllFreed(b)) {
        Restart(b);
    }
}

inline XmlNodeArena::Scope::~Scope() {
    xml_node_arena_detail::tState.inScope = previous_;
}

inline void* XmlNodeArena::Allocate(std::size_t size) {
#if !defined(MAVREL_NODE_HEAP_ONLY)
    using namespace xml_node_arena_detail;
    const ThreadState& t = tState;
    const std::size_t need = Need(size);
    Block* b = t.current;
    if (t.inScope && b != nullptr && need <= kBlockBytes / 4 && b->used + need <= kBlockBytes) {
        return Carve(b, need);
    }
#endif
    return AllocateSlow(size);
}

inline void XmlNodeArena::Free(void* node) noexcept {
#if !defined(MAVREL_NODE_HEAP_ONLY)
    using namespace xml_node_arena_detail;
    if (node != nullptr) {
        Block* b = reinterpret_cast<Header*>(static_cast<unsigned char*>(node) - kHeader)->block;
        // Only the owner reads `retired`, so the owner test comes first.
        if (b != nullptr && b->owner == tState.id && !b->retired) {
            ++b->freedHere;
            return;
        }
    }
#endif
    FreeSlow(node);
}

}  // namespace mavrel
