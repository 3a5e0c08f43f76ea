#pragma once

#include <map>
#include <string>

namespace mavrel {

// Every sample file kept under src/devserver/fixtures, by its path there.
const std::map<std::string, std::string>& DevServerFixtures();

// One fixture; throws std::out_of_range naming it when there is none.
std::string DevServerFixture(const std::string& name);

// A test's own text for one fixture while the guard lives; every family
// that reads the fixture gets it.
class ScopedFixtureOverride {
public:
    ScopedFixtureOverride(std::string name, std::string text);
    ~ScopedFixtureOverride();
    ScopedFixtureOverride(const ScopedFixtureOverride&) = delete;
    ScopedFixtureOverride& operator=(const ScopedFixtureOverride&) = delete;

private:
    std::string name_;
};

// The text with every "${key}" replaced by its value; unknown keys stay.
std::string FillFixture(std::string text, const std::map<std::string, std::string>& values);

}  // namespace mavrel
