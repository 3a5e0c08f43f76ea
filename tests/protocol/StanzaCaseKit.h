#pragma once

#include "protocol/ProtocolHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>

namespace mavrel {

// One request: how it is built, its iq up to the query ("{id}" is the task's
// id), its namespace and the children of its query before the pvg.
struct QueryStanzaCase {
    const char* name;
    std::function<std::shared_ptr<ProtocolRequestTask>(XmppClient*)> build;
    const char* idPrefix;
    std::string head;
    std::string ns;
    std::string children;
};

// A case's builder: makes the task and expects its build operation to succeed.
template <class T, class Fn>
std::function<std::shared_ptr<ProtocolRequestTask>(XmppClient*)> Builds(Fn fn) {
    return [fn](XmppClient* c) {
        auto task = std::make_shared<T>(c);
        EXPECT_EQ(fn(*task), XMPP_RETURN_OK);
        return std::static_pointer_cast<ProtocolRequestTask>(task);
    };
}

// Starts the case's request and compares what the client wrote, byte for byte.
class QueryStanzaCaseTest : public ProtocolTest,
                            public ::testing::WithParamInterface<QueryStanzaCase> {
protected:
    static inline const std::string kPvg = "<pvg>mavrelandroid-1.2.3-zolvi</pvg>";

    void ExpectExactStanza() {
        const QueryStanzaCase& c = GetParam();
        std::shared_ptr<ProtocolRequestTask> task;
        OnNet([&] {
            task = c.build(client());
            task->Start();
        });
        const std::string id = task->RequestId();
        ASSERT_TRUE(std::regex_match(id, std::regex(std::string(c.idPrefix) + "[0-9]+"))) << id;
        std::string expected =
            c.head + "<query xmlns=\"" + c.ns + "\">" + c.children + kPvg + "</query></iq>";
        expected.replace(expected.find("{id}"), 4, id);
        ASSERT_TRUE(WaitUntil([&] { return !WrittenWithId(id).empty(); }));
        EXPECT_EQ(WrittenWithId(id), expected);
    }
};

}  // namespace mavrel
