#pragma once

#include "protocol/ProtocolHarness.h"
#include "protocol/ProtocolListenerTask.h"
#include "protocol/StanzaText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mavrel {

inline const std::string kDormantTable = "table4@game.chat.test";

// What the events of one case told, one line per raise, in order.
class EventLines {
public:
    void Add(std::string line) {
        std::lock_guard g(lock_);
        lines_.push_back(std::move(line));
    }
    std::vector<std::string> All() const {
        std::lock_guard g(lock_);
        return lines_;
    }

private:
    mutable std::mutex lock_;
    std::vector<std::string> lines_;
};

inline std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts)
        out += (out.empty() ? "" : ",") + t;
    return out;
}

// How one request is built and what it must put on the wire ("{id}" stands
// for its id).
struct DormantStanzaCase {
    const char* name;
    std::function<std::shared_ptr<ProtocolRequestTask>(XmppClient*)> build;
    std::string wire;
    const char* idPrefix;
};

// A request, the reply it gets ("{id}" its id; empty: no reply, the time-out
// runs) and the lines its events write.
struct DormantReplyCase {
    const char* name;
    std::function<std::shared_ptr<ProtocolRequestTask>(XmppClient*, EventLines&)> start;
    std::string reply;
    std::vector<std::string> lines;
};

// A listener, the query of its sample push and the line its event writes.
struct DormantPushCase {
    const char* name;
    std::function<std::shared_ptr<ProtocolListenerTask>(XmppClient*, EventLines&)> listen;
    std::string query;
    std::string line;
};

template <class T, class Fn>
std::shared_ptr<ProtocolRequestTask> BuiltOk(XmppClient* c, Fn fn) {
    auto task = std::make_shared<T>(c);
    EXPECT_EQ(fn(*task), XMPP_RETURN_OK);
    return task;
}

// The dormant families against the test server; it stays silent to their
// requests so that each test plays the server's answer itself.
class DormantTest : public ProtocolTest {
protected:
    void SetUp() override {
        for (const char* ns :
             {"prux:iq:switchtable", "tovik:iq:cancelmatchmaking", "prux:iq:joinvariation",
              "prux:iq:variationname", "prux:iq:selectedvariation", "game:iq:tipdealer",
              "game:iq:changedealer", "prux:iq:chooseindex", "prux:iq:see", "prux:iq:standup",
              "prux:iq:bet", "prux:iq:show", "prux:iq:sideshow", "prux:iq:sideshowreply",
              "prux:iq:action"})
            server.SetResponder(ns, [](const XmlElement&) { return nullptr; });
        ProtocolTest::SetUp();
    }

    void CheckStanza(const DormantStanzaCase& c);
    void CheckReply(const DormantReplyCase& c);
    void CheckPush(const DormantPushCase& c);
};

}  // namespace mavrel
