/*
 * Tests the account requests that link or unlink Google and Facebook and check a Game Center
 * identity. AccountTest lets the fixture's server answer; the scripted fixtures push hand-made
 * replies to reach refusals and a timeout. In both, recorders are attached inside the Send
 * callback, before the request is built, and the expectations read the text that each event
 * carried.
 */
#include "device/LogCapture.h"
#include "protocol/SocialTestKit.h"
#include "protocol/meta/AssociateFacebookNotifierTask.h"
#include "protocol/meta/GameCenterCheckTask.h"
#include "protocol/meta/SyncGoogleTask.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

// Distinctive strings, so a search through the captured log cannot hit them by chance.
constexpr const char* kGoogleToken = "ya29.google-secret";
constexpr const char* kFacebookToken = "EAAB.facebook-secret";

// Both helpers attach the same two recorders, so the counts add up over all requests a test sends.
class AccountTest : public SocialTest {
protected:
    void Google() {
        Send<SyncGoogleTask>([&](auto& t) {
            ok.Attach(t.onSyncGoogleTaskSuccess);
            failed.Attach(t.onSyncGoogleTaskError);
            t.SyncWithGoogle(kGoogleToken, kMetaServer, "mavrelandroid", "1.2.3");
        });
    }
    void Facebook(bool unlink) {
        Send<AssociateFacebookNotifierTask>([&](auto& t) {
            ok.Attach(t.onAssociateFacebookNotifierTaskSuccess);
            failed.Attach(t.onAssociateFacebookNotifierTaskError);
            t.AssociateFB(unlink, kFacebookToken, kMetaServer, "mavrelandroid", "1.2.3");
        });
    }
    Recorder<GenericEventArgs1<std::string>> ok;
    Recorder<GenericEventArgs1<std::string>> failed;
};

TEST_F(AccountTest, LinksAndTheUnlinkAreToldApartByTheServersEchoAndNoTokenIsLogged) {
    // Must exist before the first request, because it has to see whatever the sending logs.
    LogCapture log;
    Google();
    Facebook(false);
    Facebook(true);
    // Both links yield the same text; only the third reply, to the unlink, reads differently. The
    // entries are checked in the order of sending.
    ASSERT_TRUE(WaitUntil([&] { return ok.Count() == 3; }));
    EXPECT_EQ(ok.At(0).data_, "Auth Success");
    EXPECT_EQ(ok.At(1).data_, "Auth Success");
    EXPECT_EQ(ok.At(2).data_, "Deassociate Successful");
    EXPECT_EQ(failed.Count(), 0u);
    EXPECT_FALSE(log.ContainsAnywhere(kGoogleToken));
    EXPECT_FALSE(log.ContainsAnywhere(kFacebookToken));
}

TEST_F(AccountTest, GameCenterVerdictIsRaisedWhateverItSays) {
    Recorder<GenericEventArgs1<GameCenterResponseData>> verdicts;
    Send<GameCenterCheckTask>([&](auto& t) {
        verdicts.Attach(t.OnGameCenterSuccess);
        t.gameCenterCheck(kMetaServer, "https://gc.test/key", "1700000000", "c2ln",
                          "c2FsdA==", "G:1234", "mavrelios", "1.2.3", "com.test.mavrel");
    });
    ASSERT_TRUE(WaitUntil([&] { return verdicts.Count() == 1; }));
    // The success event is raised even though status and errorMsg are both empty, so a handler has
    // to look at the fields itself.
    const GameCenterResponseData v = verdicts.At(0).data_;
    EXPECT_EQ(v.userID, "G:1234");
    EXPECT_EQ(v.userName, "Ann GC");
    EXPECT_EQ(v.status, "");
    EXPECT_EQ(v.errorMsg, "");
    EXPECT_EQ(v.serverReqData, nullptr);
}

// One refused link: the reply's children and the text it must raise.
struct RefusalCase {
    const char* name;
    // Selects the request to send: true for Google, false for Facebook.
    bool google;
    const char* type;
    std::string inner;
    const char* text;
};

// These strings must stay above kRefusals, whose initializer passes them to Query while the
// globals are being built in order of definition.
const std::string kGoogleNs = "game:iq:gamecentercheck";
const std::string kFacebookNs = "game:iq:fbassociation";

// The two tasks look for porterror in different places: Google directly under the iq, Facebook
// inside the query. A Google reason inside the query therefore falls back to "Auth Expired".
// Facebook without a query still raises its event, with empty text. A deassociate echo outranks
// the reason, so "x" is not reported.
const RefusalCase kRefusals[] = {
    {"GoogleSwitchAccount", true, "error",
     "<porterror xmlns=\"game:iq:gamecentercheck\">switch account</porterror>", "switch account"},
    {"GoogleWithoutReason", true, "error", "", "Auth Expired"},
    {"GoogleReasonInsideQueryIsNotFound", true, "error",
     Query(kGoogleNs, "<porterror>switch account</porterror>"), "Auth Expired"},
    {"FacebookWithoutQuery", false, "error", "", ""},
    {"FacebookWithoutReason", false, "error", Query(kFacebookNs), "Auth Expired"},
    {"FacebookReason", false, "error", Query(kFacebookNs, "<porterror>Token used</porterror>"),
     "Token used"},
    {"FacebookFailedUnlink", false, "error",
     Query(kFacebookNs, "<porterror>x</porterror><logout>deassociate</logout>"),
     "Deassociate Unsuccessful"},
};

class RefusalTest : public ScriptedSocialTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, RaisesTheLinksErrorText) {
    const RefusalCase& c = GetParam();
    Recorder<GenericEventArgs1<std::string>> failed;
    // Held as the common base type, so that one Reply call serves both kinds of request.
    std::shared_ptr<ProtocolRequestTask> task;
    if (c.google) {
        task = Send<SyncGoogleTask>([&](auto& t) {
            failed.Attach(t.onSyncGoogleTaskError);
            t.SyncWithGoogle(kGoogleToken, kMetaServer, "mavrelandroid", "1.2.3");
        });
    } else {
        task = Send<AssociateFacebookNotifierTask>([&](auto& t) {
            failed.Attach(t.onAssociateFacebookNotifierTaskError);
            t.AssociateFB(false, kFacebookToken, kMetaServer, "mavrelandroid", "1.2.3");
        });
    }
    Reply(*task, c.type, c.inner);
    ASSERT_EQ(failed.Count(), 1u);
    EXPECT_EQ(failed.At(0).data_, c.text);
}

INSTANTIATE_TEST_SUITE_P(Links, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

class ScriptedAccountTest : public ScriptedSocialTest {};

TEST_F(ScriptedAccountTest, FacebookEchoIsExactAndGameCenterErrorsCarryTheirText) {
    Recorder<GenericEventArgs1<std::string>> linked;
    auto task = Send<AssociateFacebookNotifierTask>([&](auto& t) {
        linked.Attach(t.onAssociateFacebookNotifierTaskSuccess);
        t.AssociateFB(true, "", kMetaServer, "mavrelandroid", "1.2.3");
    });
    // The echo is compared with its case: "Deassociate" is not "deassociate", so the reply counts
    // as a link and gives "Auth Success", although the request asked for an unlink.
    Reply(*task, "result", Query(kFacebookNs, "<logout>Deassociate</logout>"));
    ASSERT_EQ(linked.Count(), 1u);
    EXPECT_EQ(linked.At(0).data_, "Auth Success");

    Recorder<GenericEventArgs1<std::string>> refused;
    auto gc = Send<GameCenterCheckTask>([&](auto& t) {
        refused.Attach(t.OnGameCenterError);
        t.gameCenterCheck(kMetaServer, "u", "t", "s", "salt", "p", "pl", "v", "b");
    });
    // The reply carries the request's own id, which ties it to the waiting task. Its error_msg
    // sits directly under the iq.
    Push("<iq type=\"error\" id=\"" + gc->RequestId() +
         "\" from=\"game.chat.test\">"
         "<error_msg xmlns=\"game:iq:gamecenter\">Bad signature</error_msg></iq>");
    // The second request gets no reply, so that only the timeout can end it.
    gc = Send<GameCenterCheckTask>([&](auto& t) {
        refused.Attach(t.OnGameCenterError);
        t.gameCenterCheck(kMetaServer, "u", "t", "s", "salt", "p", "pl", "v", "b");
    });
    ExpireTimeouts();
    // Waits for both the event and the fixture's timeout count. The timeout raises the same error
    // event as a refusal, but with empty text.
    ASSERT_TRUE(WaitUntil([&] { return refused.Count() == 2 && timeouts.load() == 1; }));
    EXPECT_EQ(refused.At(0).data_, "Bad signature");
    EXPECT_EQ(refused.At(1).data_, "");
}

}  // namespace
}  // namespace mavrel
