#pragma once

#include <string>
#include <string_view>

namespace mavrel {

// The name and picture file a guest chose before logging in.
class GuestAvatarData {
public:
    GuestAvatarData(std::string_view name, std::string_view fileName)
        : name_(name), fileName_(fileName) {}

    const std::string& getName() const { return name_; }
    const std::string& getFileName() const { return fileName_; }

private:
    std::string name_;
    std::string fileName_;
};

}  // namespace mavrel
