#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace mavrel {

// Cuts the raw traffic of the connection into one line per tag and one per
// text between tags, indented by nesting depth. Texts that carry a secret
// (the login element and its credential, push tokens, purchase tokens and
// signatures) come out as "## TEXT REMOVED ##". The lines have no destination
// unless a sink is set.
class DebugLog {
public:
    static constexpr int MAX_STANZA_SIZE = 16384;
    static constexpr const char* kRemoved = "## TEXT REMOVED ##";

    using Sink = std::function<void(const std::string& line, bool output)>;

    static void Input(const std::uint8_t* data, int len);
    static void Output(const std::uint8_t* data, int len);
    static void Input(std::string_view data) { Input(Bytes(data), static_cast<int>(data.size())); }
    static void Output(std::string_view data) {
        Output(Bytes(data), static_cast<int>(data.size()));
    }

    static bool IsAuthTag(std::string_view tag);

    static void SetSink(Sink sink);
    // Drops what both directions hold and the masking state.
    static void Reset();
    static std::size_t HeldBytes(bool output);
    static std::size_t BufferSize(bool output);

private:
    struct Direction {
        std::string buf = std::string(MAX_STANZA_SIZE, '\0');
        std::size_t len = 0;
    };

    static const std::uint8_t* Bytes(std::string_view s) {
        return reinterpret_cast<const std::uint8_t*>(s.data());
    }
    static void Append(Direction& d, const std::uint8_t* data, int len, bool output);
    static void DebugPrint(Direction& d, bool output);
    static void Emit(int nest, std::string_view text, bool output);

    static std::mutex lock_;
    static Direction input_;
    static Direction output_;
    static bool censor_password_;
    static bool inside_login_;
    static Sink sink_;
};

}  // namespace mavrel
