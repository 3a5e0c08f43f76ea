/*
 * Checks how the battle request tasks turn the table's replies into success and error events. The
 * base fixture keeps the test server silent on these requests, so a test starts a task, takes its
 * request id and pushes a hand-written reply with that id; a reply is matched to its task through
 * the id. Requests left unanswered are ended with ExpireTimeouts, and the test then waits for the
 * error event. Recorders are shared by all requests of a test, so event indexes follow the order
 * of the replies, with the timeout last. The tasks differ in which values they take from the
 * reply, which from the request, and what text an error carries.
 */
#include "device/LogCapture.h"
#include "protocol/BattleHarness.h"
#include "protocol/StanzaText.h"
#include "protocol/match/BuySaveCharacterSlotTask.h"
#include "protocol/match/BuySpellNotifierTask.h"
#include "protocol/match/GameChatActionsTask.h"
#include "protocol/match/GetCancelRematch.h"
#include "protocol/match/GetPlayerInfoTask.h"
#include "protocol/match/PlayAgainTask.h"
#include "protocol/match/SaveCharacterTask.h"
#include "protocol/match/SendPlayerDestroyedTask.h"
#include "protocol/match/SyncTimeTask.h"
#include "protocol/match/playerSpawnTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const Jid kServer(kGameDomain);
const Jid kTable("table7@game.chat.test");
// Replies come from an address with a resource although the requests go to the bare table, so
// expectations on kTable also cover the removal of that last part.
const std::string kFrom = "table7@game.chat.test/x";

class DeployTest : public BattleTest {
protected:
    // Starts one deploy and returns its request id for the reply. An empty list and no list at all
    // are different inputs: the first is sent, the second is refused by the task.
    std::string Deploy(std::optional<std::vector<std::int32_t>> cards = std::vector{4, 17, 30}) {
        PlayerSpawnInfo d;
        d.cardId = "2003";
        d.cardSelected = std::move(cards);
        return Started<playerSpawnTask>([&](playerSpawnTask& t) {
                   // Both recorders are attached before the request is built, so an error raised
                   // that early would be recorded too.
                   ok.Attach(t.OnPlayerSpawnSuccess);
                   failed.Attach(t.OnPlayerSpawnError);
                   t.sendPlayerSpawn(kTable, d);
               })
            ->RequestId();
    }
    Recorder<GenericEventArgs1<PlayerSpawnInfo>> ok;
    Recorder<GenericEventArgs1<PlayerSpawnErrorInfo>> failed;
};

TEST_F(DeployTest, ResultConfirmsTheCardsOfTheRequest) {
    const std::string ns = "prux:iq:spawn:character";
    // The reply names no cards, so the 4, 17, 30 expected in the event can only come from the
    // request that the task kept.
    Push(Iq("result", Deploy(), kFrom,
            Query(ns, "<cardid>2003</cardid><building>3</building><time>1500</time>")));
    // An empty query is still a success: building and time become 0, and the request's empty card
    // list stays a list with no entries.
    Push(Iq("result", Deploy(std::vector<std::int32_t>{}), kFrom, Query(ns)));
    Push(Iq("result", Deploy(), kFrom, ""));  // no query: the deploy's error
    ASSERT_EQ(ok.Count(), 2u);
    EXPECT_EQ(ok.At(0).data_.cardId, "2003");
    EXPECT_EQ(ok.At(0).data_.buildingId, 3);
    EXPECT_EQ(ok.At(0).data_.spawnTime, 1500);
    EXPECT_EQ(ok.At(0).data_.cardSelected, (std::vector<std::int32_t>{4, 17, 30}));
    EXPECT_EQ(ok.At(1).data_.buildingId, 0);
    EXPECT_EQ(ok.At(1).data_.spawnTime, 0);
    EXPECT_EQ(ok.At(1).data_.cardSelected, std::vector<std::int32_t>{});
    ASSERT_EQ(failed.Count(), 1u);
    // The reply had no query to read the card from, so the id in this error comes from the
    // request.
    EXPECT_EQ(failed.At(0).data_.characterId_, "2003");
    EXPECT_EQ(failed.At(0).data_.errorStr, "Error occured while spawing player");
}

// The refusal names the deploy so that the provisional unit can go; only the
// task's own error child counts as the table's text.
TEST_F(DeployTest, RefusalNamesTheDeployAndTimeoutReleasesIt) {
    const std::string ns = "prux:iq:spawn:character";
    // This error child belongs to the general stanza namespace, not to the task's, so its content
    // is ignored and the default text is used. With no query in the refusal the card id stays
    // empty.
    Push(Iq("error", Deploy(), kFrom,
            "<error type=\"cancel\"><bad-request "
            "xmlns=\"urn:ietf:params:xml:ns:xmpp-stanzas\"/></error>"));
    // Here the query supplies the card id and the error child in the task's own namespace supplies
    // the text.
    Push(Iq(
        "error", Deploy(), kFrom,
        Query(ns, "<cardid>2003</cardid>") + "<error xmlns=\"" + ns + "\">Not your turn</error>"));
    // This deploy gets no reply. Its timeout must still name card 2003, taken from the request,
    // because there is no stanza to read it from.
    Deploy();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return timeouts.load() == 1; }));
    ASSERT_EQ(failed.Count(), 3u);
    EXPECT_EQ(failed.At(0).data_.characterId_, "");
    EXPECT_EQ(failed.At(0).data_.errorStr, "Error occured while spawing player");
    EXPECT_EQ(failed.At(1).data_.characterId_, "2003");
    EXPECT_EQ(failed.At(1).data_.errorStr, "Not your turn");
    EXPECT_EQ(failed.At(2).data_.characterId_, "2003");
    EXPECT_EQ(failed.At(2).data_.errorStr, "Task timeout!!");
}

// A deploy without its card list cannot be built: nothing goes out and the
// caller hears of it.
TEST_F(DeployTest, DeployWithoutCardsIsNotSent) {
    PlayerSpawnInfo d;
    d.cardId = "2003";
    // Held outside the lambda so that the task lives until its error event has been seen.
    std::shared_ptr<playerSpawnTask> task;
    const std::size_t before = Output().size();
    OnNet([&] {
        task = std::make_shared<playerSpawnTask>(client());
        failed.Attach(task->OnPlayerSpawnError);
        // The send itself only returns a bad state; the error event is expected once the task is
        // started. Both steps are needed for the caller to hear of the failure.
        EXPECT_EQ(task->sendPlayerSpawn(kTable, d), XMPP_RETURN_BADSTATE);
        task->Start();
    });
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 1; }));
    EXPECT_EQ(failed.At(0).data_.characterId_, "");
    // An unchanged output size since before the attempt proves that not even part of a request was
    // written.
    EXPECT_EQ(Output().size(), before);
}

TEST_F(BattleTest, SaveAnswersCarryTheElementAndTheRequestsCards) {
    Recorder<GenericEventArgs1<SaveCharacterStruct>> ok;
    Recorder<GenericEventArgs1<PlayerSpawnErrorInfo>> failed;
    auto save = [&] {
        SaveCharacterStruct s;
        s.elementId = 12;
        // The 0 in the middle must survive: it is an entry of its own and is neither dropped nor
        // taken as the end of the list.
        s.cardSelected = {3, 0, 5};
        return Started<SaveCharacterTask>([&](SaveCharacterTask& t) {
                   ok.Attach(t.OnPlayerSavedSuccess);
                   failed.Attach(t.OnPlayerSavedError);
                   t.sendPlayerSpawn(kTable, s);
               })
            ->RequestId();
    };
    const std::string ns = "prux:iq:save:character";
    Push(Iq("result", save(), kFrom, Query(ns, "<cardid>12</cardid>")));
    // The element id is read from the reply's cardid, so an empty one gives 0 even though the
    // request said 12. The cards still come from the request.
    Push(Iq("result", save(), kFrom, Query(ns, "<cardid/>")));
    // A refusal with a query but no error child gives the id from the query and the default text.
    // The timeout below has no reply and takes the same 12 from the request.
    Push(Iq("error", save(), kFrom, Query(ns, "<cardid>12</cardid>")));
    save();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 2; }));
    ASSERT_EQ(ok.Count(), 2u);
    EXPECT_EQ(ok.At(0).data_.elementId, 12);
    EXPECT_EQ(ok.At(0).data_.cardSelected, (std::vector<std::int32_t>{3, 0, 5}));
    EXPECT_EQ(ok.At(1).data_.elementId, 0);
    EXPECT_EQ(ok.At(1).data_.cardSelected, (std::vector<std::int32_t>{3, 0, 5}));
    EXPECT_EQ(failed.At(0).data_.characterId_, "12");
    EXPECT_EQ(failed.At(0).data_.errorStr, "Error occured while spawing player");
    EXPECT_EQ(failed.At(1).data_.characterId_, "12");
    EXPECT_EQ(failed.At(1).data_.errorStr, "Task timeout!!");
}

class PurchaseTest : public BattleTest {
protected:
    // Both purchases: (reply, event it raises: "ok N", "error TEXT" or "").
    template <class T>
    void CheckPurchase(const std::string& ns,
                       TaskEvent<GenericEventArgs1<std::int32_t>> T::*okEvent,
                       TaskEvent<GenericEventArgs1<std::string>> T::*errorEvent);
};

// Runs one table of replies against either purchase task. The success and error events are passed
// as member pointers because the two tasks name them differently, while the send call and the
// shape of the events are the same.
template <class T>
void PurchaseTest::CheckPurchase(const std::string& ns,
                                 TaskEvent<GenericEventArgs1<std::int32_t>> T::*okEvent,
                                 TaskEvent<GenericEventArgs1<std::string>> T::*errorEvent) {
    struct Case {
        std::string type, inner, expected;
    };
    // A readable query gives the number in diamond, with 0 for an empty element. A result without
    // a query counts as an error, and the default text gives way only to an error child in the
    // task's own namespace.
    const Case cases[] = {
        {"result", Query(ns, "<diamond>25</diamond>"), "ok 25"},
        {"result", Query(ns, "<diamond/>"), "ok 0"},
        {"result", "", "error Error occured while buying spells"},
        {"error", "", "error Error occured while buying spells"},
        {"error", "<error xmlns=\"" + ns + "\">Not enough gems</error>", "error Not enough gems"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        // Guards the list, which the event handlers fill and the test body reads; both sides take
        // the lock.
        std::mutex m;
        auto task = Make<T>();
        OnNet([&] {
            ((*task).*okEvent).Add([&](Task*, const GenericEventArgs1<std::int32_t>& e) {
                std::lock_guard g(m);
                got.push_back("ok " + std::to_string(e.data_));
            });
            ((*task).*errorEvent).Add([&](Task*, const GenericEventArgs1<std::string>& e) {
                std::lock_guard g(m);
                got.push_back("error " + e.data_);
            });
            task->sendBuySpell(kTable, 25);
            task->Start();
        });
        Sync();
        Push(Iq(c.type, task->RequestId(), kFrom, c.inner));
        std::lock_guard g(m);
        // Comparing the whole list, not just its last entry, also catches a reply that raises both
        // events or the same one twice.
        EXPECT_EQ(got, c.expected.empty() ? std::vector<std::string>{}
                                          : std::vector<std::string>{c.expected})
            << ns << " " << c.type << c.inner;
    }
}

TEST_F(PurchaseTest, PurchasesGiveTheGemsToTakeOff) {
    CheckPurchase<BuySpellNotifierTask>("prux:iq:buyspell",
                                        &BuySpellNotifierTask::OnBuySpellSuccess,
                                        &BuySpellNotifierTask::OnBuySpellError);
    CheckPurchase<BuySaveCharacterSlotTask>("prux:iq:buysavecharslot",
                                            &BuySaveCharacterSlotTask::OnBuySaveCharSlotSuccess,
                                            &BuySaveCharacterSlotTask::OnBuySaveCharSlotError);
}

// A request without any reply has to end in the error event, or a caller waiting for one of the
// two events would wait on. The text differs from the one used for an error reply.
TEST_F(BattleTest, PurchaseTimeoutReleasesTheScreen) {
    Recorder<GenericEventArgs1<std::string>> failed;
    Started<BuySpellNotifierTask>([&](BuySpellNotifierTask& t) {
        failed.Attach(t.OnBuySpellError);
        t.sendBuySpell(kTable, 3);
    });
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return timeouts.load() == 1; }));
    ASSERT_EQ(failed.Count(), 1u);
    EXPECT_EQ(failed.At(0).data_, "Task timeout!!");
}

// The log text travels as the caller encoded it and appears in no log line.
TEST_F(BattleTest, LogUploadAnswersAndTheLogStaysOutOfTheLog) {
    Recorder<GenericEventArgs1<CharacterDestroyedInfo>> ok;
    Recorder<GenericEventArgs1<std::string>> failed;
    const std::string secret = "MTOiIKYkSMkcByx7QQ50WMVmJMrgThq=";
    // The capture starts before the first upload, so it covers the sending, the replies and the
    // timeout alike.
    LogCapture log;
    auto upload = [&] {
        CharacterDestroyedInfo d;
        d.tableId = kTable.Str();
        d.fileText = secret;
        return Started<SendPlayerDestroyedTask>([&](SendPlayerDestroyedTask& t) {
                   ok.Attach(t.OnSendPlayerDestroyedSuccess);
                   failed.Attach(t.OnSendPlayerDestroyedError);
                   t.sendSendPlayerDestroyed(kServer, d);
               })
            ->RequestId();
    };
    const std::string ns = "prux:iq:clientsync";
    // The presence of the process element sets the flag. An empty query is still a success with
    // the flag off, while a result without a query is a failure.
    Push(Iq("result", upload(), kGameDomain, Query(ns, "<process/>")));
    Push(Iq("result", upload(), kGameDomain, Query(ns)));
    Push(Iq("result", upload(), kGameDomain, ""));
    Push(Iq("error", upload(), kGameDomain, ""));
    upload();
    ExpireTimeouts();
    // Three failures are expected from five uploads: the bare result, the error reply and the one
    // that is never answered.
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 3; }));
    ASSERT_EQ(ok.Count(), 2u);
    EXPECT_TRUE(ok.At(0).data_.bToProcess);
    EXPECT_FALSE(ok.At(1).data_.bToProcess);
    // The bare result and the error reply both end in the default text.
    EXPECT_EQ(failed.At(0).data_, "Error occured while spawing character.");
    EXPECT_EQ(failed.At(1).data_, "Error occured while spawing character.");
    EXPECT_EQ(failed.At(2).data_, "Task timeout!!");
    EXPECT_FALSE(log.ContainsAnywhere(secret));
}

TEST_F(BattleTest, ClockEchoAndItsRefusal) {
    Recorder<GenericEventArgs1<std::string>> ok, failed;
    auto sync = [&] {
        return Started<SyncTimeTask>([&](SyncTimeTask& t) {
                   ok.Attach(t.OnSyncTimeSuccess);
                   failed.Attach(t.OnSyncTimeError);
                   t.sendSyncTime(kTable, "42");
               })
            ->RequestId();
    };
    const std::string ns = "prux:iq:time:sync2";
    // The text in the event comes from the reply, not from the request: a query without timesync
    // succeeds with an empty string although 42 was sent. Callers must therefore be ready for
    // empty text on success.
    Push(Iq("result", sync(), kFrom, Query(ns, "<timesync>42</timesync>")));
    Push(Iq("result", sync(), kFrom, Query(ns)));
    Push(Iq("error", sync(), kFrom, ""));
    ASSERT_EQ(ok.Count(), 2u);
    EXPECT_EQ(ok.At(0).data_, "42");
    EXPECT_EQ(ok.At(1).data_, "");
    ASSERT_EQ(failed.Count(), 1u);
    EXPECT_EQ(failed.At(0).data_, "Error occured while Sync.");
}

TEST_F(BattleTest, PlayAgainAnswersNameTheTableOfTheRequest) {
    Recorder<GenericEventArgs1<Jid>> ok;
    Recorder<GenericEventArgs2<Jid, std::string>> failed;
    auto ask = [&] {
        return Started<PlayAgainTask>([&](PlayAgainTask& t) {
                   ok.Attach(t.OnPlayAgainSuccess);
                   failed.Attach(t.OnPlayAgainError);
                   t.PlayAgain(kTable);
               })
            ->RequestId();
    };
    const std::string ns = "prux:iq:playagain";
    // Unlike the deploy and the purchases, this request succeeds on a bare result without a query.
    Push(Iq("result", ask(), kFrom, ""));
    Push(Iq("error", ask(), kFrom, ""));
    Push(Iq("error", ask(), kFrom, "<error xmlns=\"" + ns + "\">Opponent left</error>"));
    ask();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 3; }));
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data_, kTable);
    EXPECT_EQ(failed.At(0).data1_, kTable);
    // There is no default text here: a refusal without the task's own error child gives an empty
    // string, and only such a child or a timeout supplies words.
    EXPECT_EQ(failed.At(0).data2_, "");
    EXPECT_EQ(failed.At(1).data2_, "Opponent left");
    EXPECT_EQ(failed.At(2).data2_, "Task timeout!!");
}

// The success event carries the id element of the reply. The error texts are the reverse of the
// other tasks: a failed reply gives a fixed sentence, while a timeout gives an empty string, so a
// caller cannot rely on the text to recognise a timeout.
TEST_F(BattleTest, CancelRematchAnswers) {
    Recorder<GenericEventArgs1<std::string>> ok, failed;
    auto cancel = [&] {
        return Started<GetCancelRematch>([&](GetCancelRematch& t) {
                   ok.Attach(t.OnCancelRematchSuccess);
                   failed.Attach(t.OnCancelRematchError);
                   t.CancelRematch(kTable);
               })
            ->RequestId();
    };
    const std::string ns = "prux:iq:cancelrematch";
    Push(Iq("result", cancel(), kFrom, Query(ns, "<id>r5</id>")));
    Push(Iq("result", cancel(), kFrom, ""));  // no query: the error
    Push(Iq("error", cancel(), kFrom, ""));
    cancel();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 3; }));
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data_, "r5");
    EXPECT_EQ(failed.At(0).data_, "Can't retrive from server.");
    EXPECT_EQ(failed.At(1).data_, "Can't retrive from server.");
    EXPECT_EQ(failed.At(2).data_, "");
}

TEST_F(BattleTest, ChatActionUnblockWinsAndOnlyATimeoutCarriesText) {
    Recorder<GenericEventArgs1<GameChatActionStruct>> ok, failed;
    auto act = [&] {
        return Started<GameChatActionsTask>([&](GameChatActionsTask& t) {
                   ok.Attach(t.OnChatActionSuccess);
                   failed.Attach(t.OnChatActionError);
                   t.PerformAction(kTable.Str(), "p9", "block");
               })
            ->RequestId();
    };
    const std::string ns = "game:iq:chatactions";
    // With both elements in the reply the action is "unblock", although the request asked for
    // "block".
    Push(Iq("result", act(), kFrom, Query(ns, "<playerid>p9</playerid><block/><unblock/>")));
    // Without either element the action stays empty; the task does not fall back to the "block" it
    // requested.
    Push(Iq("result", act(), kFrom, Query(ns, "<playerid>p9</playerid>")));
    // The table's own text is dropped for this task: the error event names the table but carries
    // no words.
    Push(Iq("error", act(), kFrom, "<error xmlns=\"" + ns + "\">No such player</error>"));
    Push(Iq("result", act(), kFrom, ""));
    act();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 3; }));
    ASSERT_EQ(ok.Count(), 2u);
    EXPECT_EQ(ok.At(0).data_.m_tableId, kTable.Str());
    EXPECT_EQ(ok.At(0).data_.m_playerId, "p9");
    EXPECT_EQ(ok.At(0).data_.m_action, "unblock");
    EXPECT_EQ(ok.At(1).data_.m_action, "");
    // The error reply and the unreadable answer, then the time-out.
    const char* errors[] = {"", "", "Task timeout!!"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(failed.At(i).data_.m_tableId, kTable.Str()) << i;
        EXPECT_EQ(failed.At(i).data_.m_error, errors[i]) << i;
    }
}

TEST_F(BattleTest, PlayerInfoRecords) {
    Recorder<GenericEventArgs1<GetPlayerInfoTaskData>> ok, failed;
    auto ask = [&] {
        return Started<GetPlayerInfoTask>([&](GetPlayerInfoTask& t) {
                   ok.Attach(t.OnPlayerInfoSuccess);
                   failed.Attach(t.OnPlayerInfoError);
                   t.GetPlayerInfo(kTable, "p9");
               })
            ->RequestId();
    };
    const std::string ns = "prux:iq:playerinfo";
    // The reply comes from table8 although table7 was asked, which shows that a success takes its
    // table from the sender. The player p9 is not in the reply and comes from the request. With
    // both markers present the status is "unblocked".
    Push(Iq("result", ask(), "table8@game.chat.test/seat",
            Query(ns,
                  "<money>1200</money><wins>4</wins><totalgames>9</totalgames><blocked/>"
                  "<unblocked/><achievement><name>First</name><imageurl>u</imageurl></achievement>"
                  "<achievement><description>d</description></achievement>")));
    // With no achievement in the reply the list has no value at all, which differs from an empty
    // list, so it has to be tested before use.
    Push(Iq("result", ask(), kFrom, Query(ns, "<moneydiff>-5</moneydiff>")));
    Push(Iq("error", ask(), kFrom, "<error xmlns=\"" + ns + "\">gone</error>"));
    ask();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 2; }));
    ASSERT_EQ(ok.Count(), 2u);
    const GetPlayerInfoTaskData a = ok.At(0).data_;
    EXPECT_EQ(a.tableId, Jid("table8@game.chat.test"));
    EXPECT_EQ(a.player, "p9");
    EXPECT_EQ(a.money, "1200");
    EXPECT_EQ(a.totalGames, "9");
    EXPECT_EQ(a.chatBlockStatus, "unblocked");
    ASSERT_TRUE(a.achievements.has_value());
    ASSERT_EQ(a.achievements->size(), 2u);
    // Each achievement may be partly filled: the first has no description and the second no name
    // or image, yet both keep their place in the list.
    EXPECT_EQ(a.achievements->at(0).aUrl, "u");
    EXPECT_EQ(a.achievements->at(1).aDescription, "d");
    const GetPlayerInfoTaskData b = ok.At(1).data_;
    EXPECT_EQ(b.moneydiff, "-5");
    EXPECT_EQ(b.chatBlockStatus, "");
    EXPECT_FALSE(b.achievements.has_value());
    // The refusal and the timeout give the same record: the table and player that were asked for,
    // and no money. The timeout has no reply, so its values can only come from the request.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(failed.At(i).data_.tableId, kTable);
        EXPECT_EQ(failed.At(i).data_.player, "p9");
        EXPECT_EQ(failed.At(i).data_.money, "");
    }
}

}  // namespace
}  // namespace mavrel
