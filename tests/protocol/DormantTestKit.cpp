#include "protocol/DormantTestKit.h"

#include "xmpp/XmppConstants.h"

#include <regex>

namespace mavrel {

namespace {
std::string WithId(std::string text, const std::string& id) {
    const auto at = text.find("{id}");
    if (at != std::string::npos)
        text.replace(at, 4, id);
    return text;
}
}  // namespace

void DormantTest::CheckStanza(const DormantStanzaCase& c) {
    std::shared_ptr<ProtocolRequestTask> task;
    OnNet([&] {
        task = c.build(client());
        task->Start();
    });
    const std::string id = task->RequestId();
    ASSERT_TRUE(std::regex_match(id, std::regex(std::string(c.idPrefix) + "[0-9]+"))) << id;
    ASSERT_TRUE(WaitUntil([&] { return !WrittenWithId(id).empty(); }));
    EXPECT_EQ(WrittenWithId(id), WithId(c.wire, id));
}

void DormantTest::CheckReply(const DormantReplyCase& c) {
    EventLines lines;
    std::shared_ptr<ProtocolRequestTask> task;
    const std::size_t before = server.Stanzas().size();
    OnNet([&] {
        task = c.start(client(), lines);
        task->Timeout.Add([this](Task*, const EventArgs&) { timeouts++; });
        task->Start();
    });
    ASSERT_TRUE(ServerGot(before + 1));
    if (c.reply.empty()) {
        ExpireTimeouts();
        ASSERT_TRUE(WaitUntil([&] { return timeouts.load() == 1; }));
    } else {
        Push(WithId(c.reply, task->RequestId()));
    }
    Settle();
    EXPECT_EQ(lines.All(), c.lines);
    bool done = false;
    OnNet([&] { done = task->IsDone(); });
    EXPECT_TRUE(done);
}

// The sample push as a set and as a get is taken and answered once each; as
// a result it is taken and read but not answered, being an answer itself;
// from a stranger it is not taken, and the stack refuses it.
void DormantTest::CheckPush(const DormantPushCase& c) {
    EventLines lines;
    std::shared_ptr<ProtocolListenerTask> task;
    OnNet([&] {
        task = c.listen(client(), lines);
        task->Start();
    });
    const std::string from = kDormantTable + "/dealer";
    Push(Iq("set", "p1", from, c.query));
    Push(Iq("get", "p2", from, c.query));
    Push(Iq("result", "p3", from, c.query));
    Push(Iq("set", "p4", "mallory@elsewhere.example/x", c.query));
    Settle();
    EXPECT_EQ(lines.All(), (std::vector<std::string>{c.line, c.line, c.line}));
    ASSERT_TRUE(
        server.WaitUntil([&] { return !AnswerTypeFor("p2").empty(); }, std::chrono::seconds(2)));
    for (const char* id : {"p1", "p2"}) {
        std::size_t answers = 0;
        for (const auto& s : server.Stanzas())
            answers += s->Attr(XmppConstants::QN_ID) == id;
        EXPECT_EQ(answers, 1u) << id;
        EXPECT_EQ(AnswerTypeFor(id), "result") << id;
        EXPECT_EQ(AnswerTo(id), from) << id;
    }
    EXPECT_EQ(AnswerTypeFor("p3"), "");
    ASSERT_TRUE(
        server.WaitUntil([&] { return !AnswerTypeFor("p4").empty(); }, std::chrono::seconds(2)));
    EXPECT_EQ(AnswerTypeFor("p4"), "error");
}

}  // namespace mavrel
