#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mavrel {

// The transports' small random source (a linear congruential generator: not
// for secrets) and Base64 character tests.
class Helpers {
public:
    static constexpr const char* BASE64 =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    // A 15-bit draw.
    static int GetRandom();
    static std::uint64_t GetRandomSeed();
    static void SetRandomSeed(std::uint64_t seed);
    static void InitRandom(const char* client_unique, std::uint32_t len);
    static std::uint32_t CreateRandomId();
    static std::uint32_t CreateRandomNonZeroId();
    static std::string CreateRandomString(int len);
    static std::vector<std::uint8_t> CreateRandomBytes(int len);
    static bool IsBase64Char(char ch);
    static bool IsBase64Encoded(const std::string& text);
    static std::uint32_t max(std::uint32_t a, std::uint32_t b) { return a > b ? a : b; }
    static std::uint32_t min(std::uint32_t a, std::uint32_t b) { return a < b ? a : b; }
};

}  // namespace mavrel
