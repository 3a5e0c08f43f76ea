/*
 * Turns the raw bytes of both directions into indented lines for a sink and masks text it takes
 * for a credential. Input and Output lock and hand their bytes to Append, which gathers them per
 * direction; DebugPrint then cuts off complete tags and texts, while an unfinished tail waits for
 * the next block or is flushed by SpillHeld. The sink runs with lock_ held, so it must not call
 * back into a method here that locks.
 */
#include "session/DebugLog.h"

#include <algorithm>
#include <array>

namespace mavrel {

std::mutex DebugLog::lock_;
DebugLog::Direction DebugLog::input_;
DebugLog::Direction DebugLog::output_;
bool DebugLog::censor_password_ = false;
bool DebugLog::inside_login_ = false;
DebugLog::Sink DebugLog::sink_;
std::atomic<bool> DebugLog::active_{false};

namespace {

// The local name of a tag: after "<" or "</", up to a blank, "/" or ">", with
// any prefix dropped.
std::string_view LocalName(std::string_view tag) {
    // Index 0 is the "<". For "</stream:auth>" the name starts at 2, ends before ">" and loses its
    // prefix, giving "auth". The result is a view into the caller's tag.
    std::size_t at = 1;
    if (at < tag.size() && tag[at] == '/')
        ++at;
    std::size_t end = at;
    while (end < tag.size() && static_cast<unsigned char>(tag[end]) > 32 && tag[end] != '/' &&
           tag[end] != '>') {
        ++end;
    }
    std::string_view name = tag.substr(at, end - at);
    if (auto colon = name.rfind(':'); colon != std::string_view::npos)
        name.remove_prefix(colon + 1);
    return name;
}

// Elements whose text is a credential or token.
bool IsSecretElement(std::string_view name) {
    // "salt" is part of the Game Center identity proof an account link sends.
    static constexpr std::array<std::string_view, 5> kNames = {"auth", "auth2", "token",
                                                               "signature", "salt"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

}  // namespace

void DebugLog::Input(const std::uint8_t* data, int len) {
    if (!Active() || data == nullptr || len <= 0)
        return;
    std::lock_guard guard(lock_);
    // Tested again under the lock, because SetSink may have removed the sink since the check
    // above.
    if (sink_)
        Append(input_, data, static_cast<std::size_t>(len), false);
}

void DebugLog::Output(const std::uint8_t* data, int len) {
    if (!Active() || data == nullptr || len <= 0)
        return;
    std::lock_guard guard(lock_);
    if (sink_)
        Append(output_, data, static_cast<std::size_t>(len), true);
}

// An empty sink turns logging off. Both buffers start anew, so a half-gathered tag from the old
// sink's time never reaches the new one.
void DebugLog::SetSink(Sink sink) {
    std::lock_guard guard(lock_);
    sink_ = std::move(sink);
    active_ = static_cast<bool>(sink_);
    input_ = Direction{};
    output_ = Direction{};
    censor_password_ = false;
    inside_login_ = false;
}

// Drops gathered bytes and masking state but keeps the sink, unlike SetSink.
void DebugLog::Reset() {
    std::lock_guard guard(lock_);
    input_ = Direction{};
    output_ = Direction{};
    censor_password_ = false;
    inside_login_ = false;
}

std::size_t DebugLog::HeldBytes(bool output) {
    std::lock_guard guard(lock_);
    return output ? output_.len : input_.len;
}

std::size_t DebugLog::BufferSize(bool output) {
    std::lock_guard guard(lock_);
    return output ? output_.buf.size() : input_.buf.size();
}

bool DebugLog::IsAuthTag(std::string_view tag) {
    // The sixth character must be a blank or control character, so "<auth2 ..." does not match;
    // the size test comes first because tag[5] is read.
    return tag.size() >= 6 && tag.substr(0, 5) == "<auth" &&
           static_cast<unsigned char>(tag[5]) <= 32 &&
           tag.find("mechanism") != std::string_view::npos;
}

void DebugLog::Append(Direction& d, const std::uint8_t* data, std::size_t len, bool output) {
    if (!d.synced) {
        // What came before the sink may have been the inside of a secret.
        const auto* first = std::find(data, data + len, static_cast<std::uint8_t>('<'));
        len -= static_cast<std::size_t>(first - data);
        data = first;
        if (len == 0)
            return;
        d.synced = true;
    }
    // In slices, so a large block never needs more room than one slice
    // beyond what may be held.
    while (len > 0) {
        const std::size_t n = std::min<std::size_t>(len, MAX_STANZA_SIZE);
        const std::size_t need = d.len + n;
        if (d.buf.empty()) {
            d.buf.resize(MAX_STANZA_SIZE);
        }
        if (d.buf.size() < need) {
            // Doubles until the need fits: 5000 bytes give 8192. Only the d.len held bytes are
            // copied over.
            std::size_t size = 4096;
            while (size < need)
                size *= 2;
            std::string grown(size, '\0');
            std::copy_n(d.buf.begin(), d.len, grown.begin());
            d.buf = std::move(grown);
        }
        std::copy_n(reinterpret_cast<const char*>(data), n, d.buf.begin() + d.len);
        d.len = need;
        DebugPrint(d, output);
        // Checked after DebugPrint, so only an unfinished tag or text counts towards the limit.
        if (d.len > kMaxHeld)
            SpillHeld(d, output);
        data += n;
        len -= n;
    }
}

// Empties a tail that outgrew kMaxHeld, which bounds the memory one endless tag or text can take.
// Needs at least one held byte, since front() is read.
void DebugLog::SpillHeld(Direction& d, bool output) {
    const std::string_view held(d.buf.data(), d.len);
    int nest = 3;
    if (held.front() == '<') {
        Emit(nest, held, output);
        // The rest of this tag is unknown: its element may hold a secret.
        censor_password_ = true;
    } else if (censor_password_ || inside_login_) {
        // The flag stays: the rest of this text is masked too.
        Emit(nest, kRemoved, output);
    } else {
        Emit(nest, held, output);
    }
    d.len = 0;
}

void DebugLog::Emit(int nest, std::string_view text, bool output) {
    if (!sink_)
        return;
    // Two end tags at the start of a block bring nest from 3 to -1; without the clamp the negative
    // count would become a huge size.
    std::string line(static_cast<std::size_t>(std::max(nest - 1, 0)), ' ');
    line.append(text);
    sink_(line, output);
}

void DebugLog::DebugPrint(Direction& d, bool output) {
    if (d.len == 0)
        return;
    const std::string_view held(d.buf.data(), d.len);
    std::size_t start = 0;
    // Depth restarts with each call: "<a>hi</a>" in one block prints with 2, 4 and 2 spaces.
    int nest = 3;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (held[i] == '>') {
            const std::string_view tag = held.substr(start, i - start + 1);
            bool opens = true;
            const bool endTag = start + 1 < held.size() && held[start + 1] == '/';
            // Tested before endTag, so a self-closing tag leaves the depth alone.
            if (i > 0 && held[i - 1] == '/') {
                opens = false;
            } else if (endTag) {
                opens = false;
                nest -= 2;
            }
            Emit(nest, tag, output);
            if (opens)
                nest += 2;
            const std::string_view name = LocalName(tag);
            if (IsAuthTag(tag) || (opens && IsSecretElement(name)))
                censor_password_ = true;
            if (name == "zolviauth")
                inside_login_ = opens;
            start = i + 1;
        } else if (held[i] == '<' && start < i) {
            // The first text after a secret tag uses up censor_password_, while inside_login_
            // masks each text until the login element closes.
            if (censor_password_ || inside_login_) {
                Emit(nest, kRemoved, output);
                censor_password_ = false;
            } else {
                Emit(nest, held.substr(start, i - start), output);
            }
            start = i;
        }
    }
    // Moves the unfinished tail to the front, where the next block is appended and the scan starts
    // over from its first byte.
    const std::size_t rest = d.len - start;
    std::copy(d.buf.begin() + static_cast<std::ptrdiff_t>(start),
              d.buf.begin() + static_cast<std::ptrdiff_t>(d.len), d.buf.begin());
    d.len = rest;
}

}  // namespace mavrel
