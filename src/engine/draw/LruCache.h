#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace mavrel::engine {

// A map that keeps at most `capacity` entries, dropping the one used least
// recently to make room. For what the painter uploaded to the renderer:
// text and images come and go with the screens, and the old ones must not
// pile up.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // The entry for `key`, now the most recently used, or nullptr.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end())
            return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->second;
    }

    Value& Insert(Key key, Value value) {
        if (auto it = index_.find(key); it != index_.end()) {
            items_.erase(it->second);
            index_.erase(it);
        }
        items_.emplace_front(std::move(key), std::move(value));
        index_.emplace(items_.front().first, items_.begin());
        while (items_.size() > capacity_) {
            index_.erase(items_.back().first);
            items_.pop_back();
        }
        return items_.front().second;
    }

    std::size_t Size() const { return items_.size(); }
    std::size_t Capacity() const { return capacity_; }
    void Clear() {
        index_.clear();
        items_.clear();
    }

private:
    using Items = std::list<std::pair<Key, Value>>;
    std::size_t capacity_;
    Items items_;
    std::unordered_map<Key, typename Items::iterator, Hash> index_;
};

}  // namespace mavrel::engine
