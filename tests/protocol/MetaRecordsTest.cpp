// The test server as a real server keeps its players: store receipts checked
// before any gem is granted, and the chest list, unlocks and openings acting
// on the player's own winner slots.
#include "device/DesktopStoreSignature.h"
#include "devserver/PlayerRecords.h"
#include "protocol/MetaTestKit.h"
#include "protocol/meta/GetChestInfoTask.h"
#include "protocol/meta/OpenChestTask.h"
#include "protocol/meta/PaymentReceiptTask.h"
#include "protocol/meta/PlayerUpdateMoneyListenerTask.h"
#include "protocol/meta/StartUnlockTask.h"
#include "xmpp/Base64.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mavrel {
namespace {

// A client against a server that keeps its players' records.
class RecordsTest : public MetaTest {
protected:
    RecordsTest() : MetaTest(false) {}

    // The base fixture is set up first, then the records are installed and the listener attached,
    // all before a test sends anything, so wallets counts from the first push.
    void SetUp() override {
        MetaTest::SetUp();
        Install(testkit::kTestStoreKey);
        Listen<PlayerUpdateMoneyListenerTask>(
            [&](auto& t) { wallets.Attach(t.OnPlayerUpdateMoneyReceived); });
    }
    void Install(const std::string& key) {
        MetaFamilyOptions meta;
        meta.storeKey = key;
        meta.players = players;
        MetaFamily::Install(server, kGameDomain, meta);
    }

    // An answer that never came has accepted false and an empty code. That satisfies no row of the
    // receipt table, where a good receipt expects accepted true and a refused one expects a code.
    struct Answer {
        bool accepted = false;
        std::string text;
        std::string code;
    };
    Answer SendReceipt(const std::string& data, const std::string& signature) {
        Recorder<GenericEventArgs1<std::string>> ok;
        Recorder<GenericEventArgs3<std::string, std::string, std::string>> failed;
        Send<PaymentReceiptTask>([&](auto& t) {
            ok.Attach(t.OnPaymentReceiptSuccess);
            failed.Attach(t.OnPaymentReceiptError);
            // The product argument is "g" for every receipt, so the pack that is granted can only
            // come from the purchase data itself.
            t.SendPaymentReceipt(Jid(), "dev-1", "mavrelandroid", "g",
                                 Base64::encodeToString(data, false), "v3", signature);
        });
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that must return one. The code below therefore has to cope with no event
        // having arrived.
        EXPECT_TRUE(WaitUntil([&] { return ok.Count() + failed.Count() == 1; }));
        if (ok.Count() == 1)
            return {true, "", ""};
        if (failed.Count() == 1)
            return {false, failed.At(0).data2_, failed.At(0).data3_};
        return {};
    }
    std::string Player() { return Jid(server.BoundJid()).BareJid().Str(); }

    ChestInfoTaskData Info() {
        Recorder<GenericEventArgs1<ChestInfoTaskData>> ok;
        Send<GetChestInfoTask>([&](GetChestInfoTask& t) {
            ok.Attach(t.OnChestInfoSuccess);
            t.GetChestInfo(kMetaServer);
        });
        EXPECT_TRUE(WaitUntil([&] { return ok.Count() == 1; }));
        return ok.Count() == 1 ? ok.At(0).data_ : ChestInfoTaskData{};
    }
    std::vector<std::string> Slots() {
        std::vector<std::string> slots;
        // Info() returns a temporary. Naming its data member directly keeps the whole object alive
        // for the loop; before C++23, going through a function that returns a reference would not.
        for (const auto& [slot, chest] : Info().m_gameWinChestData)
            slots.push_back(std::to_string(slot) + ":" + chest.chestID + ":" + chest.lockstate);
        return slots;
    }
    // "ok <id>" or "error <text>".
    std::string Unlock(const std::string& slot) {
        Recorder<GenericEventArgs1<std::string>> ok;
        Recorder<GenericEventArgs1<std::string>> failed;
        Send<StartUnlockTask>([&](StartUnlockTask& t) {
            ok.Attach(t.OnStartUnlockSuccess);
            failed.Attach(t.OnStartUnlockError);
            t.GetStartUnlock(kMetaServer, slot);
        });
        EXPECT_TRUE(WaitUntil([&] { return ok.Count() + failed.Count() == 1; }));
        return ok.Count() == 1 ? "ok " + ok.At(0).data_
                               : "error " + (failed.Count() == 1 ? failed.At(0).data_ : "");
    }
    // "ok gems <balance>" or "error <text>[ buy gems]".
    std::string Open(const std::string& slot) {
        Recorder<GenericEventArgs1<OpenChestTaskData>> ok;
        Recorder<GenericEventArgs2<std::string, bool>> failed;
        Send<OpenChestTask>([&](OpenChestTask& t) {
            ok.Attach(t.OnOpenChestSuccess);
            failed.Attach(t.OnOpenChestError);
            t.GetOpenChest(kMetaServer, slot, "2");
        });
        EXPECT_TRUE(WaitUntil([&] { return ok.Count() + failed.Count() == 1; }));
        if (ok.Count() == 1)
            return "ok gems " + std::to_string(ok.At(0).data_.usergems.value_or(-1));
        if (failed.Count() == 1)
            return "error " + failed.At(0).data1_ + (failed.At(0).data2_ ? " buy gems" : "");
        return "";
    }

    // The test and the server hold the same object, so a test can read a balance or spend gems
    // without sending a request, and a second Install keeps what the player has. Each test builds
    // its own fixture and so starts from fresh records.
    std::shared_ptr<PlayerRecords> players =
        std::make_shared<PlayerRecords>(MetaFamily::SampleGems(), MetaFamily::SampleWinnerChests());
    Recorder<GenericEventArgs1<PlayerInfoData>> wallets;
};

// Purchase("g1", "t-1") gives
// {"orderId":"o-t-1","productId":"g1","purchaseState":0,"purchaseToken":"t-1"}. The arguments go
// in unescaped, so they must not contain quotes or backslashes.
std::string Purchase(const std::string& product, const std::string& token, int state = 0) {
    return R"({"orderId":"o-)" + token + R"(","productId":")" + product + R"(","purchaseState":)" +
           std::to_string(state) + R"(,"purchaseToken":")" + token + R"("})";
}

std::string Signed(const std::string& data) {
    return DesktopStoreSignature::Sign(testkit::kTestStoreKey, data);
}

// The rows share one player and run in order, so each expected balance builds on the rows before
// it. From 490, g1 adds 100 to make 590 and g2 adds 550 to make 1140; moving an accepted row
// changes the numbers around it.
TEST_F(RecordsTest, AReceiptGrantsItsPacksGemsOnlyWhenItsSignatureProductAndTokenHold) {
    struct Case {
        const char* name;
        std::string data;
        std::string signature;
        std::string code;   // "" accepted
        std::int64_t gems;  // the player's gems after it
    };
    const std::string g1 = Purchase("g1", "t-1");
    const Case cases[] = {
        {"unsigned", g1, "", "403", 490},
        {"signed with another key", g1, DesktopStoreSignature::Sign("other key", g1), "403", 490},
        {"signature of other data", g1, Signed(Purchase("g2", "t-1")), "403", 490},
        {"the signature of a real store", g1, "c2lnbmF0dXJl", "403", 490},
        {"a product the catalogue does not sell", Purchase("g9", "t-9"),
         Signed(Purchase("g9", "t-9")), "404", 490},
        {"a cancelled purchase", Purchase("g1", "t-5", 1), Signed(Purchase("g1", "t-5", 1)), "402",
         490},
        {"not purchase data", "receipt", Signed("receipt"), "400", 490},
        {"no token", Purchase("g1", ""), Signed(Purchase("g1", "")), "400", 490},
        {"good", g1, Signed(g1), "", 590},
        // Refused only after its signature checked out, the token was not spent.
        {"the same purchase again", g1, Signed(g1), "409", 590},
        {"a second pack", Purchase("g2", "t-2"), Signed(Purchase("g2", "t-2")), "", 1140},
        {"an offer grants no gems of its own", Purchase("p1", "t-3"), Signed(Purchase("p1", "t-3")),
         "", 1140},
    };
    std::size_t accepted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = SendReceipt(c.data, c.signature);
        EXPECT_EQ(answer.accepted, c.code.empty());
        EXPECT_EQ(answer.code, c.code) << answer.text;
        EXPECT_EQ(players->Gems(Player()), c.gems);
        if (answer.accepted) {
            // The wallet push follows with the player's new balance.
            ++accepted;
            // An accepted receipt brings one push even when it grants nothing, as with p1 at 1140.
            // ASSERT stops the test on a missing push, since At(accepted - 1) would then read past
            // the recorded ones.
            ASSERT_TRUE(WaitUntil([&] { return wallets.Count() == accepted; }));
            EXPECT_EQ(wallets.At(accepted - 1).data_.gems, std::to_string(c.gems));
        }
    }
    // Gives a late push time to arrive; counting at once could miss one caused by a refused
    // receipt.
    Settle();
    EXPECT_EQ(wallets.Count(), accepted) << "a refused receipt changes no wallet";
}

TEST_F(RecordsTest, WithoutAStoreKeyNoReceiptIsGranted) {
    Install("");
    const std::string g1 = Purchase("g1", "t-1");
    // Signed with the very key that was handed to Install, so a mismatch, which answers 403 in the
    // table above, is not the reason for this refusal. The code 503 keeps the two cases apart.
    const Answer answer = SendReceipt(g1, DesktopStoreSignature::Sign("", g1));
    EXPECT_FALSE(answer.accepted);
    EXPECT_EQ(answer.code, "503");
    EXPECT_EQ(players->Gems(Player()), 490);
}

TEST_F(RecordsTest, TheChestListIsThePlayersOwnAndUnlockingAndOpeningActOnIt) {
    using V = std::vector<std::string>;
    // The extra parentheses are needed because the preprocessor splits macro arguments at commas
    // inside braces but not inside parentheses. A list with one entry, as further down, does
    // without them.
    EXPECT_EQ(Slots(), (V{"1:golden_chest:locked", "2:silver_chest:unlocking"}));

    // One chest unlocks at a time; an empty slot has nothing to unlock.
    EXPECT_EQ(Unlock("1"), "error Another chest is unlocking");
    EXPECT_EQ(Unlock("2"), "error That chest is not locked");
    EXPECT_EQ(Unlock("3"), "error No chest in that slot");

    // The unlocking chest opened before its time costs its gems for the time
    // left (12 for 10800 s, 7200 s left: 8); its contents add their gems
    // (5); it leaves the list.
    EXPECT_EQ(Open("2"), "ok gems 487");
    // 490 less 8 plus 5 is 487, and the records must agree with the balance in the answer.
    EXPECT_EQ(players->Gems(Player()), 487);
    EXPECT_EQ(Slots(), V{"1:golden_chest:locked"});
    EXPECT_EQ(Open("2"), "error No chest in that slot");

    // Now the golden chest may unlock, and the list says so.
    EXPECT_EQ(Unlock("1"), "ok 1");
    const ChestInfoTaskData info = Info();
    ASSERT_EQ(info.m_gameWinChestData.size(), 1u);
    EXPECT_EQ(info.m_gameWinChestData[0].second.lockstate, "unlocking");
    EXPECT_EQ(info.m_gameWinChestData[0].second.timeRemaining(), "28800");

    // A won chest takes the lowest free slot and is listed from then on.
    WinnerChest won;
    won.chestId = "7";
    won.durationS = 3600;
    const auto granted = players->Grant(Player(), won);
    ASSERT_TRUE(granted.has_value());
    EXPECT_EQ(granted->slot, 2);
    EXPECT_EQ(Slots(), (V{"1:golden_chest:unlocking", "2:7:locked"}));
}

TEST_F(RecordsTest, AChestThePlayerCannotPayForStaysInItsSlot) {
    // 490 less 480 leaves 10. That would cover the 8 gems asked for slot 2 in the test above, so
    // slot 1 has to be the one opened here.
    ASSERT_TRUE(players->SpendGems(Player(), 480).has_value());
    // Ten gems left: the golden chest wants 48.
    EXPECT_EQ(Open("1"), "error Not enough gems buy gems");
    EXPECT_EQ(players->Gems(Player()), 10);
    EXPECT_EQ(Slots().size(), 2u);
}

TEST(PlayerRecordsTest, WonChestsFillTheFourSlotsLowestFirstAndNoMore) {
    WinnerChest seed;
    seed.slot = 2;
    seed.chestId = "seed";
    // Every player the records meet for the first time starts with 100 gems and the seed chest in
    // slot 2.
    PlayerRecords records(100, {seed});
    WinnerChest won;
    won.chestId = "won";
    std::vector<int> slots;
    for (int i = 0; i < 4; ++i) {
        const auto granted = records.Grant("a@x", won);
        // Slots count from 1, so 0 can mark a refused grant. The seed holds slot 2, so the grants
        // take 1, 3 and 4, and the fourth finds no room.
        slots.push_back(granted ? granted->slot : 0);
    }
    EXPECT_EQ(slots, (std::vector<int>{1, 3, 4, 0}));
    ASSERT_TRUE(records.Take("a@x", 3).has_value());
    const auto refill = records.Grant("a@x", won);
    ASSERT_TRUE(refill.has_value());
    EXPECT_EQ(refill->slot, 3);
    // Every player has records of their own.
    EXPECT_EQ(records.Chests("b@x").size(), 1u);
    EXPECT_EQ(records.Gems("b@x"), 100);
    EXPECT_FALSE(records.SpendGems("b@x", 101).has_value());
    EXPECT_EQ(records.Gems("b@x"), 100);
}

TEST(PlayerRecordsTest, AnUnlockRunsOutOnTheClockItWasStartedOn) {
    WinnerChest a;
    a.slot = 1;
    a.durationS = 60;
    WinnerChest b = a;
    b.slot = 2;
    PlayerRecords records(0, {a, b});
    // Times are in milliseconds while durations are in seconds. Started at 1000 with 60 s to run,
    // the unlock ends at 61000; at 60000, on the next line, it still blocks slot 2.
    ASSERT_EQ(records.StartUnlock("p", 1, 1000), PlayerRecords::Unlock::Started);
    EXPECT_EQ(records.StartUnlock("p", 2, 1000 + 59'000), PlayerRecords::Unlock::AnotherUnlocking);
    // Time left is rounded up to whole seconds: at 60500 there are 500 ms to go, which reads as 1.
    // At 62000, a second past the end, it reads 0 and does not turn negative.
    EXPECT_EQ(records.Chests("p")[0].RemainingS(1000 + 59'500), 1);
    EXPECT_EQ(records.Chests("p")[0].RemainingS(1000 + 61'000), 0);
    // 61000 is the exact end, and it already counts as finished. The first chest is still in its
    // slot, but it no longer stops another from starting.
    EXPECT_EQ(records.StartUnlock("p", 2, 1000 + 60'000), PlayerRecords::Unlock::Started);
}

}  // namespace
}  // namespace mavrel
