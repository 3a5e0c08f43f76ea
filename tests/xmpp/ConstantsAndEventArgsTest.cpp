/*
 * Checks the XMPP name constants and the event argument records by building values and reading
 * them back. The name tests compare namespaces, local parts and aliases. The record tests give
 * neighbouring parameters different values, so that an argument landing in the wrong field changes
 * the result. One record also travels through a multicast event before it is read.
 */
#include "xmpp/XmppConstants.h"
#include "xmpp/events/ContactEventArgs.h"
#include "xmpp/events/ErrorMessageEventArgs.h"
#include "xmpp/events/GenericEventArgs.h"
#include "xmpp/events/LoggedOutEventArgs.h"
#include "xmpp/events/MessageEventArgs.h"
#include "xmpp/events/PokerGameEventArgs.h"
#include "xmpp/events/RegisterEventArgs.h"
#include "xmpp/events/RosterEventArgs.h"
#include "xmpp/events/TransportEventArgs.h"
#include "xmpp/events/TypedEventArgs.h"
#include "xmpp/events/VCardEventArgs.h"

#include "device/Event.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using C = XmppConstants;

TEST(XmppConstantsTest, StanzaAttributesHaveNoNamespace) {
    // In XML an attribute without a prefix is in no namespace, even when its element has a default
    // one. So these four must report an empty namespace although the iq element carries
    // jabber:client.
    for (const QName* q : {&C::QN_TO, &C::QN_FROM, &C::QN_TYPE, &C::QN_ID}) {
        EXPECT_EQ(q->Namespace(), "");
    }
    EXPECT_EQ(C::QN_IQ.Namespace(), "jabber:client");
    EXPECT_EQ(C::QN_SASL_ZOLVIAUTH.LocalPart(), "zolviauth");
    EXPECT_EQ(C::QN_SASL_AUTH.LocalPart(), "auth2");
    EXPECT_EQ(C::QN_RELAY_QUERY.Namespace(), "google:relay");
    EXPECT_EQ(C::QN_XML_LANG.Namespace(), XmlConstants::NS_XML);
    EXPECT_EQ(C::ns_stream(), "http://etherx.jabber.org/streams");
}

TEST(XmppConstantsTest, AliasedNamesAreEqual) {
    EXPECT_EQ(C::QN_IQ_REGISTER_QUERY, C::QN_IQ_UNREGISTER_QUERY);
    EXPECT_EQ(C::QN_IQ_REGISTER_QUERY, C::QN_REGISTER_QUERY);
    EXPECT_EQ(C::QN_VALUE_NS_DATA, C::QN_REGISTER_FIELD_VALUE);
    EXPECT_EQ(C::QN_MUC_DATA, C::QN_X_DATA);
    // Equality alone would also hold for two names built separately from the same text; this asks
    // that both constants rest on one record.
    EXPECT_TRUE(C::QN_MUC_DATA.SharesRecordWith(C::QN_X_DATA));
}

TEST(EventArgsTest, RecordsTravelThroughAMulticastEvent) {
    Event<void*, const GenericEventArgs5<Jid, std::string, MessageReceivedType, bool, bool>&> chat;
    std::string seen;
    // The handler copies what it needs into seen, because the record raised below is a temporary
    // that ends with that statement. sub is declared after chat and seen, so it is destroyed
    // before both.
    EventSubscription sub(chat, [&](void*, const auto& a) {
        // to_string prints the enum as its number, so the expected "u@h/r|hi|1" also pins
        // BOT_MESSAGE to 1.
        seen = a.data1_.Str() + "|" + a.data2_ + "|" + std::to_string(a.data3_);
    });
    chat.Raise(nullptr, {Jid("u@h/r"), "hi", BOT_MESSAGE, false, false});
    EXPECT_EQ(seen, "u@h/r|hi|1");

    GenericEventArgs8<int, int, int, int, int, int, int, int> eight(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(eight.data8_, 8);
    TypedEventArgs<int> typed(5);
    EXPECT_EQ(typed.data, 5);
}

TEST(EventArgsTest, NamedRecords) {
    LoggedOutEventArgs out(ERROR_SOCKET, 100, true);
    EXPECT_EQ(out.error, ERROR_SOCKET);
    EXPECT_EQ(out.subcode, 100);
    EXPECT_TRUE(out.checkMaintainance);

    MessageEventArgs plain(Jid("u@h"), "t", CHAT_MESSAGE, false);
    // The form without a stamp leaves delay unset rather than empty, so a reader can tell "no
    // stamp" from a stamp text.
    EXPECT_FALSE(plain.delay.has_value());
    MessageEventArgs stamped(Jid("u@h"), "t", CHAT_MESSAGE, true, "20240101T00:00:00");
    EXPECT_EQ(stamped.delay.value(), "20240101T00:00:00");

    // The whole text has to be a number: "12abc" gives 0, not the leading 12.
    PokerGameRequestEventArgs bad("t", "n", Jid("u@h"), std::string_view("12abc"));
    EXPECT_EQ(bad.MinBuy, 0);
    // The amount needs more than 32 bits. Cut to 32 bits, 9000000000 would read as 410065408.
    PokerGameRequestEventArgs big("t", "n", Jid("u@h"), std::string_view("9000000000"));
    EXPECT_EQ(big.MinBuy, 9'000'000'000);
    // Text that is no number overwrites the earlier 9000000000 with 0 instead of leaving it in
    // place.
    big.SetMinBuy("x");
    EXPECT_EQ(big.MinBuy, 0);
}

// Records whose constructors take several texts in a row: each text lands in
// its own field.
TEST(EventArgsTest, RecordsKeepTheirConstructorOrder) {
    const BuddyVCardUpdatedEventArgs card(Jid("u@h"), "f.png", "nick", "555", true);
    EXPECT_EQ(card.fileName + card.nickName + card.phoneNumber, "f.pngnick555");
    EXPECT_TRUE(card.mine);

    const RosterUpdateEventArgs roster(Jid("u@h"), "both", "Ann", "Friends", ADDBUDDY);
    EXPECT_EQ(roster.subscribe + "|" + roster.name + "|" + roster.groupname, "both|Ann|Friends");
    EXPECT_EQ(roster.type, ADDBUDDY);

    auto stanza = std::make_shared<const XmlElement>(XmppConstants::QN_IQ);
    auto error = std::make_shared<const XmlElement>(XmppConstants::QN_ERROR);
    const ErrorMessageEventArgs failed(stanza, "iq", "cancel", "gone", error);
    EXPECT_EQ(failed.name + "|" + failed.type + "|" + failed.text, "iq|cancel|gone");
    // Compares the two pointers, so the record must refer to the very element passed in, not to an
    // equal copy.
    EXPECT_EQ(failed.elem, error);

    const ZolviGroupUpdateEventArgs group("g", "i", "label", true);
    EXPECT_EQ(group.group + group.item + group.itemLabel, "gilabel");
    const RegisterQueryUpdateEventArgs reg(Jid("u@h"), "user", "pass");
    EXPECT_EQ(reg.usernmae + "|" + reg.password, "user|pass");
    const SmsSuccessErrorEventArgs sms(Jid("u@h"), "+15550100", "hello");
    EXPECT_EQ(sms.to_ + "|" + sms.messgae_, "+15550100|hello");

    // The braces fill each entry by position: iVar is the second text and iLabel the third, which
    // the two checks below read from different entries.
    const CaptchaRegisterListEventArgs form({{"text-single", "username", "Name", ""}}, nullptr,
                                            {"fixed", "captcha", "Type the word", "w"});
    EXPECT_EQ(form.formEleInfoList.at(0).iVar, "username");
    EXPECT_EQ(form.captchaInfo.iLabel, "Type the word");

    const ReadPacketEventArgs packet({1, 2, 3}, 3, TalkSocketAddress("relay.test", 3478));
    EXPECT_EQ(packet.len, 3u);
    EXPECT_EQ(packet.address.port(), 3478u);
}

}  // namespace
}  // namespace mavrel
