#pragma once

#include <any>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace mavrel {

// The values of one queued callback, read by position (1 is the first value
// after the code). A missing value throws std::out_of_range and one of
// another type std::bad_any_cast, before the handler acts on anything.
class CallbackValues {
public:
    explicit CallbackValues(const std::vector<std::any>& inner) : inner_(inner) {}

    template <class T>
    const T& At(std::size_t index) const {
        if (index == 0 || index >= inner_.size())
            throw std::out_of_range("callback value " + std::to_string(index) + " missing");
        return std::any_cast<const T&>(inner_[index]);
    }
    std::size_t Count() const { return inner_.empty() ? 0 : inner_.size() - 1; }

private:
    const std::vector<std::any>& inner_;
};

}  // namespace mavrel
