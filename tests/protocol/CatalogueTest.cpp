/*
 * Checks how replies to the catalogue request and the default deck request turn into success and
 * error events. The catalogue tests go through a fixture that starts a new request, reads its id
 * and pushes a reply carrying that id, while recorders collect the events across several replies
 * in a test. They cover a full catalogue, the reading rules of single items, entries that refuse
 * the whole reply, error texts and the timeout. The last test does the same for the deck request
 * with recorders of its own.
 */
#include "device/LogCapture.h"
#include "devserver/DevServerFixture.h"
#include "protocol/BattleHarness.h"
#include "protocol/StanzaText.h"
#include "protocol/match/CharacterDeckSelectTask.h"
#include "protocol/match/GetCharacterDetailsTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// Used for the query and also for the error element that stands beside it.
const std::string kNs = "prux:iq:characterDetails";
using Catalogue = GenericEventArgs2<std::vector<ZolviGameCharacterDetailsStruct>, std::string>;

// GoogleTest makes a new fixture object for each test, so both recorders start at zero there, but
// they add up over repeated Answer calls within one test.
class CatalogueTest : public BattleTest {
protected:
    // Sends the request and answers it with the query's content.
    void Answer(const std::string& type, const std::string& inner) {
        // The handlers are attached before the request is sent, so no event can be missed. Every
        // call starts a separate task, whose id the reply below must carry to be matched with it.
        const std::string id = Started<GetCharacterDetailsTask>([&](GetCharacterDetailsTask& t) {
                                   ok.Attach(t.OnGetCharacterSuccess);
                                   failed.Attach(t.OnGetCharacterError);
                                   t.GetZolviGameCharacterDetails(Jid(kGameDomain));
                               })->RequestId();
        Push(Iq(type, id, kGameDomain, inner));
    }
    // One entry with the required combination type and the given items.
    static std::string Entry(const std::string& items) {
        // The combination type comes first because an entry lacking it is refused, which would
        // hide the rule that a test means to check.
        return "<character><combtype>eCombTypeGeneral</combtype>" + items + "</character>";
    }
    Recorder<Catalogue> ok;
    Recorder<GenericEventArgs1<std::string>> failed;
};

TEST_F(CatalogueTest, TheTestServersCatalogueBecomesItsEntries) {
    // The content comes from the development server's own file, so the values below must change
    // along with battle/catalogue.xml.
    Answer("result", Query(kNs, DevServerFixture("battle/catalogue.xml")));
    ASSERT_EQ(ok.Count(), 1u);
    const auto list = ok.At(0).data1_;
    EXPECT_EQ(ok.At(0).data2_, "http://127.0.0.1:8080/bundles");
    // The assertion stops the test here on a wrong size, which keeps the indexing of the first two
    // entries valid.
    ASSERT_EQ(list.size(), 7u);  // a character of every other hand kind after the two
    const auto& knight = list[0];
    EXPECT_EQ(knight.m_charID, 101);
    EXPECT_EQ(knight.m_level, 3);
    EXPECT_EQ(knight.m_name, "Knight");
    EXPECT_EQ(knight.m_amrit, 4);
    EXPECT_EQ(knight.m_type, "rare");
    EXPECT_EQ(knight.faceBudleName, "faces");
    EXPECT_EQ(knight.faceSpriteName, "knight_face");
    EXPECT_EQ(knight.modelBundleName, "units");
    EXPECT_EQ(knight.modelName, "knight");
    EXPECT_TRUE(knight.isdefault);
    EXPECT_EQ(knight.m_currentXP, 20);
    EXPECT_EQ(knight.m_targetXP, 50);
    EXPECT_EQ(knight.m_upgradevalue, "300");
    EXPECT_EQ(knight.m_cardIndex, (std::vector<int>{1, 14, 27}));
    EXPECT_EQ(knight.m_combName, HandType::Pair);
    EXPECT_EQ(knight.m_health, 300);
    EXPECT_EQ(knight.m_incHealth, 12);
    EXPECT_EQ(knight.m_incattack, 4);
    EXPECT_EQ(knight.m_incSpeed, 0);
    EXPECT_EQ(knight.m_infoText, "Holds the lane");
    EXPECT_EQ(knight.m_lockState, CharacterLockState::unlocked);
    EXPECT_EQ(knight.unlockArena, 1);
    EXPECT_EQ(knight.factorName, "Factor Name");
    EXPECT_EQ(knight.elementType, ElementType::character);
    const auto& freeze = list[1];
    EXPECT_EQ(freeze.m_combType,
              ZolviGameCharacterDetailsStruct::ECombinationType::eCombTypeSpecific);
    EXPECT_EQ(freeze.spellFactor, 5);
    EXPECT_EQ(freeze.spellIncFactor, 1);
    EXPECT_EQ(freeze.factorName, "Seconds");
    EXPECT_EQ(freeze.spellDuration, 30);
    EXPECT_EQ(freeze.spellRange, 2);
    EXPECT_EQ(freeze.m_lockState, CharacterLockState::locked);
    EXPECT_EQ(freeze.elementType, ElementType::spell);  // the kind ignores case
    EXPECT_EQ(freeze.unlockArena, 5);                   // absent: arena 5, not the record's 1
    EXPECT_EQ(freeze.m_infoText, "");
    EXPECT_FALSE(freeze.isdefault);
}

TEST_F(CatalogueTest, ItemsReadAsTheirRulesSay) {
    // Must exist before the reply is pushed, or the message logged while the entry is read would
    // not be captured.
    LogCapture log;
    // In the first entry the x spoils the whole card list, not just one index: 4 and 30 are
    // dropped too, but the entry survives. In the second only the group before the semicolon is
    // kept, giving 4, 17, 30, and an empty lock state reads as none.
    Answer("result",
           Query(kNs, Entry("<id>1</id><id>7</id><combination>4,x,30</combination>") +
                          Entry("<combination>4,17,30;5,18,31</combination><lockstate/>")));
    ASSERT_EQ(ok.Count(), 1u);
    const auto list = ok.At(0).data1_;
    EXPECT_EQ(list[0].m_charID, 7);  // the last one counts
    EXPECT_TRUE(list[0].m_cardIndex.empty());
    EXPECT_TRUE(log.ContainsAnywhere("exception caught"));
    EXPECT_EQ(list[0].m_name, "");
    EXPECT_EQ(list[1].m_cardIndex, (std::vector<int>{4, 17, 30}));
    EXPECT_EQ(list[1].m_lockState, CharacterLockState::none);
}

// One entry that does not read refuses the whole catalogue, with the error
// event rather than silence.
TEST_F(CatalogueTest, AnUnreadableEntryFailsTheReply) {
    // Each text breaks a single rule. An empty lockstate is accepted in the test above, but an
    // unknown word in it is not, and an empty health is refused as well.
    const std::string bad[] = {
        "<character><id>1</id></character>",  // no combination type
        Entry("<lockstate>Locked</lockstate>"),
        Entry("<health/>"),
        Entry("<id>x</id>"),
        Entry("<combination comb=\"pair\">1,2,3</combination>"),
        Entry("<unlockarena>five</unlockarena>"),
    };
    // A readable entry goes in front of the bad one, so a success count of zero proves that the
    // good entry is not delivered on its own.
    for (const std::string& entry : bad)
        Answer("result", Query(kNs, Entry("<id>2</id>") + entry));
    EXPECT_EQ(ok.Count(), 0u);
    ASSERT_EQ(failed.Count(), std::size(bad));
    EXPECT_EQ(failed.At(0).data_, "Can't retrive game levels from server.");
}

TEST_F(CatalogueTest, ErrorTextsAndTimeout) {
    // The error element is a direct child of the iq here, which is the place where its text
    // counts.
    Answer("error", "<error xmlns=\"" + kNs + "\">Maintenance</error>");
    // A text inside the query is not the reply's own.
    Answer("error", Query(kNs, "<error>inside</error>"));
    // Nothing answers this third request, so only the timeout can end it.
    Started<GetCharacterDetailsTask>([&](GetCharacterDetailsTask& t) {
        failed.Attach(t.OnGetCharacterError);
        t.GetZolviGameCharacterDetails(Jid(kGameDomain));
    });
    ExpireTimeouts();
    // The events are read by position, so all three must have arrived first: 0 and 1 come from the
    // replies and 2 from the timeout.
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 3; }));
    EXPECT_EQ(failed.At(0).data_, "Maintenance");
    EXPECT_EQ(failed.At(1).data_, "Can't retrive game levels from server.");
    // A timeout reports an empty text, unlike an error reply without a usable text, which gets the
    // default sentence.
    EXPECT_EQ(failed.At(2).data_, "");
}

TEST_F(BattleTest, DefaultDeckEchoesTheDeck) {
    Recorder<GenericEventArgs1<std::string>> ok;
    Recorder<GenericEventArgs2<std::string, std::string>> failed;
    // Starts a new request on each call and hands back its id. Used as an argument of Iq, it has
    // sent the request before the reply around it is pushed.
    auto send = [&] {
        return Started<CharacterDeckSelectTask>([&](CharacterDeckSelectTask& t) {
                   ok.Attach(t.OnCharacterSetToDefaultSuccess);
                   failed.Attach(t.OnCharacterSetToDefaultError);
                   t.sendCharacterToDefault(Jid("chat.test"), "101,106");
               })
            ->RequestId();
    };
    const std::string ns = "prux:iq:default:character";
    Push(Iq("result", send(), "chat.test", Query(ns, "<default_ele>101,106</default_ele>")));
    // The three errors show the fallbacks. With a text and a deck in the query both are reported;
    // with an empty query the default sentence is used; with no query at all both values are
    // empty.
    Push(Iq("error", send(), "chat.test",
            Query(ns, "<default_ele>101</default_ele><error>Over budget</error>")));
    Push(Iq("error", send(), "chat.test", Query(ns)));
    Push(Iq("error", send(), "chat.test", ""));
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data_, "101,106");
    ASSERT_EQ(failed.Count(), 3u);
    EXPECT_EQ(failed.At(0).data1_, "Over budget");
    EXPECT_EQ(failed.At(0).data2_, "101");
    EXPECT_EQ(failed.At(1).data1_, "Error occured while spawing player");
    EXPECT_EQ(failed.At(2).data1_, "");
    EXPECT_EQ(failed.At(2).data2_, "");
}

}  // namespace
}  // namespace mavrel
