#include "xmpp/xml/XmlNodeString.h"

#include "xmpp/SecureWipe.h"
#include "xmpp/xml/XmlNodeArena.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace mavrel {

namespace {

// Copies up to kInline + 1 bytes that do not overlap with fixed-size moves,
// which the compiler turns into a few loads and stores: node strings are
// mostly short, and a call of memcpy for each cost more than the copy.
void CopyShort(char* to, const char* from, std::size_t n) {
    if (n >= 16) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

}  // namespace

[[gnu::hot]] XmlNodeString::XmlNodeString(std::string_view text) {
    if (text.size() > kInline) {
        Regrow(text.size(), 0, text);
        return;
    }
    CopyShort(small_, text.data(), text.size());
    size_ = static_cast<std::uint32_t>(text.size());
    small_[size_] = '\0';
}

[[gnu::hot]] XmlNodeString::~XmlNodeString() {
    if (Outside()) {
        XmlNodeArena::Free(outside_);
    }
}

[[gnu::hot]] void XmlNodeString::Regrow(std::size_t need, std::size_t keep, std::string_view tail) {
    if (need > kMaxSize) {
        throw std::length_error("text too long for one node");
    }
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
    capacity_ = static_cast<std::uint32_t>(bytes - 1);
    size_ = static_cast<std::uint32_t>(keep + tail.size());
    fresh[size_] = '\0';
}

void XmlNodeString::Assign(std::string_view text) {
    if (text.size() > capacity_) {
        Regrow(text.size(), 0, text);
        return;
    }
    char* at = Data();
    std::memmove(at, text.data(), text.size());
    size_ = static_cast<std::uint32_t>(text.size());
    at[size_] = '\0';
}

void XmlNodeString::Wipe() noexcept {
    SecureWipe(Data(), capacity_);
    size_ = 0;
    Data()[0] = '\0';
}

[[gnu::hot]] void XmlNodeString::Append(std::string_view text) {
    const std::size_t need = size_ + text.size();
    if (need > capacity_) {
        // Doubling, so text read in many pieces costs a linear copy.
        Regrow(std::max(need, std::min(2 * std::size_t{capacity_}, kMaxSize)), size_, text);
        return;
    }
    char* at = Data();
    // The source is either outside these characters or among the first
    // size_ of them, so it never overlaps where it goes.
    std::memcpy(at + size_, text.data(), text.size());
    size_ = static_cast<std::uint32_t>(need);
    at[size_] = '\0';
}

}  // namespace mavrel
