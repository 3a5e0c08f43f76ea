#include "xmpp/xml/XmlNameCache.h"

#include <algorithm>
#include <cstring>

namespace mavrel {

namespace {

std::uint64_t Load(const char* p, std::size_t n) {
    std::uint64_t v = 0;
    std::memcpy(&v, p, n);
    return v;
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

// Eight bytes a step: names are short and this runs for every name read.
// Every byte counts, so names that differ anywhere spread apart.
std::uint64_t HashOf(std::string_view s) {
    const char* p = s.data();
    std::size_t n = s.size();
    std::uint64_t h = 0xCBF29CE484222325ull ^ n;
    for (; n > 8; p += 8, n -= 8) {
        h = Mix(h, Load(p, 8));
    }
    h = Mix(h, Load(p, n));
    return h ^ (h >> 32);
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
    return Lookup(space, ns, local);
}

const QName& XmlNameCache::ResolveKept(std::string_view ns, std::string_view local) {
    for (const Recent& r : recent_) {
        if (r.space != nullptr && r.data == ns.data() && r.size == ns.size()) {
            return Lookup(r.space, ns, local);
        }
    }
    Space* space = &SpaceFor(ns);
    recent_[nextRecent_++ % recent_.size()] = Recent{ns.data(), ns.size(), space};
    return Lookup(space, ns, local);
}

void XmlNameCache::ScopesChanged() {
    recent_ = {};
}

const QName& XmlNameCache::Lookup(Space* space, std::string_view ns, std::string_view local) {
    const std::uint64_t h = HashOf(local);
    std::size_t mask = space->slots.size() - 1;
    std::size_t i = h & mask;
    for (; space->slots[i].used; i = (i + 1) & mask) {
        const Entry& e = space->slots[i];
        if (e.hash == h && e.local.size() == local.size() &&
            std::memcmp(e.local.data(), local.data(), local.size()) == 0) {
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
    recent_ = {};
    spaces_.clear();
    names_ = 0;
}

}  // namespace mavrel
