// The test server names, in a hand deploy's echo, the character the client's
// battle screen chose for those cards: the snapshot's characters bound to a
// hand type, then those bound to card values, the last match winning.
#include "records/PlayerSpawnInfo.h"
#include "session/ZolviGameJabberHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

const std::string kTable = "table1@game.chat.test";

struct Hand {
    const char* name;
    std::vector<std::int32_t> cards;
    std::int32_t element;  // in the echo; 0: no character
};

// The default snapshot's seat deals the Ace to Six of one suit (cards 1 to
// 6); its characters: the Knight (101) bound to three Aces or three Twos,
// the Giant (106) for any other three of a kind, the Archer (103) for a
// colour and the Mage (104) for a pure sequence.
const Hand kHands[] = {
    {"a colour of the deck", {2, 4, 6}, 103},
    {"a colour with the Ace", {1, 3, 5}, 103},
    {"a pure sequence", {4, 2, 3}, 104},
    {"the Ace low in a pure sequence", {3, 1, 2}, 104},
    {"three Aces, bound to the Knight", {27, 1, 14}, 101},
    {"three Twos, bound to the Knight", {2, 15, 28}, 101},
    {"three Fours", {4, 17, 30}, 106},
    {"a pair, which no character takes", {1, 14, 5}, 0},
    {"two cards", {1, 2}, 0},
};

TEST(ServeHandDeployTest, EachHandsEchoNamesTheCharacterTheScreenChose) {
    for (const bool runBattle : {false, true}) {
        SCOPED_TRACE(runBattle ? "the server's own battle" : "the bundled program's battle");
        BattleFamilyOptions options = GameClientHarness::Battles();
        options.runBattle = runBattle;
        GameClientHarness h(GameClientHarness::Tables(), options);
        h.game->OnPlayerSpawnReceived.Add([&h](ZolviGameJabber*,
                                               const GenericEventArgs2<PlayerSpawnInfo, Jid>& e) {
            if (e.data1_.playerId == "u1")
                h.log.Add("Echo " + e.data1_.cardId + " e" + std::to_string(e.data1_.elementId));
        });
        h.Login();
        h.game->JoinPublicTable("android", TableData{});
        ASSERT_TRUE(h.WaitFor("Start"));

        int card = 0;
        for (const Hand& hand : kHands) {
            SCOPED_TRACE(hand.name);
            PlayerSpawnInfo deploy = Deploy(std::to_string(++card), 1, 0);
            deploy.cardSelected = hand.cards;
            h.game->sendSpawnPlayer(Jid(kTable), deploy);
            const std::string echo = "Echo " + std::to_string(card) + " ";
            ASSERT_TRUE(h.WaitFor(echo));
            EXPECT_EQ(From(h.log, echo).front(), echo + "e" + std::to_string(hand.element));
        }
    }
}

}  // namespace
}  // namespace mavrel
