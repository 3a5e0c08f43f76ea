#pragma once

#include "device/AppActivity.h"

#include <string>
#include <vector>

namespace mavrel {

// A scripted activity: answers `url` until it is removed and `shareAnswer`
// to a share; records the calls. Installs itself while it lives.
class FakeAppActivity final : public AppActivity {
public:
    FakeAppActivity() { AppActivity::Install(this); }
    ~FakeAppActivity() override { AppActivity::Install(nullptr); }

    std::string geturl() override {
        calls.push_back("geturl");
        return url;
    }
    void removeurl() override {
        calls.push_back("removeurl");
        url.clear();
    }
    std::string shareOnWatsApp(const std::string& message, const std::string& link) override {
        calls.push_back("share:" + message + "|" + link);
        return shareAnswer;
    }

    std::string url;
    std::string shareAnswer = "ok";
    std::vector<std::string> calls;
};

}  // namespace mavrel
