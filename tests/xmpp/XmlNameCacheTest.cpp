#include "xmpp/xml/XmlNameCache.h"

#include <gtest/gtest.h>

#include <string>

namespace mavrel {
namespace {

TEST(XmlNameCacheTest, ANameReadAgainSharesOneRecordPerNamespace) {
    XmlNameCache cache;
    const QName a = cache.Resolve("urn:cache:a", "x");
    EXPECT_TRUE(cache.Resolve("urn:cache:a", "x").SharesRecordWith(a));
    const QName b = cache.Resolve("urn:cache:b", "x");
    EXPECT_NE(a, b);
    EXPECT_EQ(b.Namespace(), "urn:cache:b");
    EXPECT_EQ(cache.Resolve("", "x").Namespace(), "");
    // Past its limits it starts afresh and still resolves every name right,
    // also with more namespaces than it keeps.
    for (std::size_t i = 0; i < XmlNameCache::kMaxNames + 100; ++i) {
        const std::string ns =
            "urn:cache:" + std::to_string(i % (XmlNameCache::kMaxNamespaces + 3));
        const std::string local = "n" + std::to_string(i);
        const QName q = cache.Resolve(ns, local);
        ASSERT_EQ(q.Namespace(), ns);
        ASSERT_EQ(q.LocalPart(), local);
    }
    EXPECT_EQ(cache.Resolve("urn:cache:a", "x"), a);
}

TEST(XmlNameCacheTest, ANameInternedLaterIsSharedAfterRefresh) {
    static int run = 0;  // a fresh name also when the test repeats
    const std::string local = "late" + std::to_string(run++);
    XmlNameCache cache;
    cache.Refresh();
    const QName before = cache.Resolve("urn:cache:late", local);
    const QName interned = QName::Add("urn:cache:late", local);
    EXPECT_FALSE(before.SharesRecordWith(interned));
    cache.Refresh();
    EXPECT_TRUE(cache.Resolve("urn:cache:late", local).SharesRecordWith(interned));
}

}  // namespace
}  // namespace mavrel
