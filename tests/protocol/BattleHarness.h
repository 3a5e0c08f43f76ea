#pragma once

#include "protocol/ProtocolHarness.h"

namespace mavrel {

// The protocol harness with the server silent on the battle requests, so
// that each test plays the table's part itself.
class BattleTest : public ProtocolTest {
protected:
    void SetUp() override {
        for (const char* ns :
             {"prux:iq:spawn:character", "prux:iq:save:character", "prux:iq:buyspell",
              "prux:iq:buysavecharslot", "prux:iq:time:sync2", "prux:iq:clientsync",
              "prux:iq:playagain", "prux:iq:cancelrematch", "game:iq:chatactions",
              "prux:iq:playerinfo", "prux:iq:characterDetails", "prux:iq:default:character"})
            server.SetResponder(ns, [](const XmlElement&) { return nullptr; });
        ProtocolTest::SetUp();
    }
};

}  // namespace mavrel
