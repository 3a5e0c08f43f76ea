#pragma once

#include "devserver/HttpFileService.h"

#include <cstdint>
#include <string>

namespace mavrel {

// The content bundles of the test server's character catalogue (the
// fixture "battle/catalogue.xml", read when the service is made), served
// over HTTP under "/bundles/": the address to put into the catalogue's
// reply is Url() once the service has started.
class BundleService {
public:
    static constexpr std::string_view kFolder = "/bundles";

    BundleService();

    std::uint16_t Start(std::uint16_t port = 0) { return http_.Start(port); }
    void Stop() { http_.Stop(); }
    // "http://127.0.0.1:<port>/bundles"
    std::string Url() const { return http_.Url(kFolder); }
    const HttpFileService& Http() const { return http_; }

private:
    HttpFileService http_;
};

}  // namespace mavrel
