// Table chat in a public match against the test server: the opponent is no
// friend of the player, yet his quick chat reaches the battle's bubble; a
// stranger's chat never reaches the controller's queue.
#include <gtest/gtest.h>

#include <string>

#include "KnightBattleFixture.h"
#include "core/Friend.h"
#include "engine/ui/Label.h"
#include "ui/battle/PdmUIScript.h"

namespace mavrel::battletest {
namespace {

class BattleChatLoopbackTest : public KnightBattleFixture {
protected:
    static std::string Chat(const std::string& from, const std::string& text) {
        return "<message from=\"" + from + "\" type=\"chat\"><body>" + text + "</body></message>";
    }
    // The opponent's bubble, while it shows.
    std::string OpponentBubble() {
        auto* chat = Screen().chatUIScript.Get();
        engine::GameObject* bubble = chat != nullptr ? chat->opponentChatObj.Get() : nullptr;
        if (bubble == nullptr || !bubble->ActiveInHierarchy())
            return {};
        const auto* text = bubble->GetComponentInChildren<engine::Label>(true);
        return text != nullptr ? text->text : std::string();
    }
};

TEST_F(BattleChatLoopbackTest, TheOpponentsChatIsShownAndAStrangersIsDroppedBeforeTheQueue) {
    ASSERT_TRUE(JoinRunningBattle());
    const auto opponent = ZolviDemoGame::getInstance()->OpponentPlayer();
    ASSERT_TRUE(opponent && opponent->contact && opponent->contact->FriendJid());
    const std::string address = opponent->contact->FriendJid()->BareJid().Str();
    ASSERT_FALSE(h.app->GetFriendStoreRef().GetFriendByJabberId(address)) << "not a friend";

    // The stranger's first, so that it would have been handled before the
    // opponent's had it been queued.
    peer.server.Push(Chat("eve@127.0.0.1/x", "spam") + Chat(address + "/phone", "Well played!"));
    ASSERT_TRUE(RunUntil([&] { return OpponentBubble() == "Well played!"; }, 100));
    EXPECT_EQ(h.Handled("MSG_MESSAGE_RECEIVED"), 1u);
}

}  // namespace
}  // namespace mavrel::battletest
