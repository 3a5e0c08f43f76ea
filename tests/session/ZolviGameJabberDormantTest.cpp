#include "device/LogCapture.h"
#include "session/ZolviGameJabberHarness.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

const std::string kTable = "table4@game.chat.test";

// Each dormant id the game client handles reaches its task: the request goes
// to its addressee, and the server's refusal comes back as the client's own
// error event (a refusal without a query tells the see-cards request
// nothing).
TEST(GameClientDormantTest, EachDormantIdReachesItsTask) {
    GameClientHarness h;
    auto note = [&](const char* what) {
        return [&h, what](ZolviGameJabber* sender, const auto&) {
            h.log.Add(std::string(what) + (sender == h.game ? "" : " from another sender"));
        };
    };
    h.game->OnPlayerStandUpFromTableError.Add(note("StandUpError"));
    h.game->OnSelectDesiredSeatError.Add(note("SeatError"));
    h.game->OnTipDealerError.Add(note("TipError"));
    h.game->OnChangeDealerError.Add(note("ChangeError"));
    h.game->OnGetVariationModeError.Add(note("VariationsError"));
    h.Login();
    h.game->PlayerStandupFromTable(kTable, false, 2);
    h.game->SelectMySeat(kTable, "1");
    h.game->SeeMyZolviGameCards(kTable);
    h.game->tipDealer(kTable, "50");
    h.game->changeDealer(kTable, "300", "2");
    h.game->getVariationModes("1.2.3");
    for (const char* e :
         {"StandUpError", "SeatError", "TipError", "ChangeError", "VariationsError"})
        EXPECT_TRUE(h.WaitFor(e)) << e;
    const std::string game = "to=\"" + ZolviGameJabber::GAME_SERVER().Str() + "\"";
    const struct {
        const char* prefix;
        std::string to;
    } sent[] = {{"PlayerStandUpTableTask", "to=\"" + kTable + "\""},
                {"SelectDesiredSeatTask", "to=\"" + kTable + "\""},
                {"SeeMyCardsTask", "to=\"" + kTable + "\""},
                {"TipDealerTask", "to=\"" + kTable + "\""},
                {"GameChangeDealerTask", "to=\"" + kTable + "\""},
                {"GetVariationModesTask", game}};
    ASSERT_TRUE(h.server.WaitUntil([&] { return !h.Written("SeeMyCardsTask").empty(); }));
    for (const auto& s : sent)
        EXPECT_NE(h.Written(s.prefix).find(s.to), std::string::npos) << s.prefix;
    for (const std::string& entry : h.log.Entries())
        EXPECT_EQ(entry.find("another sender"), std::string::npos) << entry;
}

// A dealer index that is not a whole number stops the dispatch: nothing is
// sent and the network thread goes on.
TEST(GameClientDormantTest, ChangeDealerWithAnUnreadableIndexSendsNothing) {
    GameClientHarness h;
    h.Login();
    LogCapture logs;
    h.game->changeDealer(kTable, "300", "two");
    h.game->SeeMyZolviGameCards(kTable);
    ASSERT_TRUE(h.server.WaitUntil([&] { return !h.Written("SeeMyCardsTask").empty(); }));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "request 79 not dispatched"));
    EXPECT_EQ(h.Written("GameChangeDealerTask"), "");
}

}  // namespace
}  // namespace mavrel
