#pragma once

#include "xmpp/xml/QName.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// The names one parser has resolved, so a name read again costs a short
// string lookup instead of a trip through the process-wide tables (the
// intern table, then the records kept for read names: QName::FindOrKeep).
// Bounded: past its limits it starts afresh, so a stream of ever new names
// costs no memory. A name that is interned after it was cached is looked up
// again (Refresh), so parsed names keep sharing the constants' records.
class XmlNameCache {
    struct Space;

public:
    const QName& Resolve(std::string_view ns, std::string_view local);
    // As Resolve, for a namespace text that the caller keeps at one address
    // with one content until it calls ScopesChanged: such texts are matched
    // by address.
    const QName& ResolveKept(std::string_view ns, std::string_view local);
    void ScopesChanged();

    // Where one namespace's names are kept, remembered by a caller that
    // resolves many names in one namespace (the default namespace of an open
    // element): it skips finding the namespace for each name. An empty or
    // outdated handle is filled on first use.
    struct Scope {
        Space* space = nullptr;
        std::uint64_t generation = 0;
    };
    // The name when the handle is current and the name was resolved in its
    // namespace before; no lookup of the namespace, nothing added.
    const QName* Find(const Scope& scope, std::string_view local) const;
    const QName& ResolveIn(Scope& scope, std::string_view ns, std::string_view local);
    // Drops everything when names were interned since the last call.
    void Refresh();
    void Clear();

    static constexpr std::size_t kMaxNames = 4096;
    static constexpr std::size_t kMaxNamespaces = 32;

private:
    // A name's hash and, for names of up to 8 bytes, the word that holds all
    // of them: such names are told apart by word and length alone.
    struct Key {
        std::uint64_t hash;
        std::uint64_t word;
    };
    // One cache line a slot, what a lookup compares first; a slot is used
    // when it holds a name.
    struct alignas(64) Entry {
        std::uint64_t hash = 0;
        std::uint64_t word = 0;
        std::optional<QName> name;
        std::string local;
        bool Used() const { return name.has_value(); }
    };
    // The names of one namespace: open addressing, a power of two in size,
    // at most half full.
    struct Space {
        explicit Space(std::string_view n) : ns(n), slots(16), mask(15) {}
        std::string ns;
        std::vector<Entry> slots;
        std::size_t mask;  // slots.size() - 1, kept for the lookup
        std::size_t count = 0;
    };

    struct Recent {
        const char* data = nullptr;
        std::size_t size = 0;
        Space* space = nullptr;
    };

    static Key KeyOf(std::string_view local);
    static bool SameBytes(const std::string& a, std::string_view b);
    Space& SpaceFor(std::string_view ns);
    const QName& Lookup(Space* space, std::string_view ns, std::string_view local);
    static const Entry* FindEntry(const Space& space, Key key, std::string_view local);
    static void Grow(Space& space);

    // Most recently used first: a stream uses few namespaces, mostly one.
    std::vector<std::unique_ptr<Space>> spaces_;
    std::array<Recent, 4> recent_{};
    std::size_t nextRecent_ = 0;
    std::size_t names_ = 0;
    std::size_t interned_ = 0;
    // Changes whenever spaces are dropped, which outdates every Scope.
    std::uint64_t generation_ = 1;
};

// The lookup of a name read before runs for nearly every name of a stream:
// it lives here so it is compiled into the parser's own resolution.

namespace xml_name_cache_detail {

template <class T>
T LoadAs(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);  // a fixed size: one load, no call
    return v;
}

// The n bytes at p (n from 0 to 8) as one word; bytes may be read twice.
inline std::uint64_t Tail(const char* p, std::size_t n) {
    if (n >= 4) {
        return (std::uint64_t{LoadAs<std::uint32_t>(p)} << 32) | LoadAs<std::uint32_t>(p + n - 4);
    }
    if (n == 0) {
        return 0;
    }
    const auto b = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
    return b(0) | (b(n / 2) << 8) | (b(n - 1) << 16);
}

inline std::uint64_t Mix(std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

}  // namespace xml_name_cache_detail

// Eight bytes a step: names are short. Every byte counts, so names that
// differ anywhere spread apart. A name of up to 8 bytes is one word, kept for
// the comparison.
inline XmlNameCache::Key XmlNameCache::KeyOf(std::string_view s) {
    using namespace xml_name_cache_detail;
    const char* p = s.data();
    std::size_t n = s.size();
    std::uint64_t h = 0xCBF29CE484222325ull ^ n;
    std::uint64_t word = 0;
    if (n > 8) {
        for (; n > 8; p += 8, n -= 8) {
            h = Mix(h, LoadAs<std::uint64_t>(p));
        }
        h = Mix(h, LoadAs<std::uint64_t>(p + n - 8));  // the last word, overlapping
    } else {
        word = Tail(p, n);
        h = Mix(h, word);
    }
    return Key{h ^ (h >> 32), word};
}

// For names longer than one word; their sizes are equal.
inline bool XmlNameCache::SameBytes(const std::string& a, std::string_view b) {
    using namespace xml_name_cache_detail;
    const char* p = a.data();
    const char* q = b.data();
    std::size_t n = a.size();
    for (; n > 8; p += 8, q += 8, n -= 8) {
        if (LoadAs<std::uint64_t>(p) != LoadAs<std::uint64_t>(q)) {
            return false;
        }
    }
    return LoadAs<std::uint64_t>(p + n - 8) == LoadAs<std::uint64_t>(q + n - 8);
}

inline const XmlNameCache::Entry* XmlNameCache::FindEntry(const Space& space, Key key,
                                                          std::string_view local) {
    const std::size_t mask = space.mask;
    const bool oneWord = local.size() <= 8;
    for (std::size_t i = key.hash & mask; space.slots[i].Used(); i = (i + 1) & mask) {
        const Entry& e = space.slots[i];
        if (e.hash == key.hash && e.local.size() == local.size() &&
            (oneWord ? e.word == key.word : SameBytes(e.local, local))) {
            return &e;
        }
    }
    return nullptr;
}

inline const QName* XmlNameCache::Find(const Scope& scope, std::string_view local) const {
    if (scope.generation != generation_) {
        return nullptr;
    }
    const Entry* e = FindEntry(*scope.space, KeyOf(local), local);
    return e != nullptr ? &*e->name : nullptr;
}

}  // namespace mavrel
