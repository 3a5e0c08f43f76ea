#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace mavrel {

template <class T>
class TEnumrator;

// The stack's ordered set: a list underneath that refuses a second equal
// item. Lookups compare with ==, so a set of pointers holds each object once.
template <class T>
class HashSet {
public:
    using Comparer = std::function<bool(const T&, const T&)>;

    // Appends unless an equal item is present; true when it was added.
    bool Add(const T& item) {
        if (Contains(item))
            return false;
        data.push_back(item);
        return true;
    }
    // Removes the first equal item; false when there was none.
    bool Remove(const T& item) {
        for (auto it = data.begin(); it != data.end(); ++it) {
            if (*it == item) {
                data.erase(it);
                return true;
            }
        }
        return false;
    }
    bool Contains(const T& item) const {
        for (const T& e : data) {
            if (e == item)
                return true;
        }
        return false;
    }
    bool Contains(const T& item, const Comparer& comparer) const {
        for (const T& e : data) {
            if (comparer(e, item))
                return true;
        }
        return false;
    }
    std::size_t Count() const { return data.size(); }
    void Clear() { data.clear(); }
    bool IsReadOnly() const { return isRO; }
    // Copies the items in order into the array from arrayIndex on.
    void CopyTo(std::span<T> array, std::size_t arrayIndex = 0) const {
        if (arrayIndex > array.size() || array.size() - arrayIndex < data.size())
            throw std::out_of_range("HashSet::CopyTo: the array is too short");
        for (std::size_t i = 0; i < data.size(); ++i)
            array[arrayIndex + i] = data[i];
    }
    T& operator[](std::size_t index) { return data.at(index); }
    const T& operator[](std::size_t index) const { return data.at(index); }

    TEnumrator<T> GetEnumerator() { return TEnumrator<T>(this); }
    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

private:
    std::vector<T> data;
    bool isRO = false;
};

// Walks a HashSet by position, reading its count afresh at every step: an
// item removed during the walk moves the later ones one place forward.
template <class T>
class TEnumrator {
public:
    explicit TEnumrator(HashSet<T>* set) : hashSet(set) {}

    bool MoveNext() {
        ++curIndex;
        if (curIndex >= static_cast<long>(hashSet->Count()))
            return false;
        currItem = (*hashSet)[static_cast<std::size_t>(curIndex)];
        return true;
    }
    const T& Current() const { return currItem; }
    void Reset() { curIndex = -1; }
    void Dispose() {}

private:
    HashSet<T>* hashSet;
    long curIndex = -1;
    T currItem{};
};

}  // namespace mavrel
