#pragma once

#include <string>
#include <string_view>

namespace mavrel {

// The desktop test store's stand-in for a store's signature of purchase data.
// A real store signs with its own private key and the game server checks the
// signature with the app's public key; the desktop store holds no private
// key, so it marks its purchases with an HMAC-SHA256 of the purchase data
// keyed by the store key of the program's settings, and our test server,
// given the same key, checks it. It proves nothing to anyone who knows that
// key: it is only good for testing the purchase road on a desktop.
class DesktopStoreSignature {
public:
    // Every stand-in signature begins with this, so that none is taken for
    // a real store's.
    static constexpr std::string_view kPrefix = "desktop-test-hmac-sha256:";

    // kPrefix and 64 lower-case hex digits; empty for an empty key.
    static std::string Sign(std::string_view storeKey, std::string_view purchaseData);
    // True when the signature is the stand-in of that data under that key
    // (compared in constant time); false for an empty key.
    static bool Matches(std::string_view storeKey, std::string_view purchaseData,
                        std::string_view signature);
};

}  // namespace mavrel
