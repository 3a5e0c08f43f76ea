#pragma once

#include "xmpp/xml/QName.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mavrel {

// The names one parser has resolved, so a name read again costs a short
// string lookup instead of a trip through the process-wide intern table and,
// for names that are not interned, a new record. Bounded: past its limits it
// starts afresh, so a stream of ever new names costs no memory. A name that
// is interned after it was cached is looked up again (Refresh), so parsed
// names keep sharing the constants' records.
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
    struct Entry {
        std::uint64_t hash = 0;
        std::uint64_t word = 0;
        std::string local;
        std::optional<QName> name;
        bool used = false;
    };
    // The names of one namespace: open addressing, a power of two in size,
    // at most half full.
    struct Space {
        explicit Space(std::string_view n) : ns(n), slots(16) {}
        std::string ns;
        std::vector<Entry> slots;
        std::size_t count = 0;
    };

    struct Recent {
        const char* data = nullptr;
        std::size_t size = 0;
        Space* space = nullptr;
    };

    static Key KeyOf(std::string_view local);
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

}  // namespace mavrel
