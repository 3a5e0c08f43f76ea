#include "xmpp/xml/XmlNodeString.h"

#include "xmpp/SecureWipe.h"
#include "xmpp/xml/XmlNodeArena.h"

#include <algorithm>
#include <cstring>

namespace mavrel {

XmlNodeString::~XmlNodeString() {
    if (Outside()) {
        XmlNodeArena::Free(outside_);
    }
}

void XmlNodeString::Regrow(std::size_t need, std::size_t keep, std::string_view tail) {
    // The arena hands out 16-byte steps: the whole step is usable.
    const std::size_t bytes = (need + 1 + 15) & ~std::size_t{15};
    auto* fresh = static_cast<char*>(XmlNodeArena::Allocate(bytes));
    char* old = Data();
    std::memcpy(fresh, old, keep);
    // The tail may lie in the old characters, which stay until here.
    std::memcpy(fresh + keep, tail.data(), tail.size());
    if (Outside()) {
        XmlNodeArena::Free(old);
    }
    outside_ = fresh;
    capacity_ = bytes - 1;
    size_ = keep + tail.size();
    fresh[size_] = '\0';
}

void XmlNodeString::Assign(std::string_view text) {
    if (text.size() > capacity_) {
        Regrow(text.size(), 0, text);
        return;
    }
    char* at = Data();
    std::memmove(at, text.data(), text.size());
    size_ = text.size();
    at[size_] = '\0';
}

void XmlNodeString::Wipe() noexcept {
    SecureWipe(Data(), capacity_);
    size_ = 0;
    Data()[0] = '\0';
}

void XmlNodeString::Append(std::string_view text) {
    const std::size_t need = size_ + text.size();
    if (need > capacity_) {
        // Doubling, so text read in many pieces costs a linear copy.
        Regrow(std::max(need, 2 * capacity_), size_, text);
        return;
    }
    char* at = Data();
    // The source is either outside these characters or among the first
    // size_ of them, so it never overlaps where it goes.
    std::memcpy(at + size_, text.data(), text.size());
    size_ = need;
    at[size_] = '\0';
}

}  // namespace mavrel
