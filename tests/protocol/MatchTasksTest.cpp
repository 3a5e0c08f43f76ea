#include "protocol/ProtocolHarness.h"
#include "protocol/StanzaText.h"
#include "protocol/match/ActiveTableGetTask.h"
#include "protocol/match/RejoinActiveTableTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kActiveNs = "game:iq:activetable";
const std::string kRejoinNs = "game:iq:joinactivetable";

class ActiveTableTest : public ProtocolTest {
protected:
    // Sends the request and waits until the server has it.
    void Send() {
        task = Started<ActiveTableGetTask>([this](ActiveTableGetTask& t) {
            ok.Attach(t.OnActiveTableRetrieved);
            failed.Attach(t.OnActiveTableRetrieveError);
            t.GetActiveTables(Jid(kGameDomain));
        });
    }
    bool Done() {
        bool done = false;
        OnNet([&] { done = task->IsDone(); });
        return done;
    }

    std::shared_ptr<ActiveTableGetTask> task;
    Recorder<GenericEventArgs1<Jid>> ok;
    Recorder<GenericEventArgs1<std::string>> failed;
};

TEST_F(ActiveTableTest, ResultNamesTheRunningTableWithItsResource) {
    Send();
    Push(Iq("result", task->RequestId(), kGameDomain,
            Query(kActiveNs, "<table>table7@game.chat.test/seat2</table>")));
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data_.Str(), "table7@game.chat.test/seat2");
    EXPECT_EQ(failed.Count(), 0u);
    EXPECT_TRUE(Done());
}

TEST_F(ActiveTableTest, ResultWithoutOrWithEmptyTableMeansNoTable) {
    for (const std::string inner : {"", "<table/>"}) {
        Send();
        Push(Iq("result", task->RequestId(), kGameDomain, Query(kActiveNs, inner)));
    }
    ASSERT_EQ(ok.Count(), 2u);
    EXPECT_FALSE(ok.At(0).data_.HasParts());
    EXPECT_FALSE(ok.At(1).data_.HasParts());
}

TEST_F(ActiveTableTest, ResultWithoutQueryEndsTheTaskWithTheError) {
    Send();
    Push(Iq("result", task->RequestId(), kGameDomain, ""));
    EXPECT_EQ(ok.Count(), 0u);
    ASSERT_EQ(failed.Count(), 1u);
    EXPECT_EQ(failed.At(0).data_, "");
    EXPECT_TRUE(Done());
}

TEST_F(ActiveTableTest, ErrorReplyCarriesTheServersTextOrNone) {
    Send();
    Push(Iq("error", task->RequestId(), kGameDomain,
            "<error xmlns=\"" + kActiveNs + "\">no tables today</error>"));
    // Without the namespace's error child the text is empty.
    Send();
    Push(Iq("error", task->RequestId(), kGameDomain, "<error>client-namespace</error>"));
    ASSERT_EQ(failed.Count(), 2u);
    EXPECT_EQ(failed.At(0).data_, "no tables today");
    EXPECT_EQ(failed.At(1).data_, "");
    EXPECT_EQ(ok.Count(), 0u);
}

TEST_F(ActiveTableTest, ReplyFromAnotherAllowedSenderCompletesButAStrangerIsIgnored) {
    Send();
    Push(Iq("result", task->RequestId(), "mallory@elsewhere.test/x",
            Query(kActiveNs, "<table>trap@elsewhere.test</table>")));
    EXPECT_EQ(ok.Count(), 0u);
    // The chat host itself may answer for the game component.
    Push(Iq("result", task->RequestId(), "chat.test",
            Query(kActiveNs, "<table>table7@game.chat.test</table>")));
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data_.Str(), "table7@game.chat.test");
}

TEST_F(ActiveTableTest, OnlyTheFirstReplyCounts) {
    Send();
    const std::string id = task->RequestId();
    server.Push(Iq("result", id, kGameDomain, Query(kActiveNs, "<table>a@game.chat.test</table>")));
    Push(Iq("result", id, kGameDomain, Query(kActiveNs, "<table>b@game.chat.test</table>")));
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data_.Str(), "a@game.chat.test");
}

TEST_F(ActiveTableTest, TimeoutRaisesTheErrorThenTimeoutAndALateReplyIsNotTaken) {
    Send();
    std::vector<std::string> order;
    std::mutex lock;
    OnNet([&] {
        task->OnActiveTableRetrieveError.Add([&](Task*, const auto&) {
            std::lock_guard g(lock);
            order.push_back("error");
        });
        task->Timeout.Add([&](Task*, const EventArgs&) {
            std::lock_guard g(lock);
            order.push_back("timeout");
        });
    });
    clock.clock.Advance(29'000);
    OnNet([&] { task->GetRunner()->PollTasks(); });
    Settle();
    EXPECT_EQ(failed.Count(), 0u);
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return timeouts.load() == 1; }));
    ASSERT_EQ(failed.Count(), 1u);
    EXPECT_EQ(failed.At(0).data_, "");
    {
        std::lock_guard g(lock);
        EXPECT_EQ(order, (std::vector<std::string>{"error", "timeout"}));
    }
    Push(Iq("result", task->RequestId(), kGameDomain,
            Query(kActiveNs, "<table>late@game.chat.test</table>")));
    EXPECT_EQ(ok.Count(), 0u);
    EXPECT_TRUE(Done());
}

class RejoinTest : public ProtocolTest {
protected:
    void Send(bool join) {
        const std::size_t before = server.Stanzas().size();
        OnNet([&] {
            task = std::make_shared<RejoinActiveTableTask>(client());
            ok.Attach(task->OnRejoinTableSuccess);
            failed.Attach(task->OnRejoinTableError);
            task->RejoinActiveTables(kTable, join, "mavrelandroid");
            task->Start();
        });
        ASSERT_TRUE(ServerGot(before + 1));
    }

    const Jid kTable{"table7@game.chat.test/t"};
    std::shared_ptr<RejoinActiveTableTask> task;
    Recorder<GenericEventArgs2<Jid, bool>> ok;
    Recorder<GenericEventArgs3<Jid, bool, std::string>> failed;
};

TEST_F(RejoinTest, BareResultConfirmsTheRequestsTableAndChoice) {
    Send(false);
    // The table itself answers; the result's content is not read.
    Push(Iq("result", task->RequestId(), "table7@game.chat.test/t", ""));
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data1_, kTable);
    EXPECT_FALSE(ok.At(0).data2_);
}

TEST_F(RejoinTest, ErrorAndTimeoutRepeatTableAndChoice) {
    Send(true);
    Push(Iq("error", task->RequestId(), "table7@game.chat.test",
            "<error xmlns=\"" + kRejoinNs + "\">table over</error>"));
    // An iq without a type is no result: the request ends with its error at
    // once rather than at its time-out.
    Send(true);
    Push("<iq id=\"" + task->RequestId() + "\" from=\"game.chat.test\"/>");
    EXPECT_EQ(failed.Count(), 2u);
    Send(false);
    ExpireTimeouts();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 3; }));
    EXPECT_EQ(failed.At(0).data1_, kTable);
    EXPECT_TRUE(failed.At(0).data2_);
    EXPECT_EQ(failed.At(0).data3_, "table over");
    // Each repeats its own choice; the time-out carries no text.
    EXPECT_TRUE(failed.At(1).data2_);
    EXPECT_FALSE(failed.At(2).data2_);
    EXPECT_EQ(failed.At(2).data3_, "");
    EXPECT_EQ(ok.Count(), 0u);
}

}  // namespace
}  // namespace mavrel
