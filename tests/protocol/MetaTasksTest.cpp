/*
 * Drives four request tasks through a real client against a test server, where the test itself
 * writes the reply to a request. A fixture's send helper attaches the recorders and builds the
 * request on the network thread, then returns once the server has it. The test then pushes a
 * stanza carrying the task's request id. Push returns after the client has handled it, so the
 * recorders can be read right away. Time-outs come from moving a manual clock forward, not from
 * waiting.
 */
#include "device/LogCapture.h"
#include "protocol/MetaTestKit.h"
#include "protocol/StanzaText.h"
#include "protocol/meta/FriendsVcardTask.h"
#include "protocol/meta/GamePromotionsTask.h"
#include "protocol/meta/GetPdmsTask.h"
#include "protocol/meta/PaymentReceiptTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const Jid kServer(kGameDomain);

class MetaTaskTest : public ScriptedMetaTest {};

// --- store receipt -------------------------------------------------------

class PaymentReceiptTest : public MetaTaskTest {
protected:
    // This name hides the base class's template of the same name, which is why the call inside has
    // to be qualified with MetaTaskTest.
    std::shared_ptr<PaymentReceiptTask> Send() {
        return MetaTaskTest::Send<PaymentReceiptTask>([this](PaymentReceiptTask& t) {
            ok.Attach(t.OnPaymentReceiptSuccess);
            failed.Attach(t.OnPaymentReceiptError);
            // The receipt goes out with an empty addressee, unlike the other requests here, which
            // name kServer. The tests answer it both without a sender and from the game domain.
            t.SendPaymentReceipt(Jid(), "dev-1", "mavrelandroid", "gems_100", kToken, "v3", "sig");
        });
    }
    const std::string kToken = "cHVyY2hhc2UtdG9rZW4tc2VjcmV0";
    Recorder<GenericEventArgs1<std::string>> ok;
    Recorder<GenericEventArgs3<std::string, std::string, std::string>> failed;
};

TEST_F(PaymentReceiptTest, AcceptanceReportsTheKeptProductAndAResultWithoutQueryAnError) {
    auto task = Send();
    // A second Send makes a new task with its own request id, so one test can play several
    // exchanges in turn and read the outcomes by index.
    Push(Iq("result", task->RequestId(), "", Query("zolvi:iq:payment")));
    task = Send();
    Push(Iq("result", task->RequestId(), "", ""));
    ASSERT_EQ(ok.Count(), 1u);
    // The reply's query is empty, so the product name can only come from what the task kept of its
    // own request.
    EXPECT_EQ(ok.At(0).data_, "gems_100");
    // Not accepted, so the purchase stays unconsumed, and the caller hears so.
    ASSERT_EQ(failed.Count(), 1u);
    EXPECT_EQ(failed.At(0).data2_, "Payment receipt error");
    // The third value is the error code, which stays empty because this reply has no error element
    // to read it from.
    EXPECT_EQ(failed.At(0).data3_, "");
}

// The first stanza has the right id but the wrong sender. It must neither raise an event nor use
// up the task, or the genuine reply that follows would find nobody waiting.
TEST_F(PaymentReceiptTest, AForgedRefusalFromAStrangerIsNotTaken) {
    auto task = Send();
    Push(Iq("error", task->RequestId(), "shop@elsewhere.test",
            "<error code=\"409\" type=\"cancel\"/>"));
    // Push has already waited for the client to handle the stanza, so a count of zero means it was
    // refused, not that it is still on its way.
    EXPECT_EQ(failed.Count(), 0u);
    Push(Iq("result", task->RequestId(), kGameDomain, Query("zolvi:iq:payment")));
    EXPECT_EQ(ok.Count(), 1u);
    EXPECT_EQ(failed.Count(), 0u);
}

// Text and code are filled independently. A code alone gives the fixed text and "409", a text
// alone gives "bad signature" and an empty code, and a reply with no error element gives the fixed
// text again.
TEST_F(PaymentReceiptTest, RefusalCarriesTheStandardErrorsTextAndCode) {
    auto task = Send();
    Push(Iq("error", task->RequestId(), "", "<error code=\"409\" type=\"cancel\"/>"));
    task = Send();
    Push(Iq("error", task->RequestId(), "", "<error type=\"cancel\">bad signature</error>"));
    task = Send();
    Push(Iq("error", task->RequestId(), "", ""));
    ASSERT_EQ(failed.Count(), 3u);
    EXPECT_EQ(failed.At(0).data1_, "gems_100");
    EXPECT_EQ(failed.At(0).data2_, "Payment receipt error");
    EXPECT_EQ(failed.At(0).data3_, "409");
    EXPECT_EQ(failed.At(1).data2_, "bad signature");
    EXPECT_EQ(failed.At(1).data3_, "");
    EXPECT_EQ(failed.At(2).data2_, "Payment receipt error");
    EXPECT_EQ(ok.Count(), 0u);
}

TEST_F(PaymentReceiptTest, TimeoutReportsItselfAndThePurchaseTokenIsNeverLogged) {
    // The capture has to exist before Send, so that it covers building and sending the request as
    // well as the time-out.
    LogCapture log;
    Send();
    ExpireTimeouts();
    // The count comes from the Timeout handler that the base Send adds to the task, separate from
    // the error event checked next.
    ASSERT_TRUE(WaitUntil([&] { return timeouts.load() == 1; }));
    ASSERT_EQ(failed.Count(), 1u);
    EXPECT_EQ(failed.At(0).data2_, "Task timeout!!");
    EXPECT_EQ(failed.At(0).data3_, "");
    EXPECT_FALSE(log.ContainsAnywhere(kToken));
}

// --- predefined messages -------------------------------------------------

class PdmsTest : public MetaTaskTest {
protected:
    std::shared_ptr<GetPdmsTask> Send() {
        return MetaTaskTest::Send<GetPdmsTask>([this](GetPdmsTask& t) {
            ok.Attach(t.OnGetPdmsSuccess);
            failed.Attach(t.OnGetPdmsError);
            t.GetPdms(kServer);
        });
    }
    // One event carries the whole list of a reply, so Count() counts replies, not entries.
    Recorder<GenericEventArgs1<std::vector<GetPdmDataStruct>>> ok;
    Recorder<GenericEventArgs1<std::string>> failed;
};

TEST_F(PdmsTest, EntriesWithoutChildrenAreNumberedFromOne) {
    auto task = Send();
    // The three entries cover the cases: no children, both children, and an empty msg without an
    // id.
    Push(Iq("result", task->RequestId(), kGameDomain,
            Query("game:iq:pdm",
                  "<pdm/><pdm><msg>Well played</msg><id>gg</id></pdm><pdm><msg/></pdm>")));
    ASSERT_EQ(ok.Count(), 1u);
    const auto& list = ok.At(0).data_;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].msg, "pdmMsg1");
    EXPECT_FALSE(list[0].hasMessage) << "the number is only a filler";
    EXPECT_EQ(list[0].Id, "1");
    EXPECT_EQ(list[1].msg, "Well played");
    EXPECT_TRUE(list[1].hasMessage);
    EXPECT_EQ(list[1].Id, "gg");
    // An empty msg element counts as given, so the text stays empty and the numbered filler is not
    // used.
    EXPECT_EQ(list[2].msg, "");
    // The filler is the position in the list, not a count of fillers: the second entry brought its
    // own id, yet the third becomes "3", not "2".
    EXPECT_EQ(list[2].Id, "3");
    EXPECT_EQ(list[2].freq, 0);
}

TEST_F(PdmsTest, EmptyQueryIsAnEmptyListAndErrorsUseTheFixedTexts) {
    auto task = Send();
    Push(Iq("result", task->RequestId(), kGameDomain, Query("game:iq:pdm")));
    task = Send();
    Push(Iq("error", task->RequestId(), kGameDomain,
            "<error xmlns=\"game:iq:pdm\">server text is not used</error>"));
    // The first two tasks are already answered, so this third one is what the clock can still
    // expire.
    Send();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 2; }));
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_TRUE(ok.At(0).data_.empty());
    // The order is fixed, since the error reply was handled before the third request was sent.
    EXPECT_EQ(failed.At(0).data_, "Error in retrieving Pdms..!!");
    EXPECT_EQ(failed.At(1).data_, "GetPdmsTask Task timeout.");
}

// --- promotions ----------------------------------------------------------

class PromotionsTest : public MetaTaskTest {
protected:
    std::shared_ptr<GamePromotionsTask> Send() {
        return MetaTaskTest::Send<GamePromotionsTask>([this](GamePromotionsTask& t) {
            ok.Attach(t.OnPromotionalGamesSuccess);
            failed.Attach(t.OnPromotionalGamesError);
            t.GetPromotionalGames(kServer, "mavrelandroid");
        });
    }
    Recorder<GenericEventArgs1<std::vector<PromotionalGame>>> ok;
    Recorder<GenericEventArgs1<std::string>> failed;
};

TEST_F(PromotionsTest, OneGamePerApp) {
    auto task = Send();
    Push(Iq("result", task->RequestId(), kGameDomain,
            Query("game:iq:promotions",
                  "<app><name>Cards</name><imageurl>http://x/c.png</imageurl>"
                  "<applink>market://c</applink></app><app><name>Only name</name></app>")));
    ASSERT_EQ(ok.Count(), 1u);
    const auto& list = ok.At(0).data_;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, "Cards");
    EXPECT_EQ(list[0].ImageUrl, "http://x/c.png");
    EXPECT_EQ(list[0].AppLink, "market://c");
    // A missing child leaves its field empty, and the app still gets its place in the list.
    EXPECT_EQ(list[1].Name, "Only name");
    EXPECT_EQ(list[1].AppLink, "");
}

// An error reply and a result without a query look the same to the subscriber, both with empty
// text even though the server sent "down". The time-out alone can be told apart.
TEST_F(PromotionsTest, EveryFailureHasNoTextButTheTimeoutItsOwn) {
    auto task = Send();
    Push(Iq("error", task->RequestId(), kGameDomain,
            "<error xmlns=\"game:iq:promotions\">down</error>"));
    task = Send();
    Push(Iq("result", task->RequestId(), kGameDomain, ""));
    Send();
    ExpireTimeouts();
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 3; }));
    EXPECT_EQ(failed.At(0).data_, "");
    EXPECT_EQ(failed.At(1).data_, "");
    EXPECT_EQ(failed.At(2).data_, "GamePromotionsTask task timeout.");
    EXPECT_EQ(ok.Count(), 0u);
}

// --- vCards --------------------------------------------------------------

class VcardTest : public MetaTaskTest {
protected:
    std::shared_ptr<FriendsVcardTask> Get() {
        return Send<FriendsVcardTask>([this](FriendsVcardTask& t) {
            Attach(t);
            // The id, file name and hash are distinct values, so the tests can tell which of them
            // come back from the request and which from the reply.
            t.SendGet(kServer, "p42", "p42.png", "hash-1", "");
        });
    }
    std::shared_ptr<FriendsVcardTask> Set(const VCardInfoStrt& card) {
        // Capturing the card by reference works because Send runs this function on the network
        // thread and waits for it to finish before returning.
        return Send<FriendsVcardTask>([&](FriendsVcardTask& t) {
            Attach(t);
            t.SetVcard(kServer, card);
        });
    }
    // All three events are recorded for both kinds of request, so a test can also check that the
    // wrong event stayed silent.
    void Attach(FriendsVcardTask& t) {
        updated.Attach(t.VCardUpdated);
        failed.Attach(t.VCardError);
        stored.Attach(t.VCardSet);
    }
    Recorder<FriendVCardEventArgs> updated;
    Recorder<FriendVCardEventArgs> failed;
    Recorder<GenericEventArgs1<VCardInfoStrt>> stored;
};

TEST_F(VcardTest, FetchedCardTakesTheRepliesIdAndTheRequestsFileAndHash) {
    auto task = Get();
    // "PNG" in Base64, broken over lines as mail-style encoders do.
    Push(Iq("result", task->RequestId(), kGameDomain,
            Query("zolvi:game:vcards",
                  "<id>other7</id><url>http://x/p.png</url><vcard>UE\n5H</vcard>")));
    task = Get();
    Push(Iq("result", task->RequestId(), kGameDomain,
            Query("zolvi:game:vcards", "<id>p42</id><vcard>QUJD!!!!</vcard>")));
    task = Get();
    Push(Iq("result", task->RequestId(), kGameDomain, Query("zolvi:game:vcards", "<vcard/>")));
    ASSERT_EQ(updated.Count(), 3u);
    // At returns a copy made under the recorder's lock, so the fields can be read freely
    // afterwards.
    const FriendVCardEventArgs first = updated.At(0);
    EXPECT_EQ(first.FBId, "other7");
    EXPECT_EQ(first.FileName, "p42.png");
    EXPECT_EQ(first.Hash, "hash-1");
    EXPECT_EQ(first.Url, "http://x/p.png");
    ASSERT_TRUE(first.image.has_value());
    // Without the line break the text is UE5H, four characters that decode to three bytes.
    EXPECT_EQ(std::string(first.image->begin(), first.image->end()), "PNG");
    // Not Base64 (a lenient reading would make "ABC" of it): no picture.
    EXPECT_FALSE(updated.At(1).image.has_value());
    EXPECT_FALSE(updated.At(2).image.has_value());
    // With no id in the reply the field is empty; it does not fall back to the requested "p42".
    EXPECT_EQ(updated.At(2).FBId, "");
}

TEST_F(VcardTest, FailedGetAndTimeoutNameTheAskedCard) {
    auto task = Get();
    Push(Iq("error", task->RequestId(), kGameDomain, ""));
    Get();
    ExpireTimeouts();
    // One failure comes from the error reply and one from the clock, so both counters are needed
    // to show that each path ran.
    ASSERT_TRUE(WaitUntil([&] { return failed.Count() == 2 && timeouts.load() == 1; }));
    for (std::size_t i = 0; i < 2; ++i) {
        // Neither failure brings a card, so these values must come from the request.
        EXPECT_EQ(failed.At(i).FBId, "p42");
        EXPECT_EQ(failed.At(i).FileName, "p42.png");
        EXPECT_EQ(failed.At(i).Hash, "hash-1");
    }
    EXPECT_EQ(updated.Count(), 0u);
}

// The server's result is empty, so the stored event hands back the card the task kept when it was
// sent.
TEST_F(VcardTest, StoredCardIsTheOneSentAndAFailedSetNamesNothing) {
    VCardInfoStrt card;
    card.m_id = "me1";
    card.m_nick = "Ann";
    auto task = Set(card);
    Push(Iq("result", task->RequestId(), kGameDomain, ""));
    task = Set(card);
    Push(Iq("error", task->RequestId(), kGameDomain, ""));
    ASSERT_EQ(stored.Count(), 1u);
    EXPECT_EQ(stored.At(0).data_.m_id, "me1");
    EXPECT_EQ(stored.At(0).data_.m_nick, "Ann");
    ASSERT_EQ(failed.Count(), 1u);
    // Failed sets share VCardError with failed gets; the empty id and file name are what differ
    // here.
    EXPECT_EQ(failed.At(0).FBId, "");
    EXPECT_EQ(failed.At(0).FileName, "");
    EXPECT_EQ(updated.Count(), 0u);
}

}  // namespace
}  // namespace mavrel
