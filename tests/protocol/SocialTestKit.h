#pragma once

#include "devserver/SocialFamily.h"
#include "devserver/fixtures/social/SocialFixtures.h"
#include "protocol/MetaTestKit.h"

#include <string>

namespace mavrel {

// A client against the test server answering the social and content
// families: from its sample replies, or (scripted) not at all, so the test
// writes each reply itself.
class SocialTest : public MetaTest {
protected:
    explicit SocialTest(bool samples = true) : MetaTest(false), samples_(samples) {}

    void SetUp() override {
        MetaTest::SetUp();
        if (samples_) {
            SocialFamily::Install(server, kGameDomain);
            return;
        }
        for (const MetaFixture& f : SocialReplyFixtures())
            server.SetResponder(std::string(f.ns), [](const XmlElement&) { return nullptr; });
    }

    std::string SocialPush(std::string_view ns, const std::string& id,
                           std::string_view type = "set") {
        return SocialFamily::PushText(ns, kGameDomain, id, type);
    }

private:
    bool samples_;
};

class ScriptedSocialTest : public SocialTest {
protected:
    ScriptedSocialTest() : SocialTest(false) {}
};

}  // namespace mavrel
