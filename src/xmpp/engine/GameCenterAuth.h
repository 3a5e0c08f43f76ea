#pragma once

#include <string>

namespace mavrel {

// The Game Center identity proof sent instead of a credential for the "ios"
// account kind. Every holder keeps its own copy.
struct gameCenterAuth {
    gameCenterAuth() = default;
    gameCenterAuth(std::string publicUrl, std::string timeStamp, std::string signature,
                   std::string salt, std::string playerId, std::string bundleId)
        : publicUrl_(std::move(publicUrl)),
          timeStamp_(std::move(timeStamp)),
          signature_(std::move(signature)),
          salt_(std::move(salt)),
          PlayerIdGC_(std::move(playerId)),
          bundleId_(std::move(bundleId)) {}

    std::string publicUrl_;
    std::string timeStamp_;
    std::string signature_;
    std::string salt_;
    std::string PlayerIdGC_;
    std::string bundleId_;
};

}  // namespace mavrel
