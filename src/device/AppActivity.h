#pragma once

#include <string>

namespace mavrel {

// What the app's own activity offers the deep links: the address the app
// was launched or resumed with ("geturl"), forgetting it ("removeurl"), and
// the WhatsApp share ("shareOnWatsApp", answering "error" when it cannot).
// The desktop one is used unless another is installed; tests install a fake.
// Main thread.
class AppActivity {
public:
    virtual ~AppActivity() = default;

    virtual std::string geturl() = 0;
    virtual void removeurl() = 0;
    virtual std::string shareOnWatsApp(const std::string& message, const std::string& url) = 0;

    static AppActivity& getInstance();
    // Install(nullptr) restores the desktop one; the installed object must
    // outlive its installation.
    static void Install(AppActivity* activity);
};

// The desktop activity: the launch address is the one the program was
// started with (SetLaunchUrl), if any; there is no WhatsApp to share to.
class DesktopAppActivity final : public AppActivity {
public:
    std::string geturl() override { return url_; }
    void removeurl() override { url_.clear(); }
    std::string shareOnWatsApp(const std::string&, const std::string&) override { return "error"; }

    void SetLaunchUrl(std::string url) { url_ = std::move(url); }

private:
    std::string url_;
};

}  // namespace mavrel
