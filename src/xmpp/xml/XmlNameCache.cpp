#include "xmpp/xml/XmlNameCache.h"

#include <algorithm>
#include <cstring>

namespace mavrel {

namespace {

template <class T>
T LoadAs(const char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);  // a fixed size: one load, no call
    return v;
}

// The n bytes at p (n from 0 to 8) as one word; bytes may be read twice.
std::uint64_t Tail(const char* p, std::size_t n) {
    if (n >= 4) {
        return (std::uint64_t{LoadAs<std::uint32_t>(p)} << 32) | LoadAs<std::uint32_t>(p + n - 4);
    }
    if (n == 0) {
        return 0;
    }
    const auto b = [p](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
    return b(0) | (b(n / 2) << 8) | (b(n - 1) << 16);
}

std::uint64_t Mix(std::uint64_t h, std::uint64_t w) {
    h = (h ^ w) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

}  // namespace

// Eight bytes a step: names are short and this runs for every name read.
// Every byte counts, so names that differ anywhere spread apart. A name of up
// to 8 bytes is one word, kept for the comparison.
XmlNameCache::Key XmlNameCache::KeyOf(std::string_view s) {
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

namespace {

bool SameBytes(const std::string& a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    const char* p = a.data();
    const char* q = b.data();
    std::size_t n = a.size();
    if (n <= 8) {
        return Tail(p, n) == Tail(q, n);  // Tail reads every byte of up to 8
    }
    for (; n > 8; p += 8, q += 8, n -= 8) {
        if (LoadAs<std::uint64_t>(p) != LoadAs<std::uint64_t>(q)) {
            return false;
        }
    }
    return LoadAs<std::uint64_t>(p + n - 8) == LoadAs<std::uint64_t>(q + n - 8);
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

const XmlNameCache::Entry* XmlNameCache::FindEntry(const Space& space, Key key,
                                                   std::string_view local) {
    const std::size_t mask = space.slots.size() - 1;
    const bool oneWord = local.size() <= 8;
    for (std::size_t i = key.hash & mask; space.slots[i].used; i = (i + 1) & mask) {
        const Entry& e = space.slots[i];
        if (e.hash == key.hash && e.local.size() == local.size() &&
            (oneWord ? e.word == key.word : SameBytes(e.local, local))) {
            return &e;
        }
    }
    return nullptr;
}

const QName* XmlNameCache::Find(const Scope& scope, std::string_view local) const {
    if (scope.generation != generation_) {
        return nullptr;
    }
    const Entry* e = FindEntry(*scope.space, KeyOf(local), local);
    return e != nullptr ? &*e->name : nullptr;
}

const QName& XmlNameCache::ResolveIn(Scope& scope, std::string_view ns, std::string_view local) {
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
    std::size_t mask = space->slots.size() - 1;
    std::size_t i = h & mask;
    for (; space->slots[i].used; i = (i + 1) & mask) {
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
    e.word = key.word;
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
    ++generation_;
    recent_ = {};
    spaces_.clear();
    names_ = 0;
}

}  // namespace mavrel
