/*
 * Looks a sample text up by name, letting a test's override win over the stored one. Both override
 * functions and the lookup share one map behind one mutex, and the guard object decides how long
 * an entry stays in it.
 */
#include "devserver/DevServerFixture.h"

#include <mutex>
#include <stdexcept>

namespace mavrel {

namespace {

// The server's threads read fixtures while a test sets its overrides.
std::mutex& OverrideLock() {
    static std::mutex lock;
    return lock;
}

std::map<std::string, std::string>& Overrides() {
    static std::map<std::string, std::string> overrides;
    return overrides;
}

}  // namespace

ScopedFixtureOverride::ScopedFixtureOverride(std::string name, std::string text)
    : name_(std::move(name)) {
    std::lock_guard guard(OverrideLock());
    Overrides()[name_] = std::move(text);
}

ScopedFixtureOverride::~ScopedFixtureOverride() {
    std::lock_guard guard(OverrideLock());
    // The entry is erased, not set back to an earlier text, so a name should have one guard at a
    // time.
    Overrides().erase(name_);
}

std::string DevServerFixture(const std::string& name) {
    {
        std::lock_guard guard(OverrideLock());
        // The text is copied out while the lock is held; a reference could dangle once the guard
        // ends.
        if (auto it = Overrides().find(name); it != Overrides().end())
            return it->second;
    }
    const auto& all = DevServerFixtures();
    auto it = all.find(name);
    if (it == all.end())
        throw std::out_of_range("no test server fixture \"" + name + "\"");
    return it->second;
}

std::string FillFixture(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) {
        const std::string mark = "${" + key + "}";
        // Searching resumes behind the inserted value, so a value holding its own mark cannot loop
        // forever.
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace mavrel
