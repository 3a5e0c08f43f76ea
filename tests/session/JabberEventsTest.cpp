#include "session/Jabber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

// An engine whose roster, presence and gateway results are raised by the
// test, the way a subclass that starts those features would.
class RosterEngine : public Jabber {
public:
    using Jabber::Jabber;
    ~RosterEngine() override { Shutdown(); }

    void RaiseAll() {
        SignalRosterError(EventArgs{});
        SignalRosterAddError(TypedEventArgs<RosterOutType>(ADDBUDDY));
        SignalRosterUpdate(RosterUpdateEventArgs(Jid("a@x"), "both", "Ann", "friends", BUDDYLIST));
        SignalEndBuddyList(EventArgs{});
        Status status;
        status.set_jid(Jid("a@x/r"));
        SignalStatusUpdate(TypedEventArgs<Status>(status));
        SignalNormalMessageRecieved(NormalMessageEventArgs(Jid("b@x"), "hi", "subject"));
        SignalGatewatError(TypedEventArgs<std::string>("gateway down"));
    }
};

// A subclass that publishes differently overrides the raise operation.
class QuietRosterEngine : public RosterEngine {
public:
    using RosterEngine::RosterEngine;

protected:
    void SignalRosterUpdate(const RosterUpdateEventArgs&) override {}
};

TEST(EngineEventsTest, RosterPresenceAndGatewayResultsReachTheirEventsFromTheEngine) {
    RosterEngine engine(XmppClientSettings{});
    std::vector<std::string> seen;
    auto from = [&](Jabber* sender, std::string what) {
        EXPECT_EQ(sender, &engine) << what;
        seen.push_back(std::move(what));
    };
    engine.RosterError.Add([&](Jabber* s, const EventArgs&) { from(s, "roster error"); });
    engine.RosterAddError.Add([&](Jabber* s, const TypedEventArgs<RosterOutType>& e) {
        from(s, "add error " + std::to_string(e.data));
    });
    engine.RosterUpdate.Add([&](Jabber* s, const RosterUpdateEventArgs& e) {
        from(s, "update " + e.jid.Str() + " " + e.subscribe + " " + e.name + " " + e.groupname);
    });
    engine.EndBuddyList.Add([&](Jabber* s, const EventArgs&) { from(s, "end"); });
    engine.StatusUpdate.Add([&](Jabber* s, const TypedEventArgs<Status>& e) {
        from(s, "status " + e.data.jid().Str());
    });
    engine.NormalMessageRecieved.Add([&](Jabber* s, const NormalMessageEventArgs& e) {
        from(s, "message " + e.jid.Str() + " " + e.bodytext + " " + e.subjectText);
    });
    engine.GatewatError.Add(
        [&](Jabber* s, const TypedEventArgs<std::string>& e) { from(s, "gateway " + e.data); });

    engine.RaiseAll();
    EXPECT_EQ(seen, (std::vector<std::string>{"roster error", "add error 1",
                                              "update a@x both Ann friends", "end", "status a@x/r",
                                              "message b@x hi subject", "gateway gateway down"}));

    QuietRosterEngine quiet(XmppClientSettings{});
    int updates = 0, ends = 0;
    quiet.RosterUpdate.Add([&](Jabber*, const RosterUpdateEventArgs&) { ++updates; });
    quiet.EndBuddyList.Add([&](Jabber*, const EventArgs&) { ++ends; });
    quiet.RaiseAll();
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace mavrel
