#pragma once

#include "protocol/ProtocolHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>

namespace mavrel {

// How one request is built, and the stanza it must put on the wire ("{id}"
// stands for the task's id).
struct StanzaCase {
    const char* name;
    std::function<std::shared_ptr<ProtocolRequestTask>(XmppClient*)> build;
    std::string wire;
    const char* idPrefix;
};

template <class T, class Fn>
std::shared_ptr<ProtocolRequestTask> Built(XmppClient* c, Fn fn) {
    auto task = std::make_shared<T>(c);
    EXPECT_EQ(fn(*task), XMPP_RETURN_OK);
    return task;
}

// A table of StanzaCase rows over a protocol harness.
template <class Harness>
class StanzaCaseTest : public Harness, public ::testing::WithParamInterface<StanzaCase> {
protected:
    // Builds and starts the row's request; checks its id and its bytes.
    void ExpectTheExactIq() {
        const StanzaCase& c = this->GetParam();
        std::shared_ptr<ProtocolRequestTask> task;
        this->OnNet([&] {
            task = c.build(this->client());
            task->Start();
        });
        const std::string id = task->RequestId();
        ASSERT_TRUE(std::regex_match(id, std::regex(std::string(c.idPrefix) + "[0-9]+"))) << id;
        std::string expected = c.wire;
        expected.replace(expected.find("{id}"), 4, id);
        ASSERT_TRUE(this->WaitUntil([&] { return !this->WrittenWithId(id).empty(); }));
        EXPECT_EQ(this->WrittenWithId(id), expected);
    }
};

}  // namespace mavrel
