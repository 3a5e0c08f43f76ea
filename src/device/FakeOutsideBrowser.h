#pragma once

#include "device/OutsideBrowser.h"

#include <string>
#include <vector>

namespace mavrel {

// Records the addresses it was asked to open; installs itself while it
// lives.
class FakeOutsideBrowser final : public OutsideBrowser {
public:
    FakeOutsideBrowser() { OutsideBrowser::Install(this); }
    ~FakeOutsideBrowser() override { OutsideBrowser::Install(nullptr); }

    void OpenURL(const std::string& url) override { opened.push_back(url); }

    std::vector<std::string> opened;
};

}  // namespace mavrel
