/*
 * Tests an insertion-ordered set with its enumerator, and a re-entrant lock with its scope object.
 * The set tests follow positions as items are removed, overwritten and copied out. The lock test
 * probes from a second thread, since the owner could enter again at any time.
 */
#include "xmpp/tasks/HashSet.h"
#include "xmpp/threads/CriticalSection.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <future>
#include <string>
#include <vector>

namespace mavrel {
namespace {

TEST(HashSetTest, KeepsInsertionOrderAndEachItemOnce) {
    HashSet<std::string> set;
    EXPECT_TRUE(set.Add("a"));
    EXPECT_TRUE(set.Add("b"));
    EXPECT_FALSE(set.Add("a"));
    EXPECT_TRUE(set.Add("c"));
    EXPECT_EQ(set.Count(), 3u);
    EXPECT_FALSE(set.IsReadOnly());
    EXPECT_TRUE(set.Remove("b"));
    EXPECT_FALSE(set.Remove("b"));
    // Removing "b" closed the gap, so "c" moved from index 2 to index 1.
    EXPECT_EQ(set[1], "c");
    set[1] = "z";
    std::array<std::string, 4> out;
    // Two items copied from slot 1 fill slots 1 and 2 and leave 0 and 3 untouched. Starting at 3
    // leaves room for one item only, hence the throw below.
    set.CopyTo(out, 1);
    EXPECT_EQ(out, (std::array<std::string, 4>{"", "a", "z", ""}));
    EXPECT_THROW(set.CopyTo(out, 3), std::out_of_range);
    EXPECT_TRUE(set.Contains("A", [](const std::string& x, const std::string& y) {
        return x.size() == y.size() && std::tolower(x[0]) == std::tolower(y[0]);
    }));
    EXPECT_FALSE(set.Contains("A"));
    set.Clear();
    EXPECT_EQ(set.Count(), 0u);
}

TEST(HashSetTest, EnumeratorReadsTheCountAfreshAndSkipsPastARemoval) {
    HashSet<int> set;
    for (int i = 1; i <= 4; ++i)
        set.Add(i);
    // The enumerator goes by position: 2 sits at index 1, its removal moves 3 there, and the next
    // step reads index 2, which is now 4.
    auto e = set.GetEnumerator();
    std::vector<int> seen;
    while (e.MoveNext()) {
        seen.push_back(e.Current());
        if (e.Current() == 2)
            set.Remove(2);  // 3 moves into the place just visited
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4}));
    set.Add(5);
    e.Reset();
    seen.clear();
    while (e.MoveNext())
        seen.push_back(e.Current());
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 4, 5}));
}

TEST(CriticalSectionTest, ScopeHoldsUntilDisposedAndTheOwnerMayReenter) {
    CriticalSection cs;
    const auto otherThreadGets = [&] {
        return std::async(std::launch::async,
                          [&] {
                              const bool got = cs.TryEnter();
                              if (got)
                                  cs.Leave();
                              return got;
                          })
            .get();
    };
    CritScope scope(cs);
    {
        // Leaving the inner scope gives back one level only; the outer scope must still keep other
        // threads out afterwards.
        CritScope again(cs);  // the owner enters again
    }
    EXPECT_FALSE(otherThreadGets());
    scope.Dispose();
    EXPECT_TRUE(otherThreadGets());
    scope.Dispose();  // released once only: a second Dispose does nothing
    EXPECT_TRUE(otherThreadGets());
}

}  // namespace
}  // namespace mavrel
