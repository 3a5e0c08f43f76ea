/*
 * Tests how an address is split into node, domain and resource, printed, compared and changed. A
 * table drives the parsing cases; the remaining tests cover addresses without parts, and the
 * sharing of parts between copies, where a change to one address must not reach another.
 */
#include "xmpp/Jid.h"
#include "xmpp/XmppConstants.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

TEST(JidTest, ParseAndPrint) {
    struct Case {
        const char* text;
        const char* node;
        const char* domain;
        const char* resource;
        const char* str;
        bool valid;
        bool bare;
        bool full;
    };
    // The first slash starts the resource, so "u@h/r/s" has resource "r/s", and an @ after it
    // belongs to the resource, as in "h/r@x". A slash at the very end or an @ at the very start
    // separates nothing and stays in the domain: "h/" and "@h".
    const Case cases[] = {
        {"u@h/r", "u", "h", "r", "u@h/r", true, false, true},
        {"h", "", "h", "", "h", true, true, false},
        {"", "", "", "", "", false, false, false},
        {"u@h/", "u", "h/", "", "u@h/", true, true, false},
        {"@h", "", "@h", "", "@h", true, true, false},
        {"h/r@x", "", "h", "r@x", "h/r@x", true, false, true},
        {"u@h/r/s", "u", "h", "r/s", "u@h/r/s", true, false, true},
        {"UPPER@Host", "UPPER", "Host", "", "UPPER@Host", true, true, false},
        {"u@", "u", "", "", "", false, false, false},
    };
    for (const auto& c : cases) {
        Jid j(c.text);
        EXPECT_EQ(j.Node(), c.node) << c.text;
        EXPECT_EQ(j.Domain(), c.domain) << c.text;
        EXPECT_EQ(j.Resource(), c.resource) << c.text;
        EXPECT_EQ(j.Str(), c.str) << c.text;
        EXPECT_EQ(j.IsValid(), c.valid) << c.text;
        EXPECT_EQ(j.IsBare(), c.bare) << c.text;
        EXPECT_EQ(j.IsFull(), c.full) << c.text;
    }
}

TEST(JidTest, EmptyAddress) {
    Jid empty("");
    EXPECT_TRUE(empty.HasParts());
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty, XmppConstants::JID_EMPTY);
    EXPECT_EQ(XmppConstants::JID_EMPTY.Str(), "");
    // Without a domain the three-part form keeps nothing, not even "u" and "r", whereas the parsed
    // "u@" in the table above still reports its node.
    Jid noParts("u", "", "r");
    EXPECT_FALSE(noParts.HasParts());
    EXPECT_EQ(noParts.Str(), "");
    EXPECT_FALSE(noParts.IsValid());
    EXPECT_EQ(noParts, XmppConstants::JID_EMPTY);  // no parts reads as three empty ones
}

TEST(JidTest, EqualityIsExactAndBareEqualsIgnoresTheResource) {
    EXPECT_NE(Jid("u@h/a"), Jid("u@h/b"));
    EXPECT_TRUE(Jid("u@h/a").BareEquals(Jid("u@h/b")));
    EXPECT_NE(Jid("u@h"), Jid("U@h"));
    EXPECT_FALSE(Jid("u@h").BareEquals(Jid("U@h")));
    EXPECT_EQ(Jid("u", "h", ""), Jid("u@h"));
    EXPECT_EQ(Jid("u@h/r").ToString(), "u@h/r");
}

TEST(JidTest, BareJid) {
    Jid bare("u@h");
    // An address that is already bare hands out its own parts; only one with a resource needs new
    // ones.
    EXPECT_TRUE(bare.BareJid().SharesPartsWith(bare));
    Jid full("u@h/r");
    Jid b = full.BareJid();
    EXPECT_FALSE(b.SharesPartsWith(full));
    EXPECT_EQ(b.Str(), "u@h");
    EXPECT_EQ(full.Resource(), "r");
    EXPECT_EQ(Jid("u@").BareJid(), XmppConstants::JID_EMPTY);
}

TEST(JidTest, SetResourceChangesOnlyThatAddress) {
    Jid bare("u@h");
    Jid shared = bare.BareJid();  // shares its parts with bare
    // The parts are shared at this point, so setting the resource has to detach this address
    // first, or bare would change as well.
    shared.SetResource("r");
    EXPECT_EQ(shared.Str(), "u@h/r");
    EXPECT_TRUE(shared.IsFull());
    EXPECT_EQ(bare.Str(), "u@h");
    shared.SetResource("");
    EXPECT_TRUE(shared.IsBare());
    EXPECT_EQ(shared, bare);

    Jid none;
    // The resource can be read back, but without a domain the address stays invalid and prints as
    // nothing.
    none.SetResource("r");
    EXPECT_EQ(none.Resource(), "r");
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.Str(), "");
}

}  // namespace
}  // namespace mavrel
