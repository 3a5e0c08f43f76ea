#pragma once

#include <cstddef>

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

    static void* Allocate(std::size_t size);
    static void Free(void* node) noexcept;

    // Bytes of one block.
    static constexpr std::size_t kBlockBytes = 8192;
};

}  // namespace mavrel
