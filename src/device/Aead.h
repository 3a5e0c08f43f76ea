#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mavrel {

// Authenticated encryption of small secrets at rest: AES-256-GCM. A sealed
// message is version (1 byte) | nonce (12) | ciphertext | tag (16); the
// version byte is authenticated too. Every seal draws a fresh random nonce.
class Aead {
public:
    using Key = std::array<std::uint8_t, 32>;

    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::size_t kNonceSize = 12;
    static constexpr std::size_t kTagSize = 16;
    static constexpr std::size_t kOverhead = 1 + kNonceSize + kTagSize;

    // Throws std::runtime_error only when the crypto library itself fails.
    static std::string Seal(const Key& key, std::string_view plaintext);
    // nullopt for a short or tampered message, an unknown version or the
    // wrong key; never throws for bad input.
    static std::optional<std::string> Open(const Key& key, std::string_view sealed);
};

}  // namespace mavrel
