#pragma once

#include <string>

namespace mavrel {

// What a registration would ask the player to solve; never needed here.
class CaptchaChallenge {
public:
    CaptchaChallenge() = default;
    CaptchaChallenge(std::string token, std::string imageUrl)
        : captcha_needed_(true),
          captcha_token_(std::move(token)),
          captcha_image_url_(std::move(imageUrl)) {}

    bool captcha_needed() const { return captcha_needed_; }
    const std::string& captcha_token() const { return captcha_token_; }
    const std::string& captcha_image_url() const { return captcha_image_url_; }

private:
    bool captcha_needed_ = false;
    std::string captcha_token_;
    std::string captcha_image_url_;
};

}  // namespace mavrel
