#pragma once

#include "devserver/MetaFamily.h"
#include "devserver/fixtures/meta/MetaFixtures.h"
#include "protocol/ProtocolHarness.h"
#include "protocol/StanzaText.h"
#include "testkit/TestStoreKey.h"
#include "xmpp/XmppConstants.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace mavrel {

inline const Jid kMetaServer(kGameDomain);

// A client against the test server. With samples the server answers the
// meta-game requests from its sample replies; without, the test writes each
// reply itself.
class MetaTest : public ProtocolTest {
protected:
    explicit MetaTest(bool samples = true) : samples_(samples) {}

    void SetUp() override {
        ProtocolTest::SetUp();
        if (samples_) {
            MetaFamilyOptions meta;
            meta.storeKey = testkit::kTestStoreKey;
            MetaFamily::Install(server, kGameDomain, meta);
            return;
        }
        for (const MetaFixture& f : MetaReplyFixtures())
            server.SetResponder(std::string(f.ns), [](const XmlElement&) { return nullptr; });
    }

    // Makes the task on the network thread, lets `wire` subscribe and build
    // it, starts it and waits until the server has the request.
    template <class T>
    std::shared_ptr<T> Send(const std::function<void(T&)>& wire) {
        const std::size_t before = server.Stanzas().size();
        std::shared_ptr<T> task;
        OnNet([&] {
            task = std::make_shared<T>(client());
            task->Timeout.Add([this](Task*, const EventArgs&) { timeouts++; });
            wire(*task);
            task->Start();
        });
        EXPECT_TRUE(ServerGot(before + 1));
        return task;
    }
    // Starts a listener of that kind on the network thread.
    template <class T>
    std::shared_ptr<T> Listen(const std::function<void(T&)>& wire) {
        std::shared_ptr<T> task;
        OnNet([&] {
            task = std::make_shared<T>(client());
            wire(*task);
            task->Start();
        });
        return task;
    }
    // The type of the client's answer to the stanza id, once it is there
    // ("" when none came).
    std::string AnswerFor(const std::string& id) {
        std::string type;
        server.WaitUntil(
            [&] {
                for (const auto& s : server.Stanzas()) {
                    if (s->Attr(XmppConstants::QN_ID) == id)
                        type = s->Attr(XmppConstants::QN_TYPE);
                }
                return !type.empty();
            },
            std::chrono::milliseconds(200));
        return type;
    }
    std::string SamplePush(std::string_view ns, const std::string& id,
                           std::string_view type = "set") {
        return MetaFamily::PushText(ns, kGameDomain, id, type);
    }
    // The reply a test writes for the task's request.
    void Reply(const ProtocolRequestTask& task, const std::string& type, const std::string& inner,
               const std::string& from = kGameDomain) {
        Push(Iq(type, task.RequestId(), from, inner));
    }
    // Waits for the reply the server wrote itself.
    void WaitForAnswer(const std::function<bool()>& answered) {
        ASSERT_TRUE(WaitUntil(answered));
        Settle();
    }

    std::atomic<int> timeouts{0};

private:
    bool samples_;
};

// The tests write every reply themselves.
class ScriptedMetaTest : public MetaTest {
protected:
    ScriptedMetaTest() : MetaTest(false) {}
};

}  // namespace mavrel
