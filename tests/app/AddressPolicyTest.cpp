/*
 * Pins how an address is sorted into game link, web page or refused, using a policy with one
 * configured scheme and host and then a policy with none.
 */
#include "app/shell/AddressPolicy.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using Kind = AddressPolicy::Kind;

TEST(AddressPolicyTest, GameLinksByExactSchemeAndHostWebPagesOverHttpOnly) {
    const AddressPolicy policy{"https", "links.mavrel.test"};
    // Scheme and host match without regard to case, and the explicit port 443 still counts as the
    // game's. The host must match as a whole: as the front of a longer name or inside the path it
    // makes a plain web page. User info before the host, a backslash or a line feed gets an
    // address refused even over https.
    const std::pair<const char*, Kind> cases[] = {
        {"https://links.mavrel.test/mavrel?open_shop=gems", Kind::GameLink},
        {"HTTPS://Links.Mavrel.Test:443/mavrel", Kind::GameLink},
        {"http://links.mavrel.test/mavrel", Kind::WebPage},
        {"https://links.mavrel.test.evil.example/mavrel", Kind::WebPage},
        {"https://evil.example/links.mavrel.test/mavrel", Kind::WebPage},
        {"https://[::1]:8080/x", Kind::WebPage},
        {"https://links.mavrel.test@evil.example/", Kind::Refused},
        {"mavrel://links.mavrel.test/mavrel", Kind::Refused},
        {"file:///etc/passwd", Kind::Refused},
        {"javascript:alert(1)", Kind::Refused},
        {"market://details?id=x", Kind::Refused},
        {"https:///nohost", Kind::Refused},
        {"https://example.org/\\..\\x", Kind::Refused},
        {"https://example.org/\n", Kind::Refused},
        {"//example.org/", Kind::Refused},
        {"", Kind::Refused},
    };
    for (const auto& [address, kind] : cases) {
        SCOPED_TRACE(address);
        EXPECT_EQ(policy.Classify(address), kind);
    }
    // Without a configured host nothing counts as the game's own link.
    EXPECT_EQ(AddressPolicy{}.Classify("https://links.mavrel.test/mavrel"), Kind::WebPage);
}

}  // namespace
}  // namespace mavrel
