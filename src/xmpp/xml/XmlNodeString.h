#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mavrel {

// The characters of one node (an attribute's value, a text), kept where the
// node lives: short ones inside the object, longer ones carved from the
// thread's node block while a node-arena scope is open (so a parsed stanza's
// addresses and ids cost no heap allocation), else on the heap. It belongs to
// its node and is never copied or moved; a copied node copies the characters.
// The characters are always followed by a NUL.
class XmlNodeString {
public:
    XmlNodeString() noexcept { small_[0] = '\0'; }
    explicit XmlNodeString(std::string_view text);
    XmlNodeString(const XmlNodeString&) = delete;
    XmlNodeString& operator=(const XmlNodeString&) = delete;
    ~XmlNodeString();

    std::string_view View() const noexcept { return {Data(), size_}; }
    // Either may be handed a view of these same characters.
    void Assign(std::string_view text);
    void Append(std::string_view text);
    // Overwrites every character held (the compiler may not drop it) and
    // empties the string: for texts that carried a credential.
    void Wipe() noexcept;

    // Characters held inside the object: most names' values (ids, short
    // addresses) and body texts of a stanza fit.
    static constexpr std::size_t kInline = 23;
    // Longest text held; longer ones throw std::length_error.
    static constexpr std::size_t kMaxSize = UINT32_MAX - 16;

private:
    bool Outside() const noexcept { return capacity_ > kInline; }
    const char* Data() const noexcept { return Outside() ? outside_ : small_; }
    char* Data() noexcept { return Outside() ? outside_ : small_; }
    // Moves to storage for at least `need` characters, keeping the first
    // `keep` of the present ones.
    void Regrow(std::size_t need, std::size_t keep, std::string_view tail);

    // Four bytes each keep the node's string at 32 bytes with 23 inside.
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInline;
    union {
        char small_[kInline + 1];
        char* outside_;
    };
};

}  // namespace mavrel
