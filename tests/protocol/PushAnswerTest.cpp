/*
 * Checks that each push a client listener takes gets exactly one answer on the wire. A table
 * gives, for each listener class, a factory, the query namespace and which of get and set it
 * takes. The first test starts all of them on one client, sends each an empty set and an empty
 * get, and compares the answers written under the push ids with the table. The second follows one
 * listener through pushes that must raise its event yet stay unanswered. Listeners are created and
 * started inside OnNet, before the pushes meant for them are sent.
 */
#include "protocol/ListenerHarness.h"
#include "protocol/ProtocolListenerTask.h"
#include "protocol/match/DealerTasks.h"
#include "protocol/match/PlayAgainListenerTask.h"
#include "protocol/match/PlayerSpawnListnerTask.h"
#include "protocol/match/ReplyOfInvitationListenerTask.h"
#include "protocol/match/ResultListnerTask.h"
#include "protocol/match/SpellReceivedListnerTask.h"
#include "protocol/match/StartGameListnerTask.h"
#include "protocol/match/TableChoiceTasks.h"
#include "protocol/match/TableInformationListenerTask.h"
#include "protocol/match/TablePlayerMoneyUpdateListenerTask.h"
#include "protocol/match/TablePushListeners.h"
#include "protocol/match/TableUpdateListenerTask.h"
#include "protocol/match/TimeSyncListenerTask.h"
#include "protocol/match/TrinkamListenerTasks.h"
#include "protocol/match/ZolviGameWinnerListenerTask.h"
#include "protocol/meta/AchievementDoneListenerTask.h"
#include "protocol/meta/ArenaChangedListnerTask.h"
#include "protocol/meta/ButtonsOrderListenerTask.h"
#include "protocol/meta/BuyGiftItemResponseListenerTask.h"
#include "protocol/meta/FacebookPostListenerTask.h"
#include "protocol/meta/FriendInvitationListenerTask.h"
#include "protocol/meta/FriendsInfoTask.h"
#include "protocol/meta/GameStuffTask.h"
#include "protocol/meta/InviteCancellReceivedListentask.h"
#include "protocol/meta/OfferReceiveListener.h"
#include "protocol/meta/PlayerUpdateMoneyListenerTask.h"
#include "protocol/meta/RefreshLeaderBoardListenerTask.h"
#include "protocol/meta/ServerNotificationListenerTask.h"
#include "protocol/meta/TournamentInfoListenerTask.h"
#include "protocol/meta/UpdateCardListener.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {
namespace {

// Which pushes a listener takes; the stack refuses the others once with an
// error.
enum class Takes { GetAndSet, SetOnly, Nothing };

// One listener: how to make it, the namespace of its pushes and what it
// takes.
struct ListenerRow {
    // Used only as the trace text, so that a failed expectation in the loop names its listener.
    const char* name;
    // Returns the base pointer, which lets rows of unrelated listener classes share one vector and
    // one loop.
    std::function<std::shared_ptr<ProtocolListenerTask>(XmppClient*)> make;
    std::string ns;
    // Decides the expected answer types: GetAndSet gives result for both, SetOnly gives result for
    // the set and error for the get, Nothing gives error for both.
    Takes takes;
};

// The namespace is read from the class itself, so a row cannot drift from what the listener
// registers under T::kNamespace. The lambda captures nothing and creates a new listener at each
// call.
template <class T>
ListenerRow Row(const char* name, Takes takes = Takes::GetAndSet) {
    return {name, [](XmppClient* c) { return std::make_shared<T>(c); }, std::string(T::kNamespace),
            takes};
}

// The rows are built at the first call and live until the program ends. The test keeps pointers to
// single rows, which stay valid because the vector is const and never grows.
const std::vector<ListenerRow>& Listeners() {
    static const std::vector<ListenerRow> rows{
        // The server's pushes outside a match.
        Row<OfferReceiveListener>("OfferReceiveListener"),
        Row<GameStuffTask>("GameStuffTask"),
        Row<ButtonsOrderListenerTask>("ButtonsOrderListenerTask"),
        Row<ArenaChangedListnerTask>("ArenaChangedListnerTask"),
        Row<TournamentInfoListenerTask>("TournamentInfoListenerTask"),
        Row<AchievementDoneListenerTask>("AchievementDoneListenerTask"),
        Row<FriendsInfoTask>("FriendsInfoTask"),
        Row<FriendInvitationListenerTask>("FriendInvitationListenerTask"),
        Row<PlayerUpdateMoneyListenerTask>("PlayerUpdateMoneyListenerTask"),
        Row<RefreshLeaderBoardListenerTask>("RefreshLeaderBoardListenerTask"),
        Row<FacebookPostListenerTask>("FacebookPostListenerTask", Takes::SetOnly),
        Row<UpdateCardListener>("UpdateCardListener", Takes::Nothing),
        Row<ServerNotificationListenerTask>("ServerNotificationListenerTask", Takes::SetOnly),
        Row<BuyGiftItemResponseListenerTask>("BuyGiftItemResponseListenerTask", Takes::SetOnly),
        Row<InviteCancellReceivedListentask>("InviteCancellReceivedListentask", Takes::SetOnly),
        // The table's and the battle's pushes.
        Row<ResultListnerTask>("ResultListnerTask"),
        Row<TimeSyncListenerTask>("TimeSyncListenerTask"),
        Row<PlayerSpawnListnerTask>("PlayerSpawnListnerTask"),
        Row<SpellReceivedListnerTask>("SpellReceivedListnerTask"),
        Row<StartGameListnerTask>("StartGameListnerTask"),
        Row<TableInformationListenerTask>("TableInformationListenerTask"),
        Row<TableUpdateListenerTask>("TableUpdateListenerTask"),
        Row<TablePlayerMoneyUpdateListenerTask>("TablePlayerMoneyUpdateListenerTask"),
        Row<ReplyOfInvitationListenerTask>("ReplyOfInvitationListenerTask"),
        Row<PlayAgainListenerTask>("PlayAgainListenerTask"),
        Row<RematchInviteCancellReceivedListentask>("RematchInviteCancellReceivedListentask",
                                                    Takes::SetOnly),
        Row<ZolviGameWinnerListenerTask>("ZolviGameWinnerListenerTask", Takes::SetOnly),
        Row<VariationModeSelectionListenerTask>("VariationModeSelectionListenerTask"),
        Row<TipDealerListenerTask>("TipDealerListenerTask"),
        Row<DealerMessageListenerTask>("DealerMessageListenerTask"),
        Row<LeaderPlayerListenerTask>("LeaderPlayerListenerTask"),
        Row<PlayerTurnListenerTask>("PlayerTurnListenerTask"),
        Row<PlayerTurnUpdateListenerTask>("PlayerTurnUpdateListenerTask"),
        Row<MoneyDistributionListenerTask>("MoneyDistributionListenerTask"),
        Row<ReceiveGiftItemListenerTask>("ReceiveGiftItemListenerTask", Takes::SetOnly),
        Row<TrinkamBootListenerTask>("TrinkamBootListenerTask"),
        Row<TrinkamDistributeCardsListenerTask>("TrinkamDistributeCardsListenerTask"),
        Row<HandCardsReceivedListenerTask>("HandCardsReceivedListenerTask"),
        Row<TrinkamCardsSeenListenerTask>("TrinkamCardsSeenListenerTask"),
        Row<TrinkamShowListenerTask>("TrinkamShowListenerTask"),
        Row<TrinkamShowReplyListenerTask>("TrinkamShowReplyListenerTask"),
        Row<TrinkamSideShowListenerTask>("TrinkamSideShowListenerTask"),
        Row<TrinkamSideShowReplyListenerTask>("TrinkamSideShowReplyListenerTask"),
        Row<PayPerEventListenerTask>("PayPerEventListenerTask"),
        Row<ZolviGameShowResultListenerTask>("ZolviGameShowResultListenerTask"),
        Row<ZolviGameSideShowResultListenerTask>("ZolviGameSideShowResultListenerTask"),
    };
    return rows;
}

class PushAnswerTest : public ListenerTest {
protected:
    // Every answer the client wrote to that id, by type.
    std::vector<std::string> AnswersTo(const std::string& id) const {
        // Returning the whole list, not just the first hit, lets a caller tell the cases apart: no
        // answer gives an empty vector, a doubled answer gives two entries.
        std::vector<std::string> types;
        for (const auto& s : server.Stanzas()) {
            if (s->Attr(XmppConstants::QN_ID) == id)
                types.emplace_back(s->Attr(XmppConstants::QN_TYPE));
        }
        return types;
    }
};

// The server waits for the answer to each get or set it pushes: every
// listener answers each push it takes exactly once with a result, also one
// it cannot read (an empty query here); a get a listener does not take is
// refused once by the stack.
TEST_F(PushAnswerTest, EveryListenerAnswersEachGetAndSetOnce) {
    // Remembers the two push ids of a row so the answers can be checked after all pushes have gone
    // out.
    struct Sent {
        const ListenerRow* row;
        std::string set, get;
    };
    // Holds every listener until the test ends, so none is released while its pushes may still be
    // on their way.
    std::vector<std::shared_ptr<ProtocolListenerTask>> listeners;
    std::vector<Sent> sent;
    for (const ListenerRow& row : Listeners()) {
        // The lambda captures the loop variable and the vector by reference, so the code relies on
        // OnNet having run it before the next line. Start must come before the pushes, or the
        // stack would refuse them as not taken.
        OnNet([&] {
            listeners.push_back(row.make(client()));
            listeners.back()->Start();
        });
        const std::string set = PushQuery("set", kGameDomain, row.ns, "");
        const std::string get = PushQuery("get", kGameDomain, row.ns, "");
        sent.push_back({&row, set, get});
    }
    // The last push's answer is written after every earlier one.
    ASSERT_NE(Answer(sent.back().get), "");
    // AnswersTo sees only what has been written so far, so a late second answer would go unnoticed
    // if the counting began right away.
    Settle();
    for (const Sent& s : sent) {
        SCOPED_TRACE(s.row->name);
        const Takes takes = s.row->takes;
        // Comparing with a one-element vector checks number and type together.
        // FacebookPostListenerTask is SetOnly, so its set expects {"result"}; UpdateCardListener
        // is Nothing, so its set expects {"error"}.
        EXPECT_EQ(AnswersTo(s.set),
                  std::vector<std::string>{takes == Takes::Nothing ? "error" : "result"});
        // Only GetAndSet rows expect a result here. For FacebookPostListenerTask the get must come
        // back as {"error"}, although its set was answered with a result.
        EXPECT_EQ(AnswersTo(s.get),
                  std::vector<std::string>{takes == Takes::GetAndSet ? "result" : "error"});
    }
}

// A result or an error that carries a listener's query is taken and read
// like a push but never answered; the pay-per-event listener takes any
// stanza with its query.
TEST_F(PushAnswerTest, AResultPushIsReadAndNotAnswered) {
    auto pay = Listen<PayPerEventListenerTask>();
    Recorder<GenericEventArgs1<std::string>> got;
    // Attached before the first push, since an event raised earlier would be missing from the
    // count.
    got.Attach(pay->OnPayPerEventReceived);
    const std::string ns(PayPerEventListenerTask::kNamespace);
    // The event ids e1 to e4 follow the order of the pushes, so the recorder shows both loss and
    // reordering.
    const std::string result = PushQuery("result", kGameDomain, ns, "<eventid>e1</eventid>");
    const std::string error = PushQuery("error", kGameDomain, ns, "<eventid>e2</eventid>");
    // Written by hand because it is a message and not an iq. It has no id, so it is checked only
    // through the recorded event e3.
    Push("<message from=\"" + std::string(kGameDomain) + "\"><query xmlns=\"" + ns +
         "\"><eventid>e3</eventid></query></message>");
    const std::string set = PushQuery("set", kGameDomain, ns, "<eventid>e4</eventid>");
    // The set goes last because it is the only one of the four that is answered, which gives the
    // test something to wait for after three silent pushes.
    ASSERT_EQ(Answer(set), "result");
    Settle();
    // An assert, because the loop below reads entries 0 to 3 and must not run with fewer.
    ASSERT_EQ(got.Count(), 4u);
    // Entry 0 must hold e1 and entry 3 must hold e4, so the events have to arrive in the order the
    // stanzas were sent.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(got.At(i).data_, "e" + std::to_string(i + 1));
    EXPECT_TRUE(AnswersTo(result).empty());
    EXPECT_TRUE(AnswersTo(error).empty());
}

}  // namespace
}  // namespace mavrel
