#pragma once

#include "protocol/ProtocolHarness.h"
#include "protocol/StanzaText.h"

#include <chrono>
#include <memory>
#include <string>

namespace mavrel {

// The protocol harness for push listeners: started listeners, pushes with
// numbered ids and the client's answers to them.
class ListenerTest : public ProtocolTest {
protected:
    template <class T>
    std::shared_ptr<T> Listen() {
        auto task = Make<T>();
        OnNet([&] { task->Start(); });
        return task;
    }
    // Waits until the client answered the push (at most `limit`); the
    // answer's type, "" when none came.
    std::string Answer(const std::string& id,
                       std::chrono::milliseconds limit = std::chrono::seconds(2)) {
        server.WaitUntil([&] { return !AnswerTypeFor(id).empty(); }, limit);
        return AnswerTypeFor(id);
    }
    // Sends <iq type id from><query xmlns=ns>inner</query></iq> once the
    // client has handled it; gives its id.
    std::string PushQuery(const std::string& type, const std::string& from, const std::string& ns,
                          const std::string& inner) {
        const std::string id = NextPushId();
        Push(Iq(type, id, from, Query(ns, inner)));
        return id;
    }
    std::string NextPushId() { return "p" + std::to_string(++pushes_); }

private:
    int pushes_ = 0;
};

}  // namespace mavrel
