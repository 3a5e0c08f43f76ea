#pragma once

#include <string>
#include <vector>

namespace mavrel {

// Opens an address outside the game: the system hands it to the browser or
// to the app registered for it. The desktop one is used unless another is
// installed; tests install a fake. Main thread.
class OutsideBrowser {
public:
    virtual ~OutsideBrowser() = default;

    virtual void OpenURL(const std::string& url) = 0;

    static OutsideBrowser& getInstance();
    // Install(nullptr) restores the desktop one; the installed object must
    // outlive its installation.
    static void Install(OutsideBrowser* browser);
};

// Hands the address to the system's browser where one is set up
// (SystemBrowser) and logs plainly where none is; it keeps the addresses it
// was asked to open, in order.
class DesktopOutsideBrowser final : public OutsideBrowser {
public:
    void OpenURL(const std::string& url) override;

    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace mavrel
