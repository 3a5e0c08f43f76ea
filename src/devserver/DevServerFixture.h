#pragma once

#include <map>
#include <string>

namespace mavrel {

// Every sample file kept under src/devserver/fixtures, by its path there.
const std::map<std::string, std::string>& DevServerFixtures();

// One fixture; throws std::out_of_range naming it when there is none.
const std::string& DevServerFixture(const std::string& name);

// The text with every "${key}" replaced by its value; unknown keys stay.
std::string FillFixture(std::string text, const std::map<std::string, std::string>& values);

}  // namespace mavrel
