#include "xmpp/xml/XmlElement.h"
#include "xmpp/xml/XmlNameCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Short names are matched by their one-word form, longer ones by their bytes:
// names that differ in a single byte anywhere, or only in length, stay apart
// at every length.
TEST(XmlNameCacheTest, NamesDifferingInOneByteOrInLengthStayApart) {
    XmlNameCache cache;
    std::vector<std::string> names;
    for (std::size_t n = 1; n <= 20; ++n) {
        const std::string base(n, 'a');
        names.push_back(base);
        for (std::size_t at = 0; at < n; ++at) {
            std::string other = base;
            other[at] = 'b';
            names.push_back(other);
        }
    }
    names.push_back("");
    std::vector<QName> first;
    for (const std::string& n : names) {
        first.push_back(cache.Resolve("urn:cache:bytes", n));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QName again = cache.Resolve("urn:cache:bytes", names[i]);
        ASSERT_EQ(again.LocalPart(), names[i]);
        EXPECT_TRUE(again.SharesRecordWith(first[i])) << names[i];
    }
}

// Names read from streams are kept, uncounted, for every reader, without
// entering the intern table; past the bound each read makes its own record.
TEST(XmlNameCacheTest, ReadNamesAreKeptForEveryReaderUpToABound) {
    static int run = 0;  // fresh names also when the test repeats
    const std::string tag = "kept" + std::to_string(run++) + "-";
    const std::size_t interned = QName::InternedCount();
    // Earlier tests of this process may have filled the store already.
    if (QName::KeptCount() + 1 < QName::kMaxKeptNames) {
        XmlNameCache one;
        XmlNameCache two;
        const QName a = one.Resolve("urn:cache:kept", tag + "x");
        EXPECT_TRUE(two.Resolve("urn:cache:kept", tag + "x").SharesRecordWith(a));
        EXPECT_FALSE(QName::AllocateOrFind("urn:cache:kept", tag + "x").SharesRecordWith(a));
    }
    for (int i = 0; QName::KeptCount() < QName::kMaxKeptNames; ++i) {
        QName::FindOrKeep("urn:cache:fill", tag + std::to_string(i));
    }
    const QName past = QName::FindOrKeep("urn:cache:kept", tag + "past");
    const QName again = QName::FindOrKeep("urn:cache:kept", tag + "past");
    EXPECT_EQ(past, again);
    EXPECT_FALSE(past.SharesRecordWith(again));
    EXPECT_EQ(QName::KeptCount(), QName::kMaxKeptNames);
    EXPECT_EQ(QName::InternedCount(), interned);
    // A constant is found first, full store or not.
    EXPECT_TRUE(QName::FindOrKeep("", "xmlns").SharesRecordWith(XmlElement::QN_XMLNS));
}

}  // namespace
}  // namespace mavrel
