/*
 * Resolves a namespace and local name to a cached QName. Each resolving call first finds the
 * namespace's Space, by text, by address or by handle, and Lookup then finds or adds the local
 * name in that Space's hash table. Spaces are reached through raw pointers, so Clear, which frees
 * them, also outdates the handles. A returned reference points into a slot and holds only until a
 * later call adds or clears names.
 */
#include "xmpp/xml/XmlNameCache.h"

#include <algorithm>
#include <cstring>

namespace mavrel {

XmlNameCache::Space& XmlNameCache::SpaceFor(std::string_view ns) {
    for (std::size_t i = 0; i < spaces_.size(); ++i) {
        if (spaces_[i]->ns == ns) {
            if (i > 0) {
                // A hit on C in A, B, C gives C, A, B; the Space objects themselves stay where
                // they are, so pointers to them hold.
                std::rotate(spaces_.begin(), spaces_.begin() + static_cast<std::ptrdiff_t>(i),
                            spaces_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            }
            return *spaces_.front();
        }
    }
    if (spaces_.size() >= kMaxNamespaces) {
        Clear();
    }
    spaces_.insert(spaces_.begin(), std::make_unique<Space>(ns));
    return *spaces_.front();
}

void XmlNameCache::Grow(Space& space) {
    std::vector<Entry> old(space.slots.size() * 2);
    old.swap(space.slots);
    space.mask = space.slots.size() - 1;
    const std::size_t mask = space.mask;
    for (Entry& e : old) {
        if (!e.Used()) {
            continue;
        }
        // An entry's slot depends on the mask, so each one is placed anew.
        std::size_t i = e.hash & mask;
        while (space.slots[i].Used()) {
            i = (i + 1) & mask;
        }
        space.slots[i] = std::move(e);
    }
}

const QName& XmlNameCache::Resolve(std::string_view ns, std::string_view local) {
    Space* space =
        !spaces_.empty() && spaces_.front()->ns == ns ? spaces_.front().get() : &SpaceFor(ns);
    return Lookup(space, ns, local);
}

[[gnu::hot]] const QName& XmlNameCache::ResolveKept(std::string_view ns, std::string_view local) {
    for (const Recent& r : recent_) {
        if (r.space != nullptr && r.data == ns.data() && r.size == ns.size()) {
            return Lookup(r.space, ns, local);
        }
    }
    Space* space = &SpaceFor(ns);
    recent_[nextRecent_++ % recent_.size()] = Recent{ns.data(), ns.size(), space};
    return Lookup(space, ns, local);
}

[[gnu::hot]] void XmlNameCache::ScopesChanged() {
    recent_ = {};
}

[[gnu::hot]] const QName& XmlNameCache::ResolveIn(Scope& scope, std::string_view ns,
                                                  std::string_view local) {
    if (scope.generation != generation_) {
        scope.space = &SpaceFor(ns);
        scope.generation = generation_;
    }
    return Lookup(scope.space, ns, local);
}

const QName& XmlNameCache::Lookup(Space* space, std::string_view ns, std::string_view local) {
    const Key key = KeyOf(local);
    const std::uint64_t h = key.hash;
    if (const Entry* found = FindEntry(*space, key, local)) {
        return *found->name;
    }
    std::size_t mask = space->mask;
    std::size_t i = h & mask;
    for (; space->slots[i].Used(); i = (i + 1) & mask) {
    }
    bool moved = false;
    if (names_ >= kMaxNames) {
        // Clear frees the Space this call was given, so it must be fetched again.
        Clear();
        space = &SpaceFor(ns);
        moved = true;
    }
    // Tested before adding: with 16 slots, the ninth name grows the table to 32. Free slots are
    // what ends a probe.
    if (space->count * 2 >= space->slots.size()) {
        Grow(*space);
        moved = true;
    }
    // i was found in a table that has since been replaced or resized.
    if (moved) {
        mask = space->mask;
        for (i = h & mask; space->slots[i].Used(); i = (i + 1) & mask) {
        }
    }
    Entry& e = space->slots[i];
    e.hash = h;
    e.word = key.word;
    e.local.assign(local);
    e.name.emplace(QName::FindOrKeep(ns, local));
    ++space->count;
    ++names_;
    return *e.name;
}

void XmlNameCache::Refresh() {
    const std::size_t interned = QName::InternedCount();
    if (interned != interned_) {
        Clear();
        interned_ = interned;
    }
}

void XmlNameCache::Clear() {
    ++generation_;
    recent_ = {};
    spaces_.clear();
    names_ = 0;
}

}  // namespace mavrel
