/*
 * Keeps string pairs in the order they were added and finds them again by index or by a linear
 * search on the key.
 */
#pragma once

#include <string>
#include <vector>

namespace mavrel {

struct ZolviPairStrt {
    ZolviPairStrt(std::string key, std::string val)
        : m_Key(std::move(key)), m_Val(std::move(val)) {}
    std::string m_Key;
    std::string m_Val;
};

// An ordered list of string pairs; a repeated key adds a second pair and
// lookups find the first.
class ZolviMap {
public:
    int size() const { return static_cast<int>(m_settings.size()); }
    // A bad index throws std::out_of_range from at(); a negative i becomes a huge size_t and
    // throws as well.
    const std::string& GetKey(int i) const {
        return m_settings.at(static_cast<std::size_t>(i)).m_Key;
    }
    const std::string& GetVal(int i) const {
        return m_settings.at(static_cast<std::size_t>(i)).m_Val;
    }
    void GetAt(int i, std::string& key, std::string& val) const {
        key = GetKey(i);
        val = GetVal(i);
    }
    // Test the result for -1 before passing it to GetKey or GetVal, which would throw on it.
    int find(const std::string& key) const {
        for (std::size_t i = 0; i < m_settings.size(); ++i) {
            if (m_settings[i].m_Key == key)
                return static_cast<int>(i);
        }
        return -1;
    }
    void push_back(std::string key, std::string val) {
        m_settings.emplace_back(std::move(key), std::move(val));
    }

    std::vector<ZolviPairStrt> m_settings;
};

}  // namespace mavrel
