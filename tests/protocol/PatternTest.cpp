/*
 * Tests how the shared request and listener base classes cope with a number that cannot be read,
 * then the number readers themselves. Two small probe tasks parse a count strictly. A bad count
 * throws out of their parse method, and the base class has to turn that into an error event for a
 * request, or into a dropped but still acknowledged push for a listener.
 */
#include "device/LogCapture.h"
#include "protocol/ProtocolHarness.h"
#include "protocol/ProtocolListenerTask.h"
#include "protocol/ProtocolText.h"
#include "protocol/StanzaText.h"
#include "protocol/meta/MetaRequestTask.h"
#include "xmpp/events/GenericEventArgs.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const QName kProbeQuery{true, "test:probe", "query"};
// The pushed count elements have no xmlns of their own and take the query's, so both names share
// one namespace.
const QName kProbeCount{true, "test:probe", "count"};

// A request that reads its one number strictly, to drive the pattern's
// handling of unreadable replies.
class ProbeRequestTask : public MetaRequestTask {
public:
    explicit ProbeRequestTask(Task* parent) : MetaRequestTask(parent) {}
    // This just builds the request; Start must follow before it is sent.
    XmppReturnStatus Ask(const Jid& to) {
        return Build("get", to, NextId("ProbeRequestTask", next_id),
                     ProtocolText::MakeQuery(kProbeQuery));
    }
    TaskEvent<GenericEventArgs1<int>> Ok;
    TaskEvent<GenericEventArgs1<std::string>> Failed;

protected:
    void ParseReply(const XmlElement& reply) override {
        const XmlElement* q = reply.FirstNamed(kProbeQuery);
        // The number is read before Raise is entered, so a throw here leaves Ok silent and the
        // outcome to OnParseFailure.
        Ok.Raise(this, GenericEventArgs1<int>(
                           ProtocolText::StrictInt32(ProtocolText::ChildText(*q, kProbeCount))));
    }
    void OnParseFailure() override { Failed.Raise(this, GenericEventArgs1<std::string>("bad")); }

private:
    // Shared by all instances, so two probes alive together get different request ids.
    static inline std::atomic<int> next_id{0};
};

class ProbeListenerTask : public ProtocolListenerTask {
public:
    // Claims sets and gets alike, parses while the push is being dispatched, and leaves the
    // acknowledgement to a later step.
    explicit ProbeListenerTask(Task* parent)
        : ProtocolListenerTask(parent, kProbeQuery, Claim::AnyType, Ack::OnStep,
                               ParseWhen::OnClaim) {}
    TaskEvent<GenericEventArgs1<int>> Got;

protected:
    void ParsePush(const XmlElement& push) override {
        const XmlElement* q = push.FirstNamed(kProbeQuery);
        Got.Raise(this, GenericEventArgs1<int>(
                            ProtocolText::StrictInt32(ProtocolText::ChildText(*q, kProbeCount))));
    }
};

class PatternTest : public ProtocolTest {};

TEST_F(PatternTest, UnreadableReplyRaisesTheErrorEventAndTheThreadGoesOn) {
    LogCapture log;
    Recorder<GenericEventArgs1<int>> ok;
    Recorder<GenericEventArgs1<std::string>> failed;
    std::shared_ptr<ProbeRequestTask> a, b;
    OnNet([&] {
        a = std::make_shared<ProbeRequestTask>(client());
        b = std::make_shared<ProbeRequestTask>(client());
        // Handlers are attached before Start, and both requests are in flight together, so the bad
        // reply to one could disturb the other.
        for (auto& t : {a, b}) {
            ok.Attach(t->Ok);
            failed.Attach(t->Failed);
            t->Ask(Jid(kGameDomain));
            t->Start();
        }
    });
    ASSERT_TRUE(ServerGot(2));
    // Both replies come from another trusted sender than the addressee.
    Push(Iq("result", a->RequestId(), "chat.test", Query("test:probe", "<count>12x</count>")));
    Push(Iq("result", b->RequestId(), "chat.test", Query("test:probe", "<count>12</count>")));
    ASSERT_EQ(failed.Count(), 1u);
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data_, 12);
    // The log entry names the request id, which ties the failure to its request.
    EXPECT_TRUE(log.Contains(LogLevel::Error, a->RequestId()));
    bool done = false;
    // Task state belongs to the network thread, so it is read there. The failed request must
    // finish too, not linger until its time-out.
    OnNet([&] { done = a->IsDone() && b->IsDone(); });
    EXPECT_TRUE(done);
}

TEST_F(PatternTest, ListenerSurvivesAnUnreadablePushAndAnswersEveryPush) {
    Recorder<GenericEventArgs1<int>> got;
    OnNet([&] {
        auto l = std::make_shared<ProbeListenerTask>(client());
        got.Attach(l->Got);
        l->Start();
    });
    // The empty count makes p1 unreadable, so the two events expected below come from p2 and p3.
    // The sender of p3 is a full address inside the game domain.
    Push(Iq("set", "p1", "game.chat.test", Query("test:probe", "<count></count>")));
    Push(Iq("get", "p2", "game.chat.test", Query("test:probe", "<count>3</count>")));
    Push(Iq("set", "p3", "table9@game.chat.test/x", Query("test:probe", "<count>4</count>")));
    ASSERT_EQ(got.Count(), 2u);
    EXPECT_EQ(got.At(0).data_, 3);
    EXPECT_EQ(got.At(1).data_, 4);
    // Acknowledgements go out when the listener is stepped, after the
    // dispatch: wait for the last one.
    std::vector<std::string> answered;
    ASSERT_TRUE(server.WaitUntil([&] {
        // The condition runs repeatedly and rescans from the start, so old entries must go or they
        // would be listed twice.
        answered.clear();
        for (const auto& s : server.Stanzas()) {
            const std::string_view id = s->Attr(XmppConstants::QN_ID);
            // The filter leaves out other traffic, such as the answers to Push's own "sync"
            // stanzas.
            if (id.rfind("p", 0) == 0)
                answered.push_back(std::string(id) + ":" +
                                   std::string(s->Attr(XmppConstants::QN_TYPE)));
        }
        return !answered.empty() && answered.back().rfind("p3", 0) == 0;
    }));
    // The unreadable set is still answered, and so is the get.
    EXPECT_EQ(answered, (std::vector<std::string>{"p1:result", "p2:result", "p3:result"}));
}

TEST(ProtocolTextTest, NumbersReadStrictlyOrLeniently) {
    EXPECT_EQ(ProtocolText::LenientInt64("42"), 42);
    EXPECT_EQ(ProtocolText::LenientInt64("-7"), -7);
    // Both readers reject the same texts and differ in the outcome, 0 or a throw. The twenty-digit
    // number is beyond the 64-bit maximum of 9223372036854775807.
    for (const char* bad : {"", "x", "4 2", "1.5", "99999999999999999999", " ", "+-1"}) {
        EXPECT_EQ(ProtocolText::LenientInt64(bad), 0) << bad;
        EXPECT_THROW(ProtocolText::StrictInt64(bad), ProtocolParseError) << bad;
    }
    // The value fits 64 bits but exceeds 2147483647, so it is rejected rather than cut down to a
    // negative number.
    EXPECT_EQ(ProtocolText::LenientInt32("3000000000"), 0);
    EXPECT_THROW(ProtocolText::StrictInt32("3000000000"), ProtocolParseError);
    EXPECT_EQ(ProtocolText::StrictInt32("+5"), 5);
    // Blanks around the number are allowed.
    EXPECT_EQ(ProtocolText::StrictInt32(" 12\t"), 12);
    EXPECT_EQ(ProtocolText::LenientInt32(" -3 "), -3);
    EXPECT_FLOAT_EQ(ProtocolText::LenientFloat(" 1.5 "), 1.5f);
    // Trailing text spoils the whole value; the leading 1.5 is not kept.
    EXPECT_EQ(ProtocolText::LenientFloat("1.5x"), 0.0f);
}

}  // namespace
}  // namespace mavrel
