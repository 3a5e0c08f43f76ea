#include "xmpp/xml/XmlNameCache.h"

#include <algorithm>

namespace mavrel {

namespace {
// FNV-1a: local names are short, and this runs for every name read.
std::uint64_t HashOf(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : s) {
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}
}  // namespace

XmlNameCache::Space& XmlNameCache::SpaceFor(std::string_view ns) {
    for (std::size_t i = 0; i < spaces_.size(); ++i) {
        if (spaces_[i]->ns == ns) {
            if (i > 0) {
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
    const std::size_t mask = space.slots.size() - 1;
    for (Entry& e : old) {
        if (!e.used) {
            continue;
        }
        std::size_t i = e.hash & mask;
        while (space.slots[i].used) {
            i = (i + 1) & mask;
        }
        space.slots[i] = std::move(e);
    }
}

const QName& XmlNameCache::Resolve(std::string_view ns, std::string_view local) {
    Space* space =
        !spaces_.empty() && spaces_.front()->ns == ns ? spaces_.front().get() : &SpaceFor(ns);
    const std::uint64_t h = HashOf(local);
    std::size_t mask = space->slots.size() - 1;
    std::size_t i = h & mask;
    for (; space->slots[i].used; i = (i + 1) & mask) {
        const Entry& e = space->slots[i];
        if (e.hash == h && e.local == local) {
            return *e.name;
        }
    }
    bool moved = false;
    if (names_ >= kMaxNames) {
        Clear();
        space = &SpaceFor(ns);
        moved = true;
    }
    if (space->count * 2 >= space->slots.size()) {
        Grow(*space);
        moved = true;
    }
    if (moved) {
        mask = space->slots.size() - 1;
        for (i = h & mask; space->slots[i].used; i = (i + 1) & mask) {
        }
    }
    Entry& e = space->slots[i];
    e.hash = h;
    e.local.assign(local);
    e.name.emplace(QName::AllocateOrFind(ns, local));
    e.used = true;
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
    spaces_.clear();
    names_ = 0;
}

}  // namespace mavrel
