/*
 * Checks the engine's small value types and helpers without opening a connection: parsing of
 * gender and money, the pair list, the permutation generator, the event and message records, and
 * the status texts. The tests build a value, then read it back or compare what is derived from it.
 * The table of statuses compares the complete presence XML, prefixes and element order included.
 */
#include "session/EngineLogRecords.h"
#include "session/FriendInfoFactory.h"
#include "session/GenderParser.h"
#include "session/GenericMessage.h"
#include "session/MessagingEventArgs.h"
#include "session/MessagingRecords.h"
#include "session/PresenceOutTask.h"
#include "session/Recursion.h"
#include "session/SIPInfoStrt.h"
#include "session/ZolviMap.h"

#include <gtest/gtest.h>

#include <set>

namespace mavrel {
namespace {

TEST(GenderParserTest, ReadsTheTextIgnoringCase) {
    EXPECT_EQ(GenderParser::GetGenderFromString("M"), Gender::Male);
    EXPECT_EQ(GenderParser::GetGenderFromString("MALE"), Gender::Male);
    EXPECT_EQ(GenderParser::GetGenderFromString("F"), Gender::Female);
    EXPECT_EQ(GenderParser::GetGenderFromString("female"), Gender::Female);
    EXPECT_EQ(GenderParser::GetGenderFromString("x"), Gender::Unknown);
    EXPECT_EQ(GenderParser::GetGenderFromString(""), Gender::Unknown);
}

TEST(FriendInfoFactoryTest, BuildsTheRecordAndReadsMoney) {
    FriendInfo f = FriendInfoFactory::Make("Ann", "fb1", "ann@chat.test", "h", "online", "f");
    EXPECT_EQ(f.name_, "Ann");
    EXPECT_EQ(f.vcardhash_, "h");
    EXPECT_EQ(f.Gender, Gender::Female);
    EXPECT_EQ(f.Money, 0);
    EXPECT_TRUE(f.facebookId_.empty());
    FriendInfoFactory::SetMoney(f, "-1250");
    EXPECT_EQ(f.Money, -1250);
    // The whole text must be a number that fits: a trailing letter, an empty text and a value too
    // large each give 0. Here the 0 replaces the -1250 set above, so a bad text does not keep the
    // old amount.
    FriendInfoFactory::SetMoney(f, "12abc");
    EXPECT_EQ(f.Money, 0);
    FriendInfoFactory::SetMoney(f, "");
    EXPECT_EQ(f.Money, 0);
    FriendInfoFactory::SetMoney(f, "99999999999999999999");
    EXPECT_EQ(f.Money, 0);
}

// Keys may repeat. find returns the index of the first match, or -1, so the second "a" is read by
// its index, 2.
TEST(ZolviMapTest, FindGivesTheFirstPairOfAKey) {
    ZolviMap m;
    m.push_back("a", "1");
    m.push_back("b", "2");
    m.push_back("a", "3");
    EXPECT_EQ(m.size(), 3);
    EXPECT_EQ(m.find("a"), 0);
    EXPECT_EQ(m.find("b"), 1);
    EXPECT_EQ(m.find("c"), -1);
    std::string k, v;
    m.GetAt(2, k, v);
    EXPECT_EQ(k + v, "a3");
}

// Returns the permutations as strings in the order produced. The input set goes in before
// CalcPermutation, and the generator's own count is checked against the list.
std::vector<std::string> Permute(const std::string& input) {
    Recursion r;
    r.SetInputSet(r.MakeCharArray(input));
    r.CalcPermutation(0);
    std::vector<std::string> out;
    for (const auto& p : r.Permutations())
        out.emplace_back(p.begin(), p.end());
    EXPECT_EQ(r.PermutationCount(), static_cast<int>(out.size()));
    return out;
}

TEST(RecursionTest, ProducesEveryPermutationOnce) {
    // The order is part of the check and is not alphabetical: "cab" comes before "bca".
    EXPECT_EQ(Permute("abc"), (std::vector<std::string>{"abc", "acb", "bac", "cab", "bca", "cba"}));
    const auto four = Permute("abcd");
    EXPECT_EQ(four.size(), 24u);
    EXPECT_EQ(std::set<std::string>(four.begin(), four.end()).size(), 24u);
    // Equal letters count as distinct positions, so "aab" gives 3! = 6 results, with repeats, and
    // not 3.
    EXPECT_EQ(Permute("aab").size(), 6u);
}

TEST(EngineRecordsTest, ValuesComeBackFromTheirAccessors) {
    const UdpSocketReadEvent e({1, 2}, 0x7f000001, 5222, "h");
    EXPECT_EQ(e.Data(), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(e.IP(), 0x7f000001);
    EXPECT_EQ(e.Port(), 5222);
    EXPECT_EQ(e.Host(), "h");
    const GenericMessage3<std::string, bool, int> m("a", true, 3);
    EXPECT_EQ(m.Data(), "a");
    EXPECT_TRUE(m.Data2());
    EXPECT_EQ(m.Data3(), 3);
}

TEST(MessagingRecordsTest, DirectionContactsAndMessages) {
    // The match is exact: "To" and an empty text fall to SENT_MESSAGE, just as "from" does.
    EXPECT_EQ(MessagingMessageStruct::GetMessageType("to"), RECEIVED_MESSAGE);
    for (const char* other : {"from", "To", ""})
        EXPECT_EQ(MessagingMessageStruct::GetMessageType(other), SENT_MESSAGE) << other;

    const MessagingContactInfo a("+1555", "555");
    EXPECT_TRUE(a.Equals(MessagingContactInfo("+1555", "555")));
    EXPECT_FALSE(a.Equals(MessagingContactInfo("+1555", "556")));
    EXPECT_FALSE(a.Equals(MessagingContactInfo("+1556", "555")));

    const MessagingMessageStruct toPeer("c1", "s1", MESSAGE_DELIVERED, "hi", SENT_MESSAGE, 1, 2, 3,
                                        std::string("peer"));
    EXPECT_EQ(toPeer.iId + toPeer.iClientMessageId + toPeer.iServerMessageId, "peerc1s1");
    EXPECT_EQ(toPeer.iMessageStatus, MESSAGE_DELIVERED);
    // Of the times 1, 2 and 3, only 1 and 3 add up to 4, so the pending and delivery times come
    // from the first and third of them.
    EXPECT_EQ(toPeer.iMessagePendingTime + toPeer.iMessageDeliveryTime, 4.0);
    EXPECT_TRUE(toPeer.iStrtList.empty());
    // The peer is either one id or a list of contacts, chosen by the type of the last argument;
    // the field for the other stays empty.
    const MessagingMessageStruct toList("c2", "s2", MESSAGE_PENDING, "yo", RECEIVED_MESSAGE, 0, 0,
                                        0, std::vector<BasicContactInfo>{{"i", "n"}});
    EXPECT_EQ(toList.iId, "");
    EXPECT_EQ(toList.iStrtList.at(0).name, "n");

    const ZolviMessageSuccessEventArgs ok(1.5, 2.5, "c", "s");
    EXPECT_EQ(ok.cMsgId + ok.sMsgId, "cs");
    EXPECT_EQ(ok.sTimeStamp, 2.5);

    SIPInfoStrt sip;
    sip.m_settingsMap.push_back("proxy", "sip.test");
    const SipRegisterQueryUpdateEventArgs update(Jid("u@h"), sip);
    EXPECT_EQ(update.infosrt.m_settingsMap.GetVal(0), "sip.test");
}

struct ShowCase {
    Status::Show show;
    bool available;
    bool caps;
    const char* expected;
};

class PresenceTranslateTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(PresenceTranslateTest, StatusBecomesItsPresence) {
    Status s;
    s.set_show(GetParam().show);
    s.set_Available(GetParam().available);
    s.set_know_capabilities(GetParam().caps);
    s.set_is_google_client(true);
    s.set_Version("v1");
    EXPECT_EQ(PresenceOutTask::TranslateStatus(s)->Str(), GetParam().expected);
}

// The version is set in each row but shows only as ver in the caps element, which needs caps to be
// true. SHOW_NONE is sent as away. When the status is not available, show and caps are left out
// and only the unavailable type remains.
INSTANTIATE_TEST_SUITE_P(
    Statuses, PresenceTranslateTest,
    ::testing::Values(
        ShowCase{Status::SHOW_NONE, true, false,
                 "<cli:presence xmlns:cli=\"jabber:client\"><cli:show>away</cli:show><cli:status/>"
                 "<cli:priority>0</cli:priority><x xmlns=\"jabber:x:delay\"/></cli:presence>"},
        ShowCase{Status::SHOW_DND, true, true,
                 "<cli:presence xmlns:cli=\"jabber:client\"><cli:show>dnd</cli:show><cli:status/>"
                 "<cli:priority>0</cli:priority><c xmlns=\"http://jabber.org/protocol/caps\" "
                 "node=\"http://provider.invalid/client/caps\" ver=\"v1\"/>"
                 "<x xmlns=\"jabber:x:delay\"/></cli:presence>"},
        ShowCase{Status::SHOW_ONLINE, false, true,
                 "<cli:presence type=\"unavailable\" xmlns:cli=\"jabber:client\"/>"}));

}  // namespace
}  // namespace mavrel

namespace mavrel {
namespace {

TEST(StatusTextTest, ShowQuietAndTrimmedTexts) {
    Status s;
    // A new Status is not available, so it reads "Offline" until set_Available(true).
    EXPECT_EQ(s.ShowStatus(), "Offline");
    s.set_Available(true);
    s.set_show(Status::SHOW_DND);
    EXPECT_EQ(s.ShowStatus(), "Busy");
    s.set_status("  at\t the \n table  ");
    // Runs of spaces, tabs and line ends shrink to one space, and both ends are trimmed.
    EXPECT_EQ(s.QuietStatus(), "at the table");
    s.set_jid(Jid("a@b/Psi-1"));
    s.set_status("Online");
    // With this jid, "Online" does not count as a text of the user's own, so the explicit status
    // falls back to the one for SHOW_DND.
    EXPECT_EQ(s.QuietStatus(), "");
    EXPECT_FALSE(s.HasQuietStatus());
    EXPECT_EQ(s.ExplicitStatus(), "Busy");
}

}  // namespace
}  // namespace mavrel
