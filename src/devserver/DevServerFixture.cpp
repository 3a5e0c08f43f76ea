#include "devserver/DevServerFixture.h"

#include <stdexcept>

namespace mavrel {

const std::string& DevServerFixture(const std::string& name) {
    const auto& all = DevServerFixtures();
    auto it = all.find(name);
    if (it == all.end())
        throw std::out_of_range("no test server fixture \"" + name + "\"");
    return it->second;
}

std::string FillFixture(std::string text, const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) {
        const std::string mark = "${" + key + "}";
        for (std::size_t at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace mavrel
