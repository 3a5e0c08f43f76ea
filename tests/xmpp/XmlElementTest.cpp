/*
 * Exercises the name type and the element tree through their public calls: how names split,
 * compare and share records, and how text, child elements and attributes are added, found,
 * replaced and removed. Many checks compare node addresses as well as text, because merging,
 * replacing in place and the upkeep of the tail show only in which node is first or last. Interned
 * names outlast a single test, so the tests that count or compare records build fresh names from a
 * static run counter.
 */
#include "xmpp/xml/QName.h"
#include "xmpp/xml/XmlElement.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace mavrel {
namespace {

// A namespace may itself hold colons, as "urn:t" does, so the last one has to be the separator: in
// "a:b:c" the cut at index 3 leaves "a:b" and "c". Without a colon the whole text is the local
// part, and the merged form gains no separator.
TEST(QNameTest, MergedTextSplitsAtTheLastColon) {
    QName a("a:b:c");
    EXPECT_EQ(a.Namespace(), "a:b");
    EXPECT_EQ(a.LocalPart(), "c");
    EXPECT_EQ(a.Merged(), "a:b:c");
    QName b("plain");
    EXPECT_EQ(b.Namespace(), "");
    EXPECT_EQ(b.LocalPart(), "plain");
    EXPECT_EQ(b.Merged(), "plain");
}

TEST(QNameTest, LookupSharesTheInternedRecordOnlyAfterAdd) {
    static int run = 0;  // a name never interned before, also when repeated
    const std::string local = "first" + std::to_string(run++);
    // The order of these three lines is the point: the first lookup runs before the name is
    // interned and gets a record of its own, the last one finds the interned record. Both still
    // compare equal to it, so equality can't rest on record identity alone.
    QName before("urn:test:intern", local);
    QName added(true, "urn:test:intern", local);
    QName after("urn:test:intern", local);
    EXPECT_FALSE(before.SharesRecordWith(added));
    EXPECT_TRUE(after.SharesRecordWith(added));
    EXPECT_EQ(before, added);
    EXPECT_EQ(after, added);
    EXPECT_NE(QName("urn:test:intern", "other"), added);
    // Both parts sort later here, so this pair doesn't tell which is compared first. In the next
    // pair the local parts are equal and the namespace alone decides.
    EXPECT_EQ(QName("x", "b").CompareTo(QName("a", "a")), 1);
    EXPECT_EQ(QName("a", "b").CompareTo(QName("b", "b")), -1);
}

TEST(QNameTest, HashValuesOfTheNameTable) {
    // The expected values are fixed numbers, so a change to the hash arithmetic fails here. 2108
    // equals 105 * 19 + 113, with 105 and 113 the codes of i and q.
    EXPECT_EQ(QName::QName_Hash("", "iq"), 2108);
    EXPECT_EQ(QName::QName_Hash("x", "a"), 2016);
    EXPECT_EQ(QName::QName_Hash("", "\xC3\xA9"), 195);  // e-acute: only its first byte counts
}

TEST(QNameTest, InternTableGrowsWithoutLimitAndFromManyThreads) {
    static int run = 0;
    const std::string base = "urn:grow:" + std::to_string(run++) + ":";
    const std::size_t start = QName::InternedCount();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The thread number is copied because the loop changes it while the thread runs. The base
        // can be a reference, as it stays unchanged until after the joins.
        threads.emplace_back([t, &base] {
            for (int i = 0; i < 1500; ++i) {
                QName q(true, base + std::to_string(t), "n" + std::to_string(i));
                QName again(base + std::to_string(t), "n" + std::to_string(i));
                EXPECT_TRUE(q.SharesRecordWith(again));
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    // Each thread adds under its own namespace, so the 4 * 1500 names are all distinct and the
    // table must have gained at least 6000 records.
    EXPECT_GE(QName::InternedCount(), start + 6000);
}

// kA and kB differ only in the local part and kN has no namespace, so a lookup by name and one by
// namespace give different answers in the tests below.
const QName kA(true, "urn:t", "a");
const QName kB(true, "urn:t", "b");
const QName kN(true, "", "n");

TEST(XmlElementTest, AdjacentTextMergesAndAnElementSplitsIt) {
    XmlElement e(kA);
    e.AddText("one");
    // The empty piece must neither add a node nor end the run: the next text still joins the
    // first.
    e.AddText("");
    e.AddText("two");
    ASSERT_NE(e.FirstChild(), nullptr);
    EXPECT_EQ(e.FirstChild(), e.LastChild());
    EXPECT_EQ(e.BodyText(), "onetwo");

    XmlElement f(kA);
    f.AddText("x");
    f.AddElement(std::make_unique<XmlElement>(kB));
    f.AddText("y");
    int n = 0;
    for (const XmlChild* c = f.FirstChild(); c != nullptr; c = c->NextChild()) {
        ++n;
    }
    EXPECT_EQ(n, 3);
    EXPECT_EQ(f.BodyText(), "");  // text beside an element is no body text
    f.AddParsedText("zz", 0);
    EXPECT_TRUE(f.LastChild()->IsText());
}

TEST(XmlElementTest, SetBodyText) {
    XmlElement e(kA);
    e.SetBodyText("a");
    const XmlChild* only = e.FirstChild();
    e.SetBodyText("b");
    EXPECT_EQ(e.FirstChild(), only);  // replaced in place
    EXPECT_EQ(e.BodyText(), "b");
    e.AddElement(std::make_unique<XmlElement>(kB));
    // With an element among the children, swapping the text of one node is not enough: both
    // existing children have to give way to a single text.
    e.SetBodyText("c");
    EXPECT_EQ(e.FirstChild(), e.LastChild());
    EXPECT_EQ(e.BodyText(), "c");
    // Empty body text leaves no child at all instead of an empty text node, and head and tail must
    // be cleared together.
    e.SetBodyText("");
    EXPECT_EQ(e.FirstChild(), nullptr);
    EXPECT_EQ(e.LastChild(), nullptr);
}

TEST(XmlElementTest, NamedLookups) {
    XmlElement e(kA);
    e.AddElement(std::make_unique<XmlElement>(kB))->SetBodyText("1");
    e.AddText("between");
    e.AddElement(std::make_unique<XmlElement>(kN));
    e.AddElement(std::make_unique<XmlElement>(kB))->SetBodyText("2");
    // With a repeated name the two calls answer differently: TextNamed gives the text of the first
    // kB, FirstNamedBodyText here that of the second.
    EXPECT_EQ(e.TextNamed(kB), "1");
    EXPECT_EQ(e.FirstNamedBodyText(kB), "2");
    EXPECT_EQ(e.TextNamed(kA), "");
    ASSERT_NE(e.FirstNamed(kB), nullptr);
    EXPECT_EQ(e.FirstNamed(kB)->NextNamed(kB)->BodyText(), "2");
    // The text "between" directly follows the first kB, so NextElement has to step over it to
    // reach kN.
    EXPECT_EQ(e.FirstNamed(kB)->NextElement()->Name(), kN);
    EXPECT_EQ(e.FirstElementName(), kB);
    EXPECT_EQ(e.FirstWithNamespace("")->Name(), kN);
    EXPECT_EQ(e.FirstWithNamespace("urn:t")->NextWithNamespace("urn:t")->BodyText(), "2");
    EXPECT_EQ(e.FirstWithNamespace("urn:none"), nullptr);
    EXPECT_EQ(XmlElement(kA).FirstElementName(), XmlElement::QN_EMPTY);

    // The children are kB, text, kN, kB, so the clear takes away both the first and the last node
    // and has to move both ends of the chain.
    e.ClearNamedChildren(kB);
    EXPECT_EQ(e.FirstNamed(kB), nullptr);
    e.AddElement(std::make_unique<XmlElement>(kB));
    EXPECT_EQ(e.LastChild()->AsElement()->Name(), kB);  // the tail survived the clear
    EXPECT_EQ(e.FindOrAddNamedChild(kB), e.LastChild());
    EXPECT_EQ(e.FindOrAddNamedChild(kA)->Name(), kA);
}

TEST(XmlElementTest, Attributes) {
    XmlElement e(kA);
    e.AddAttr(kN, "1");
    // AddAttr doesn't look for an existing name, so two attributes called kN now stand side by
    // side. SetAttr and ClearAttr act on the first match, which is why the value "2" reappears
    // after one clear and a second is needed.
    e.AddAttr(kN, "2");
    e.SetAttr(kN, "3");
    EXPECT_EQ(e.Attr(kN), "3");
    EXPECT_EQ(e.FirstAttr()->NextAttr()->Value(), "2");
    EXPECT_TRUE(e.HasAttr(kN));
    EXPECT_EQ(e.Attr(kB), "");
    e.ClearAttr(kN);
    EXPECT_EQ(e.Attr(kN), "2");
    e.ClearAttr(kN);
    EXPECT_FALSE(e.HasAttr(kN));
    e.SetAttr(kB, "new");
    EXPECT_EQ(e.FirstAttr()->Value(), "new");

    // The flag makes the constructor write the element's namespace as an xmlns attribute, and that
    // is the only attribute it adds.
    XmlElement q(QName(true, "urn:q", "query"), true);
    ASSERT_NE(q.FirstAttr(), nullptr);
    EXPECT_EQ(q.FirstAttr()->NextAttr(), nullptr);
    EXPECT_EQ(q.FirstAttr()->Name(), XmlElement::QN_XMLNS);
    EXPECT_EQ(q.FirstAttr()->Value(), "urn:q");
}

TEST(XmlElementTest, DeepCopySharesNoNode) {
    XmlElement src(kA);
    src.AddAttr(kN, "v");
    src.AddElement(std::make_unique<XmlElement>(kB))->AddText("t");
    XmlElement copy(src);
    EXPECT_EQ(copy.Str(), src.Str());
    // The copy is changed at three levels: a grandchild's text, the child list and an attribute. A
    // shared text node would make the source read "tmore".
    copy.FirstNamed(kB)->AddText("more");
    copy.AddElement(std::make_unique<XmlElement>(kN));
    copy.SetAttr(kN, "changed");
    EXPECT_EQ(src.TextNamed(kB), "t");
    EXPECT_EQ(src.FirstNamed(kN), nullptr);
    EXPECT_EQ(src.Attr(kN), "v");
    EXPECT_NE(copy.FirstChild(), src.FirstChild());
}

TEST(XmlElementTest, DepthOverloadsDescendIntoTheLastChild) {
    XmlElement e(kA);
    e.AddElement(std::make_unique<XmlElement>(kB));
    // The number says how many steps to take into the last child before adding: 1 puts kN inside
    // kB, and 2 then reaches kN itself.
    e.AddElement(std::make_unique<XmlElement>(kN), 1);
    e.AddAttr(kN, "deep", 2);
    e.AddText("text", 2);
    const XmlElement* inner = e.FirstNamed(kB)->FirstNamed(kN);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Attr(kN), "deep");
    EXPECT_EQ(inner->BodyText(), "text");
}

TEST(XmlElementTest, InsertAndRemoveKeepTheTailRight) {
    XmlElement e(kA);
    e.AddElement(std::make_unique<XmlElement>(kB));
    // Inserting behind the last node must also move the tail, or the next AddElement would be
    // linked in at the wrong place.
    e.InsertChildAfter(e.LastChild(), std::make_unique<XmlText>("tail"));
    EXPECT_TRUE(e.LastChild()->IsText());
    e.AddElement(std::make_unique<XmlElement>(kN));
    EXPECT_EQ(e.FirstChild()->NextChild()->NextChild(), e.LastChild());
    e.InsertChildAfter(nullptr, std::make_unique<XmlText>("head"));
    EXPECT_TRUE(e.FirstChild()->IsText());

    // The chain is head, kB, tail, kN, so the argument is the "tail" text and the node behind it
    // is taken out. Ownership passes to the caller.
    auto removed = e.RemoveChildAfter(e.FirstChild()->NextChild()->NextChild());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->AsElement()->Name(), kN);
    EXPECT_EQ(e.LastChild()->AsText()->Text(), "tail");
    e.AddText("+");
    EXPECT_EQ(e.LastChild()->AsText()->Text(), "tail+");
    // A null position means the front, so this removes "head"; the returned owner is dropped and
    // frees it.
    e.RemoveChildAfter(nullptr);
    EXPECT_EQ(e.FirstChild()->AsElement()->Name(), kB);
    e.ClearChildren();
    EXPECT_EQ(e.FirstChild(), nullptr);
    e.AddText("again");
    EXPECT_EQ(e.BodyText(), "again");
}

TEST(XmlElementTest, LongSiblingChainsAreReleasedWithoutDeepRecursion) {
    auto e = std::make_unique<XmlElement>(kA);
    // If each node freed its next sibling from its own destructor, the calls would nest 200,000
    // deep and could exhaust the stack.
    for (int i = 0; i < 200'000; ++i) {
        e->AddElement(std::make_unique<XmlElement>(kB));
    }
    e.reset();
    SUCCEED();
}

}  // namespace
}  // namespace mavrel

namespace mavrel {
namespace {

// A node or attribute is freed by its owner only; asking one to go on its
// own is refused and leaves the tree whole.
TEST(XmlElementTest, NodesAndAttributesRefuseToBeDisposedAlone) {
    XmlElement e(QName(true, "", "presence"));
    e.AddAttr(QName(true, "", "type"), "unavailable");
    e.AddText("away");
    EXPECT_THROW(e.FirstChild()->Dispose(), std::logic_error);
    EXPECT_THROW(const_cast<XmlAttr*>(e.FirstAttr())->Dispose(), std::logic_error);
    EXPECT_EQ(e.BodyText(), "away");
    EXPECT_EQ(e.Attr(QName(true, "", "type")), "unavailable");
}

}  // namespace
}  // namespace mavrel
