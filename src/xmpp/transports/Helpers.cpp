#include "xmpp/transports/Helpers.h"

#include "xmpp/threads/Time.h"

#include <atomic>
#include <mutex>

namespace mavrel {

namespace {
std::mutex g_lock;
std::uint64_t g_seed = 1;
bool s_initrandom = false;

int Draw() {
    g_seed = g_seed * 214013 + 2531011;
    return static_cast<int>((g_seed >> 16) & 0x7FFF);
}

void SeedOnce() {
    if (!s_initrandom) {
        g_seed = Time::CurrentTime();
        s_initrandom = true;
    }
}
}  // namespace

int Helpers::GetRandom() {
    std::lock_guard lock(g_lock);
    return Draw();
}

std::uint64_t Helpers::GetRandomSeed() {
    std::lock_guard lock(g_lock);
    return g_seed;
}

void Helpers::SetRandomSeed(std::uint64_t seed) {
    std::lock_guard lock(g_lock);
    g_seed = seed;
    s_initrandom = true;
}

void Helpers::InitRandom(const char* client_unique, std::uint32_t len) {
    std::uint32_t h = 0;
    for (std::uint32_t i = 0; client_unique && i < len; ++i)
        h = h * 5 + static_cast<unsigned char>(client_unique[i]);
    SetRandomSeed(h ^ Time::CurrentTime());
}

std::uint32_t Helpers::CreateRandomId() {
    std::lock_guard lock(g_lock);
    std::uint32_t id = 0;
    for (int i = 0; i < 4; ++i)
        id |= static_cast<std::uint32_t>(Draw() & 0xFF) << (8 * i);
    return id;
}

std::uint32_t Helpers::CreateRandomNonZeroId() {
    std::uint32_t id;
    do {
        id = CreateRandomId();
    } while (id == 0);
    return id;
}

std::string Helpers::CreateRandomString(int len) {
    std::lock_guard lock(g_lock);
    SeedOnce();
    std::string out;
    for (int i = 0; i < len; ++i)
        out += BASE64[Draw() & 63];
    return out;
}

std::vector<std::uint8_t> Helpers::CreateRandomBytes(int len) {
    std::lock_guard lock(g_lock);
    SeedOnce();
    std::vector<std::uint8_t> out(static_cast<std::size_t>(len > 0 ? len : 0));
    for (std::size_t i = 0; i + 4 <= out.size(); i += 4) {
        Draw();
        const auto v = static_cast<std::uint32_t>(Draw());
        for (int b = 0; b < 4; ++b)
            out[i + static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(v >> (8 * b));
    }
    return out;
}

bool Helpers::IsBase64Char(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
           ch == '+' || ch == '/';
}

bool Helpers::IsBase64Encoded(const std::string& text) {
    for (char ch : text)
        if (!IsBase64Char(ch))
            return false;
    return true;
}

}  // namespace mavrel
