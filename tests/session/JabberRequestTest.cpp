#include "session/EngineHarness.h"
#include "session/JabberMessageType.h"
#include "xmpp/XmppConstants.h"
#include "xmpp/threads/Message.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// Logs every request result event of the engine with its values.
void RecordResults(Jabber& engine, EventLog& log) {
    engine.OnActiveTableRetrieved.Add(
        [&](Jabber*, const GenericEventArgs1<Jid>& e) { log.Add("ActiveTable " + e.data_.Str()); });
    engine.OnActiveTableRetrieveError.Add([&](Jabber*, const GenericEventArgs1<std::string>& e) {
        log.Add("ActiveTableError " + e.data_);
    });
    engine.OnRejoinTableSuccess.Add([&](Jabber*, const GenericEventArgs2<Jid, bool>& e) {
        log.Add("Rejoin " + e.data1_.Str() + " " + (e.data2_ ? "yes" : "no"));
    });
    engine.OnRejoinTableError.Add([&](Jabber*, const GenericEventArgs3<Jid, bool, std::string>& e) {
        log.Add("RejoinError " + e.data1_.Str() + " " + (e.data2_ ? "yes" : "no"));
    });
    engine.VCardUpdated.Add(
        [&](Jabber*, const FriendVCardEventArgs& e) { log.Add("VCardUpdated " + e.FBId); });
    engine.VCardError.Add([&](Jabber*, const FriendVCardEventArgs& e) {
        log.Add("VCardError " + e.FBId + " " + e.FileName + " " + e.Hash);
    });
    engine.VCardSet.Add([&](Jabber*, const GenericEventArgs1<VCardInfoStrt>& e) {
        log.Add("VCardSet " + e.data_.m_id);
    });
    engine.OnPaymentReceiptSuccess.Add(
        [&](Jabber*, const GenericEventArgs1<std::string>& e) { log.Add("Receipt " + e.data_); });
    engine.OnPaymentReceiptError.Add(
        [&](Jabber*, const GenericEventArgs3<std::string, std::string, std::string>& e) {
            log.Add("ReceiptError " + e.data1_ + " " + e.data2_);
        });
    engine.OnPromotionalGamesSuccess.Add(
        [&](Jabber*, const GenericEventArgs1<std::vector<PromotionalGame>>& e) {
            log.Add("Promotions " + std::to_string(e.data_.size()));
        });
    engine.OnPromotionalGamesError.Add(
        [&](Jabber*, const GenericEventArgs1<std::string>&) { log.Add("PromotionsError"); });
    engine.OnGetPdmsListSuccess.Add(
        [&](Jabber*, const GenericEventArgs1<std::vector<GetPdmDataStruct>>& e) {
            log.Add("Pdms " + std::to_string(e.data_.size()));
        });
    engine.OnGetPdmsListError.Add(
        [&](Jabber*, const GenericEventArgs1<std::string>& e) { log.Add("PdmsError " + e.data_); });
    engine.OnGetTournamentSuccess.Add(
        [&](Jabber*, const GenericEventArgs1<std::shared_ptr<TournamentStruct>>&) {
            log.Add("Tournament");
        });
    engine.OnGetTournamentError.Add([&](Jabber*, const GenericEventArgs1<std::string>& e) {
        log.Add("TournamentError " + e.data_);
    });
}

struct NoThreadCase {
    const char* name;
    std::function<void(Jabber&)> call;
    const char* event;
};

class JabberNoThreadTest : public ::testing::TestWithParam<NoThreadCase> {};

TEST_P(JabberNoThreadTest, RequestWithoutANetworkThreadEndsWithItsErrorAtOnce) {
    EngineHarness h;
    RecordResults(*h.engine, h.log);
    GetParam().call(*h.engine);
    const auto entries = h.log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], GetParam().event);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, JabberNoThreadTest,
    ::testing::Values(
        NoThreadCase{"active_table", [](Jabber& j) { j.GetActiveTable(); }, "ActiveTableError "},
        NoThreadCase{"rejoin",
                     [](Jabber& j) { j.RejoinActiveTable(Jid("t1@table.test"), true, "android"); },
                     "RejoinError t1@table.test yes"},
        NoThreadCase{"get_vcard", [](Jabber& j) { j.GetVCard("f1", "/p/f1.png", "h1", "d"); },
                     "VCardError f1 /p/f1.png h1"},
        NoThreadCase{"promotions", [](Jabber& j) { j.GetPromotionalGames("android"); },
                     "PromotionsError"},
        NoThreadCase{"pdms", [](Jabber& j) { j.GetPdmsList(); },
                     "PdmsError Error in retrieving Pdms..!!"},
        NoThreadCase{"receipt",
                     [](Jabber& j) {
                         j.SendPaymentReceiptToServer("dev", "android", "gems_10", "tok", "1.2",
                                                      "sig");
                     },
                     "ReceiptError gems_10 Payment receipt error"},
        NoThreadCase{"tournament", [](Jabber& j) { j.GetTournamentData(); },
                     "TournamentError Error occured while getting tournament details"}),
    [](const auto& info) { return std::string(info.param.name); });

std::unique_ptr<XmlElement> Reply(const XmlElement& iq, const char* type, const std::string& ns,
                                  const std::function<void(XmlElement&)>& fill = {}) {
    auto reply = std::make_unique<XmlElement>(XmppConstants::QN_IQ);
    reply->AddAttr(XmppConstants::QN_TYPE, type);
    reply->AddAttr(XmppConstants::QN_ID, iq.Attr(XmppConstants::QN_ID));
    if (std::string(type) == "result") {
        auto query = std::make_unique<XmlElement>(QName(true, ns, "query"), true);
        if (fill)
            fill(*query);
        reply->AddElement(std::move(query));
    } else {
        auto error = std::make_unique<XmlElement>(XmppConstants::QN_ERROR);
        error->AddAttr(XmppConstants::QN_CODE, "500");
        reply->AddElement(std::move(error));
    }
    return reply;
}

void AddChild(XmlElement& parent, const std::string& ns, const char* name, const char* text) {
    auto child = std::make_unique<XmlElement>(QName(true, ns, name));
    child->AddText(text);
    parent.AddElement(std::move(child));
}

struct RequestCase {
    const char* name;
    std::function<void(Jabber&)> call;
    std::string ns;
    const char* type;
    const char* to;  // "" for no recipient
    const char* idPrefix;
    std::vector<std::pair<const char*, const char*>> children;  // query children in order
    std::function<void(XmlElement&)> fill;
    const char* success;
    const char* error;
};

class JabberRequestTest : public ::testing::TestWithParam<std::tuple<RequestCase, bool>> {};

TEST_P(JabberRequestTest, RequestSendsItsIqAndRelaysTheOutcome) {
    const auto& [c, succeed] = GetParam();
    EngineHarness h;
    RecordResults(*h.engine, h.log);
    h.server.SetResponder(c.ns, [&c, succeed = succeed](const XmlElement& iq) {
        return Reply(iq, succeed ? "result" : "error", c.ns, c.fill);
    });
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    c.call(*h.engine);
    const char* outcome = succeed ? c.success : c.error;
    if (outcome != nullptr) {
        const std::string expected = outcome;
        ASSERT_TRUE(h.log.WaitFor(expected.substr(0, expected.find(' ')))) << expected;
        EXPECT_EQ(h.log.Entries().back(), expected);
    } else {
        // The store request relays only its success.
        ASSERT_TRUE(h.WaitForReceived(c.ns, 1));
        h.Sync();
        EXPECT_EQ(h.log.Entries().back().rfind("LoggedIn", 0), 0u);
    }

    const auto sent = h.Received(c.ns);
    ASSERT_EQ(sent.size(), 1u);
    const XmlElement& iq = *sent[0];
    EXPECT_EQ(iq.Attr(XmppConstants::QN_TYPE), c.type);
    EXPECT_EQ(iq.Attr(XmppConstants::QN_TO), c.to);
    EXPECT_EQ(iq.HasAttr(XmppConstants::QN_TO), std::string(c.to) != "");
    EXPECT_EQ(iq.Attr(XmppConstants::QN_ID).rfind(c.idPrefix, 0), 0u) << iq.Str();
    std::vector<std::pair<std::string, std::string>> children;
    for (const XmlElement* e = iq.FirstElement()->FirstElement(); e != nullptr;
         e = e->NextElement()) {
        children.emplace_back(e->Name().LocalPart(), e->BodyText());
    }
    std::vector<std::pair<std::string, std::string>> want;
    for (const auto& [n, t] : c.children)
        want.emplace_back(n, t);
    want.emplace_back("pvg", "android-1.2.3-zolvi");
    EXPECT_EQ(children, want);
    // A request's failure forces no logout.
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);
}

VCardInfoStrt OwnCard() {
    VCardInfoStrt v;
    v.m_id = "me1";
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Requests, JabberRequestTest,
    ::testing::
        Combine(
            ::testing::Values(
                RequestCase{"active_table",
                            [](Jabber& j) { j.GetActiveTable(); },
                            "game:iq:activetable",
                            "get",
                            "chat.test",
                            "ActiveTableGetTask",
                            {},
                            [](XmlElement& q) {
                                AddChild(q, "game:iq:activetable", "table", "t7@table.chat.test");
                            },
                            "ActiveTable t7@table.chat.test",
                            "ActiveTableError "},
                RequestCase{"rejoin",
                            [](Jabber& j) {
                                j.RejoinActiveTable(Jid("t7@game.chat.test"), false, "android");
                            },
                            "game:iq:joinactivetable",
                            "get",
                            "t7@game.chat.test",
                            "RejoinActiveTableTask",
                            {{"platform", "android"}, {"choice", "no"}},
                            {},
                            "Rejoin t7@game.chat.test no",
                            "RejoinError t7@game.chat.test no"},
                RequestCase{"get_vcard",
                            [](Jabber& j) { j.GetVCard("f1", "/p/f1.png", "h1", ""); },
                            "zolvi:game:vcards",
                            "get",
                            "chat.test",
                            "vcard",
                            {{"id", "f1"}},
                            [](XmlElement& q) { AddChild(q, "zolvi:game:vcards", "id", "f1"); },
                            "VCardUpdated f1",
                            "VCardError f1 /p/f1.png h1"},
                RequestCase{"set_vcard",
                            [](Jabber& j) { j.SetVCard(OwnCard()); },
                            "zolvi:game:vcards",
                            "set",
                            "chat.test",
                            "vcard",
                            {{"id", "me1"}, {"vcard", ""}},
                            {},
                            "VCardSet me1",
                            nullptr},
                RequestCase{"promotions",
                            [](Jabber& j) { j.GetPromotionalGames("android"); },
                            "game:iq:promotions",
                            "get",
                            "chat.test",
                            "GamePromotionsTask",
                            {{"platform", "android"}},
                            {},
                            "Promotions 0",
                            "PromotionsError"},
                RequestCase{"pdms",
                            [](Jabber& j) { j.GetPdmsList(); },
                            "game:iq:pdm",
                            "get",
                            "chat.test",
                            "GetPdmsTask",
                            {},
                            {},
                            "Pdms 0",
                            "PdmsError Error in retrieving Pdms..!!"},
                RequestCase{
                    "receipt",
                    [](Jabber& j) {
                        j.SendPaymentReceiptToServer("dev1", "android", "gems_10", "ptok", "1.2",
                                                     "sig");
                    },
                    "zolvi:iq:payment",
                    "set",
                    "",
                    "PaymentRecieptTask",
                    {{"deviceid", "dev1"},
                     {"platform", "android"},
                     {"token", "ptok"},
                     {"inappversion", "1.2"},
                     {"signature", "sig"}},
                    {},
                    "Receipt gems_10",
                    "ReceiptError gems_10 Payment receipt error"},
                RequestCase{"tournament",
                            [](Jabber& j) { j.GetTournamentData(); },
                            "prux:iq:tournamentinfo",
                            "set",
                            "chat.test",
                            "GetTournamentTask",
                            {},
                            {},
                            "Tournament",
                            "TournamentError Error occured while getting tournament details"}),
            ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) ? "_success" : "_error");
    });

TEST(JabberRequestTest, UnhandledIdsHaveNoEffect) {
    EngineHarness h;
    RecordResults(*h.engine, h.log);
    h.Login();
    ASSERT_TRUE(h.log.WaitFor("LoggedIn"));
    // Everything the server got but the keep-alive, from one snapshot.
    const auto requests = [&] {
        std::size_t n = 0;
        for (const auto& st : h.server.Stanzas()) {
            const XmlElement* q = st->FirstElement();
            n += q == nullptr || q->Name().Namespace() != "google:relay";
        }
        return n;
    };
    ASSERT_TRUE(h.server.WaitForStanzas(2));
    const std::size_t before = requests();
    const std::size_t events = h.log.Entries().size();
    struct Poster : MessageHandler {
        Jabber* engine;
        void OnMessage(Message&) override {
            for (std::int32_t id :
                 {MSG_BET_SET, MSG_JOIN_VARIATION_TABLE, MSG_SELECT_VARIATION, MSG_SENDCONTACTS,
                  MSG_GETMESSAGINGRESOURCE, MSG_TRY_SYNCHRONIZATION, MSG_GET_PLAYER_STATS}) {
                Message m(engine, id, nullptr);
                engine->OnMessage(m);
            }
        }
    } poster;
    poster.engine = h.engine.get();
    h.engine->SendToNetworkThread(&poster);
    h.Sync();
    EXPECT_EQ(requests(), before);
    EXPECT_EQ(h.log.Entries().size(), events);
}

}  // namespace
}  // namespace mavrel
