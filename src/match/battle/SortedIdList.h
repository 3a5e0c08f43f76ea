#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace mavrel {

// Entries by ascending numeric card id, one per id, walked every tick by the
// state log: a flat sorted vector, cheaper to walk than a tree.
template <class T>
class SortedIdList {
public:
    using Entry = std::pair<std::int64_t, T*>;

    // Puts `item` under `id`, replacing what was there.
    void Set(std::int64_t id, T* item) {
        auto it = lower(id);
        if (it != entries_.end() && it->first == id) {
            it->second = item;
        } else {
            entries_.insert(it, Entry{id, item});
        }
    }
    T* Find(std::int64_t id) const {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, std::int64_t v) { return e.first < v; });
        return it != entries_.end() && it->first == id ? it->second : nullptr;
    }
    // Removes the entry of `id` when it holds `item`.
    void Remove(std::int64_t id, const T* item) {
        auto it = lower(id);
        if (it != entries_.end() && it->first == id && it->second == item) {
            entries_.erase(it);
        }
    }
    // Calls `visit(item)` in id order; entries for which it returns true leave.
    template <class F>
    void VisitAndRemoveIf(F&& visit) {
        // A plain loop rather than remove_if: the visit is the hot part of
        // every tick's log and must be inlined into it.
        auto kept = entries_.begin();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (!visit(*it->second)) {
                *kept++ = *it;
            }
        }
        entries_.erase(kept, entries_.end());
    }
    std::size_t size() const { return entries_.size(); }

private:
    typename std::vector<Entry>::iterator lower(std::int64_t id) {
        return std::lower_bound(entries_.begin(), entries_.end(), id,
                                [](const Entry& e, std::int64_t v) { return e.first < v; });
    }
    std::vector<Entry> entries_;
};

}  // namespace mavrel
