#pragma once

#include <atomic>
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
// unless a sink is set, and without one nothing is kept or cut at all. With
// one, a direction holds at most kMaxHeld bytes of an unfinished tag or text:
// a longer one is written out in pieces, masked as its element asks.
class DebugLog {
public:
    static constexpr int MAX_STANZA_SIZE = 16384;
    static constexpr std::size_t kMaxHeld = 65536;
    static constexpr const char* kRemoved = "## TEXT REMOVED ##";

    using Sink = std::function<void(const std::string& line, bool output)>;

    static void Input(const std::uint8_t* data, int len);
    static void Output(const std::uint8_t* data, int len);
    static void Input(std::string_view data) { Input(Bytes(data), static_cast<int>(data.size())); }
    static void Output(std::string_view data) {
        Output(Bytes(data), static_cast<int>(data.size()));
    }

    static bool IsAuthTag(std::string_view tag);

    // A new sink starts afresh: what came before it is dropped, and each
    // direction starts at its next tag.
    static void SetSink(Sink sink);
    // True while a sink is set: the client raises its trace events only then.
    static bool Active() { return active_.load(std::memory_order_relaxed); }
    // Drops what both directions hold and the masking state.
    static void Reset();
    static std::size_t HeldBytes(bool output);
    static std::size_t BufferSize(bool output);

private:
    struct Direction {
        std::string buf;
        std::size_t len = 0;
        // Bytes before the first tag after a (new) sink are dropped.
        bool synced = false;
    };

    static const std::uint8_t* Bytes(std::string_view s) {
        return reinterpret_cast<const std::uint8_t*>(s.data());
    }
    static void Append(Direction& d, const std::uint8_t* data, std::size_t len, bool output);
    static void DebugPrint(Direction& d, bool output);
    // Writes out an unfinished tag or text that outgrew kMaxHeld.
    static void SpillHeld(Direction& d, bool output);
    static void Emit(int nest, std::string_view text, bool output);

    static std::mutex lock_;
    static Direction input_;
    static Direction output_;
    static bool censor_password_;
    static bool inside_login_;
    static Sink sink_;
    static std::atomic<bool> active_;
};

}  // namespace mavrel
