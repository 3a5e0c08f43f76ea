#pragma once

#include "devserver/HttpFileService.h"

#include <cstdint>
#include <string>

namespace mavrel {

// The content bundles of the test server's character catalogue (the
// fixture "battle/catalogue.xml", read when the service is made), served
// over HTTP under "/bundles/": the address to put into the catalogue's
// reply is Url() once the service has started. Beside them, under
// "/pictures/", the server's pictures (players' avatars, banners, buttons):
// small PNGs, each named in kPictureNames.
class BundleService {
public:
    static constexpr std::string_view kFolder = "/bundles";
    static constexpr std::string_view kPictures = "/pictures";
    static constexpr std::string_view kPictureNames[] = {
        "avatar.png", "bot.png", "btn.png", "banner.png", "gm41.png", "og.png", "ann.png"};

    BundleService();

    std::uint16_t Start(std::uint16_t port = 0) { return http_.Start(port); }
    void Stop() { http_.Stop(); }
    // "http://127.0.0.1:<port>/bundles"
    std::string Url() const { return http_.Url(kFolder); }
    // "http://127.0.0.1:<port>/pictures"; a picture's address is this, a
    // slash and its name.
    std::string PicturesUrl() const { return http_.Url(kPictures); }
    const HttpFileService& Http() const { return http_; }

private:
    HttpFileService http_;
};

}  // namespace mavrel
