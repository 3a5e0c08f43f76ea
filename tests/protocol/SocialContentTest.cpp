/*
 * Checks the tasks that bring game content to the client: settings with tutorial steps, inbox
 * messages, card master data, admin notices and the button order. Request tests attach a Recorder
 * to a task's events, send the request and wait for the count before reading what was recorded.
 * The scripted fixture lets a test write the reply itself, which is how empty, failing and
 * unreadable answers are covered. Push tests register a listener first, push a stanza at it, then
 * check both the raised event and the answer sent back under the stanza's id.
 */
#include "protocol/SocialTestKit.h"
#include "protocol/meta/ButtonsOrderListenerTask.h"
#include "protocol/meta/GameStuffTask.h"
#include "protocol/meta/GetGameMessageTask.h"
#include "protocol/meta/GetGameStuffTask.h"
#include "protocol/meta/ServerNotificationListenerTask.h"

#include "device/LogCapture.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using Step = TutorialEventEnum;
const std::string kStuffNs = "prux:iq:gamestuff";

class ContentTest : public SocialTest {};

TEST_F(ContentTest, SampleSettingsCarryTheButtonTheStartLinkAndTheTutorialSteps) {
    Recorder<GenericEventArgs1<GameStuffData>> got;
    OnNet([&] {
        // Built by hand rather than through Send, because the constructor takes the fallback page
        // as a second argument. The recorder is attached before Start, so the reply cannot arrive
        // unrecorded.
        auto t = std::make_shared<GetGameStuffTask>(client(), "https://pages.test/default");
        got.Attach(t->OnGameStuffSuccess);
        t->GetGameStuff(kMetaServer);
        t->Start();
    });
    // ASSERT rather than EXPECT: At(0) below would have nothing to read if the reply never came.
    ASSERT_TRUE(WaitUntil([&] { return got.Count() == 1; }));
    const GameStuffData s = got.At(0).data_;
    EXPECT_EQ(s.tNcUrl, "https://pages.test/terms");
    // Absent from the reply: the configured page.
    EXPECT_EQ(s.privacyUrl, "https://pages.test/default");
    EXPECT_TRUE(s.buttonState);
    EXPECT_EQ(s.actionBtnUrl, "mavrel://offer/3");
    EXPECT_EQ(s.imageUrl, "https://img.test/btn.png");
    EXPECT_EQ(s.appStartDeepLink, "mavrel://tournament");
    ASSERT_EQ(s.tutorialData.size(), 3u);
    EXPECT_EQ(s.tutorialData[0].tutorialEvent, Step::WELCOME);
    EXPECT_EQ(s.tutorialData[0].messgage, "Welcome, warrior!");
    EXPECT_EQ(s.tutorialData[0].btnMsg, "Next");
    EXPECT_EQ(s.tutorialData[1].tutorialEvent, Step::DEPLOY_CHARACTER);
    // The second step's button text is empty; the "Next" of the step before must not carry over.
    EXPECT_EQ(s.tutorialData[1].btnMsg, "");
    EXPECT_EQ(s.tutorialData[2].tutorialEvent, Step::BLOCK_UI);
    EXPECT_EQ(s.tutorialData[2].btnMsg, "Go");
}

// A step can be given by name or by number: "WELCOME" and "3" are the same step, as are "END" and
// "20". The whole text has to match, so the leading 3 of "3a" does not count, nor does a name with
// a trailing space or in lower case. All such texts, the empty one included, become BLOCK_UI
// instead of failing the caller.
TEST(TutorialEventTest, ExactNamesAndNumbersNameAStepAndAnythingElseBlocks) {
    const std::pair<const char*, Step> kCases[] = {
        {"WELCOME", Step::WELCOME}, {"3", Step::WELCOME},         {"END", Step::END},
        {"20", Step::END},          {"welcome", Step::BLOCK_UI},  {"", Step::BLOCK_UI},
        {"3a", Step::BLOCK_UI},     {"WELCOME ", Step::BLOCK_UI},
    };
    // The capture has to exist before the loop, since the error line is written while the texts
    // are being read.
    LogCapture log;
    for (const auto& [text, step] : kCases)
        EXPECT_EQ(GetGameStuffTask::ReadTutorialEvent(text), step) << text;
    EXPECT_TRUE(log.Contains(LogLevel::Error, " excepction caught "));
}

TEST_F(ContentTest, SampleMessagesKeepTheirOrderAndDefaults) {
    Recorder<GenericEventArgs1<GetGameMessageStruct>> got;
    Send<GetGameMessageTask>([&](auto& t) {
        got.Attach(t.OnGameMessageSuccess);
        t.GetGameMessage(kMetaServer);
    });
    ASSERT_TRUE(WaitUntil([&] { return got.Count() == 1; }));
    const GetGameMessageStruct m = got.At(0).data_;
    EXPECT_EQ(m.bannerImageUrl, "https://img.test/banner.png");
    EXPECT_EQ(m.bannerActionUrl, "mavrel://store");
    ASSERT_EQ(m.getGameMsz.size(), 2u);
    const GetGameMsg& first = m.getGameMsz[0];
    EXPECT_EQ(first.id, 41);
    EXPECT_EQ(first.header, "Hello");
    EXPECT_EQ(first.message, "New arena open");
    EXPECT_EQ(first.GetMsgType(), GameMgsType::BIG_MSG);
    EXPECT_EQ(first.actionBtntext, "Go");
    EXPECT_EQ(first.actionBtnUrl, "mavrel://arena/2");
    EXPECT_EQ(first.imageUrl, "https://img.test/gm41.png");
    // The value is signed and fractional; held in an integer, -1.5 would become -1.
    EXPECT_DOUBLE_EQ(first.noOfDay, -1.5);
    const GetGameMsg& bare = m.getGameMsz[1];
    // The second message shows the defaults: numbers fall back to 0 and texts to an empty string,
    // and the message still takes its place in the list.
    EXPECT_EQ(bare.id, 0);
    EXPECT_EQ(bare.message, "");
    // The capital letter misses the exact name "big", so the small form is chosen.
    EXPECT_EQ(bare.GetMsgType(), GameMgsType::SMALL_MSG);  // "Big"
    EXPECT_DOUBLE_EQ(bare.noOfDay, 0);
}

// GetMsgType works the type out from the raw msgType text. Unknown and empty texts give SMALL_MSG,
// while OTHER_MSG has to be asked for with its own name and is not the fallback.
TEST(GameMessageTypeTest, OnlyTheExactNamesCount) {
    const std::pair<const char*, GameMgsType> kCases[] = {
        {"small", GameMgsType::SMALL_MSG}, {"big", GameMgsType::BIG_MSG},
        {"other", GameMgsType::OTHER_MSG}, {"Big", GameMgsType::SMALL_MSG},
        {"", GameMgsType::SMALL_MSG},
    };
    for (const auto& [text, type] : kCases) {
        GetGameMsg m;
        m.msgType = text;
        EXPECT_EQ(m.GetMsgType(), type) << text;
    }
}

class ScriptedContentTest : public ScriptedSocialTest {};

TEST_F(ScriptedContentTest, SettingsAndMessagesErrorsEmptyButtonsAndUnreadableNumbers) {
    Recorder<GenericEventArgs1<GameStuffData>> stuff;
    Recorder<GenericEventArgs1<std::string>> stuffErrors;
    // Each call sends a new request and returns its task, which Reply needs to answer that very
    // request. The recorders are shared by all calls, so At(0), At(1) and so on follow the order
    // of the replies.
    auto settings = [&] {
        return Send<GetGameStuffTask>([&](auto& t) {
            stuff.Attach(t.OnGameStuffSuccess);
            stuffErrors.Attach(t.OnGameStuffError);
            t.GetGameStuff(kMetaServer);
        });
    };
    // Presence counts here, not content: an empty action_button still switches the button on, with
    // an empty link. A tnc_url that is there but empty stays empty, and a tutorial step that names
    // no event becomes BLOCK_UI and keeps its message.
    Reply(*settings(), "result",
          Query(kStuffNs, "<tnc_url/><action_button/><tutorial><tut_msg>Hi</tut_msg></tutorial>"));
    // Only the client-namespace error: the default text.
    Reply(*settings(), "error", "<error type=\"cancel\"/>");
    // Counts are read without WaitUntil, so the test relies on the events having been raised by
    // the time Reply returns.
    ASSERT_EQ(stuff.Count(), 1u);
    const GameStuffData s = stuff.At(0).data_;
    EXPECT_EQ(s.tNcUrl, "");
    EXPECT_TRUE(s.buttonState);
    EXPECT_EQ(s.actionBtnUrl, "");
    ASSERT_EQ(s.tutorialData.size(), 1u);
    EXPECT_EQ(s.tutorialData[0].tutorialEvent, Step::BLOCK_UI);
    EXPECT_EQ(s.tutorialData[0].messgage, "Hi");
    ASSERT_EQ(stuffErrors.Count(), 1u);
    EXPECT_EQ(stuffErrors.At(0).data_, "Can't retrive from server.");

    Recorder<GenericEventArgs1<GetGameMessageStruct>> messages;
    Recorder<GenericEventArgs1<std::string>> messageErrors;
    auto inbox = [&] {
        return Send<GetGameMessageTask>([&](auto& t) {
            messages.Attach(t.OnGameMessageSuccess);
            messageErrors.Attach(t.OnGameMessageError);
            t.GetGameMessage(kMetaServer);
        });
    };
    // One unreadable number fails the whole reply, even though its type is "result": "tomorrow" is
    // no date value and "1.5" is no whole id. Neither reply yields a partial list; both end in the
    // error event.
    Reply(*inbox(), "result", Query("prux:iq:getgm", "<gm><date>tomorrow</date></gm>"));
    Reply(*inbox(), "result", Query("prux:iq:getgm", "<gm><id>1.5</id></gm>"));
    Reply(*inbox(), "error", "<error xmlns=\"prux:iq:getgm\">Later</error>");
    EXPECT_EQ(messages.Count(), 0u);
    ASSERT_EQ(messageErrors.Count(), 3u);
    EXPECT_EQ(messageErrors.At(0).data_, "Can't retrive from server.");
    // The server's text gets through because this error element carries the request's own
    // namespace; an error without it gives the default text.
    EXPECT_EQ(messageErrors.At(2).data_, "Later");
}

class ContentPushTest : public SocialTest {};

// A "get" is treated like a normal push: cm2 raises the event and is answered with a result. Admin
// notices differ, as they refuse a "get".
TEST_F(ContentPushTest, CardMasterPushesRaiseAndAreAnswered) {
    Recorder<GenericEventArgs1<GameStuffInfo>> got;
    Listen<GameStuffTask>([&](auto& t) { got.Attach(t.OnGameStuffReceived); });
    Push(SocialPush("prux:iq:gamestuff", "cm1"));
    Push(SocialPush("prux:iq:gamestuff", "cm2", "get"));
    // A settings answer no request waits for is read like a push, and not
    // answered: it is an answer itself.
    Push(Iq("result", "GetGameStuffTask999", kGameDomain, Query(kStuffNs, "<tnc_url>x</tnc_url>")));
    // Two pushes and the unclaimed settings answer make three events.
    ASSERT_EQ(got.Count(), 3u);
    // An empty string means that nothing was sent back under that id.
    EXPECT_EQ(AnswerFor("GetGameStuffTask999"), "");
    EXPECT_EQ(got.At(0).data_.cardMasterDataHash, "cm-12");
    EXPECT_EQ(got.At(0).data_.cardMasterDataLink, "https://cdn.test/cards-12.json");
    EXPECT_EQ(AnswerFor("cm1"), "result");
    EXPECT_EQ(AnswerFor("cm2"), "result");
}

TEST_F(ContentPushTest, AdminNoticesAreReadOnTheStepAndAnswered) {
    Recorder<GenericEventArgs1<AdminMessageStruct>> got;
    Listen<ServerNotificationListenerTask>(
        [&](auto& t) { got.Attach(t.IncomingServerNotification); });
    // Set up before the pushes, because the lines checked below are logged while the notices are
    // handled.
    LogCapture log;
    Push(SocialPush("zolvi:game:adminmessage", "ad1"));
    Push(Iq(
        "set", "ad2", kGameDomain,
        Query("zolvi:game:adminmessage", "<message>Hi all</message><msgtype>general</msgtype>")));
    Push(SocialPush("zolvi:game:adminmessage", "ad3", "get"));
    // Waits for the count instead of reading it at once, so the test does not depend on notices
    // being raised before Push returns. The count is two because ad3, a "get", raises nothing and
    // is answered with an error.
    ASSERT_TRUE(WaitUntil([&] { return got.Count() == 2; }));
    const AdminMessageStruct first = got.At(0).data_;
    EXPECT_EQ(first.Message, "Servers restart at noon");
    EXPECT_EQ(first.Header, "Notice");
    EXPECT_EQ(first.msgType, "update");
    EXPECT_EQ(first.url, "https://store.test/mavrel");
    const AdminMessageStruct plain = got.At(1).data_;
    EXPECT_EQ(plain.Header, "");
    EXPECT_EQ(plain.url, "");
    // Both notices leave an error-level line; the one without a link has "False" in the link's
    // place.
    EXPECT_TRUE(log.Contains(LogLevel::Error, " url form packet False"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, " url form packet https://store.test/mavrel"));
    EXPECT_EQ(AnswerFor("ad1"), "result");
    EXPECT_EQ(AnswerFor("ad2"), "result");
    EXPECT_EQ(AnswerFor("ad3"), "error");
}

TEST_F(ContentPushTest, ButtonOrderReadsPromotionFieldsOnlyForPromotionsAndPublicTables) {
    using Type = ZolviGameButtonsOrderStruct::ButtonType;
    Recorder<GenericEventArgs1<ButtonsOrderListenerTask::ButtonList>> got;
    Listen<ButtonsOrderListenerTask>([&](auto& t) { got.Attach(t.OnGetButtonsIndexReceived); });
    Push(SocialPush("poker:iq:buttonorder", "bo1"));
    // A result is read like a push but never answered.
    Push(SocialPush("poker:iq:buttonorder", "bo2", "result"));
    // Not a number: nothing raised, the listener stays.
    Push(Iq("set", "bo3", kGameDomain,
            Query("poker:iq:buttonorder", "<button><index>two</index></button>")));
    // Only bo1 and bo2 raise the event; bo3 is dropped whole because its index "two" cannot be
    // read.
    ASSERT_EQ(got.Count(), 2u);
    const auto buttons = got.At(0).data_;
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0].buttonType, Type::TOURNY);
    EXPECT_EQ(buttons[0].buttonIndex, 2);
    // The promotion fields are optionals, so a button of another type has no value at all, which
    // differs from a promotion with an empty text.
    EXPECT_FALSE(buttons[0].imgUrl.has_value());
    EXPECT_EQ(buttons[1].buttonType, Type::PROMOTION);
    EXPECT_EQ(buttons[1].claimUrl, "mavrel://claim/9");
    EXPECT_EQ(buttons[1].imgUrl, "https://img.test/p9.zip");
    EXPECT_EQ(buttons[1].imgHash, "ph9");
    EXPECT_EQ(buttons[1].zipName, "p9");
    EXPECT_EQ(buttons[1].promotionName, "Spring");
    EXPECT_EQ(buttons[1].promotionSubName, "Double gems");
    EXPECT_EQ(buttons[2].buttonType, Type::PRIVATE);
    EXPECT_FALSE(buttons[2].zipName.has_value());
    EXPECT_EQ(buttons[3].buttonType, Type::SPECIAL_TOURNY);
    EXPECT_EQ(AnswerFor("bo1"), "result");
    // The acknowledgement does not depend on the content: bo3 raised nothing and is still answered
    // with a result.
    EXPECT_EQ(AnswerFor("bo3"), "result");
    // An empty answer could also mean that none has arrived yet, so Sync comes before this check
    // for absence.
    Sync();
    EXPECT_EQ(AnswerFor("bo2"), "");
}

// Letter case is ignored here, unlike for tutorial steps and message types. The rest must match in
// full: "PROMOTION1" is known but "promotion_1" is not, so a test for the prefix "promotion" would
// be wrong. The words also differ from the enum names, such as "variety" for VARIATION, and
// unknown texts give NONE.
TEST(ButtonTypeTest, TypesAreReadInAnyLetterCase) {
    using Type = ZolviGameButtonsOrderStruct::ButtonType;
    const std::pair<const char*, Type> kCases[] = {
        {"special", Type::SPECIAL_TOURNY},
        {"GIFTS", Type::GIFTS},
        {"Winner", Type::WINNER},
        {"tournament", Type::TOURNY},
        {"public", Type::PUBLIC},
        {"private", Type::PRIVATE},
        {"variety", Type::VARIATION},
        {"Promotion", Type::PROMOTION},
        {"PROMOTION1", Type::PROMOTION},
        {"promotion_1", Type::NONE},
        {"", Type::NONE},
    };
    for (const auto& [text, type] : kCases)
        EXPECT_EQ(ButtonsOrderListenerTask::getButtonType(text), type) << text;
}

}  // namespace
}  // namespace mavrel
