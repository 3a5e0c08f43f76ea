/*
 * Checks the meta-game side of the client, such as chests, arenas, stores, purchases and
 * achievements, against the server's sample replies and pushes. MetaClient attaches a handler to
 * each event under test, and each handler writes one line made of a name, a blank and the values
 * worth comparing. The request and push tests run through tables of rows, taking the name to wait
 * for from the first word of the expected line. The remaining tests cover the events that follow a
 * purchase and a request that gets no answer. Handlers are attached on construction, so Login has
 * to come afterwards.
 */
#include "devserver/MetaFamily.h"
#include "session/FamilyClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mavrel {
namespace {

std::string GameDomain() {
    return FamilyClient::GameDomain();
}

// Writes none for a missing value, so an absent balance cannot be mistaken for a balance of 0.
std::string Opt(const std::optional<std::int64_t>& v) {
    return v ? std::to_string(*v) : "none";
}
// The text form keeps an absent value apart from an empty string in the same way.
std::string Opt(const std::optional<std::string>& v) {
    return v ? *v : "none";
}

// One game client against the test server's meta family; what the client's
// meta events report goes to `log`, one line each.
class MetaClient : public FamilyClient {
public:
    // The base class is given the step that installs the meta family on its server. Recording
    // starts in the body, once the base is built and game can be used.
    MetaClient()
        : FamilyClient([](DevServer& s, const std::string& d) { MetaFamily::Install(s, d); }) {
        Record();
    }

private:
    // On pairs an event with a log name and a function that formats its arguments. The names
    // matter to the tests: one that begins another, as ChestInfo does ChestInfoError, is told
    // apart by the blank after it.
    void Record() {
        using S = std::string;
        using Text = GenericEventArgs1<S>;
        auto text = [](const Text& e) { return e.data_; };
        ZolviGameJabber& g = *game;
        // The winner chests are given as a count, so the sample reply reads free5 crown6 winners2.
        On<GenericEventArgs1<ChestInfoTaskData>>(g.OnChestInfoSuccess, "ChestInfo", [](auto& e) {
            const auto& c = e.data_;
            return "free" + c.m_freeChestData.slot + " crown" + c.m_crownChestData.slot +
                   " winners" + std::to_string(c.m_gameWinChestData.size());
        });
        On<Text>(g.OnChestInfoError, "ChestInfoError", text);
        // The gained coins are plain text, but the gem balance is optional and goes through Opt;
        // the cards are only counted.
        On<GenericEventArgs1<OpenChestTaskData>>(g.OnOpenChestSuccess, "OpenChest", [](auto& e) {
            return "coins" + e.data_.coingained + " gems" + Opt(e.data_.usergems) + " cards" +
                   std::to_string(e.data_.charactor.size());
        });
        On<Text>(g.OnStartUnlockSuccess, "Unlock", text);
        On<GenericEventArgs2<S, S>>(g.OnJoinTournamentSuccess, "JoinTournament",
                                    [](auto& e) { return e.data1_ + " " + e.data2_; });
        On<Text>(g.OnClaimVideoAdSuccess, "ClaimVideo", text);
        // Each achievement adds a blank, its id, a colon and its gems, so ids 1 and 7 with 10 and
        // 50 gems give count2 1:10 7:50. An empty list leaves just count0.
        On<GenericEventArgs1<std::vector<AcheivementDetailInfoStruct>>>(
            g.OnGetAchievementDataSuccess, "Achievements", [](auto& e) {
                S ids;
                for (const auto& a : e.data_)
                    ids += " " + a.id + ":" + a.gems;
                return "count" + std::to_string(e.data_.size()) + ids;
            });
        On<GenericEventArgs2<S, std::optional<std::int64_t>>>(
            g.OnClaimAchievementSuccess, "ClaimAchievement",
            [](auto& e) { return e.data1_ + " gems" + Opt(e.data2_); });
        // Arena names may hold blanks themselves, as in Training Camp Bone Pit; the count in front
        // tells that these are two arenas.
        On<GenericEventArgs1<std::vector<GetArenaDetailStruct>>>(
            g.OnGetArenaDetailSuccess, "Arenas", [](auto& e) {
                S names;
                for (const auto& a : e.data_)
                    names += " " + a.name;
                return "count" + std::to_string(e.data_.size()) + names;
            });
        On<Text>(g.OnGetTutorialEndSuccess, "TutorialEnd", text);
        On<Text>(g.OnDealerStoreHashSuccess, "DealerHash", text);
        On<GenericEventArgs1<GameDealerStoreStruct>>(
            g.OnDealerStoreItemsRetrieveSuccess, "Dealers", [](auto& e) {
                return e.data_.m_hash + " count" + std::to_string(e.data_.dealersList.size());
            });
        On<Text>(g.OnThemeStoreHashSuccess, "ThemeHash", text);
        On<GenericEventArgs2<S, VirtualThemeStore>>(
            g.OnThemeStoreItemsSuccess, "Themes", [](auto& e) {
                return e.data1_ + " categories" + std::to_string(e.data2_.m_themeCategories.size());
            });
        // The event carries four values, and the line shows the first three: theme number, picture
        // path and the text after it.
        On<GenericEventArgs4<std::int32_t, S, S, S>>(g.OnBuyThemeSuccess, "BuyTheme", [](auto& e) {
            return std::to_string(e.data1_) + " " + e.data2_ + " " + e.data3_;
        });
        // The product list is optional, and an event without one logs none. The texts are copied
        // as they come, so the trailing commas of g1,g2, and c1, belong to the expected line.
        On<GenericEventArgs1<std::optional<InAppProductStruct>>>(
            g.OnGetInAppProductList, "Products", [](auto& e) {
                return e.data_ ? "gems " + e.data_->gemsStr + " chests " + e.data_->chestStr
                               : S("none");
            });
        On<GenericEventArgs1<UpgradeCardInfoStruct>>(
            g.OnUpgradeCardSuccess, "Upgrade", [](auto& e) {
                return "card" + std::to_string(e.data_.m_charID) + " level" +
                       std::to_string(e.data_.m_level) + " gems" + Opt(e.data_.m_gems);
            });
        On<GenericEventArgs1<ConsumeCharacterProductStruct>>(
            g.OnPurchaseCharacterSuccess, "BuyCharacter",
            [](auto& e) { return e.data_.id_ + " gems" + Opt(e.data_.gemsLong); });
        On<GenericEventArgs1<ConsumeChestProductStruct>>(
            g.OnPurchaseChestSuccess, "BuyChest", [](auto& e) {
                return e.data_.chestId + " slot" + e.data_.slotId + " gems" + Opt(e.data_.gemsLong);
            });
        On<GenericEventArgs1<PurchaseCoinFromGemsStruct>>(
            g.OnPurchaseCoinSuccess, "BuyCoins", [](auto& e) {
                return e.data_.id_ + " gems" + Opt(e.data_.gemsLong) + " coins" +
                       Opt(e.data_.coinLong);
            });
        // The brackets make empty values visible: the sample reply has two empty texts and logs
        // [][].
        On<GenericEventArgs2<S, S>>(g.OnWatchVedioSuccess, "WatchVideo",
                                    [](auto& e) { return "[" + e.data1_ + "][" + e.data2_ + "]"; });
        // The pushes.
        On<GenericEventArgs1<PlayerInfoData>>(g.OnPlayerUpdateMoneyReceived, "Wallet", [](auto& e) {
            return "money" + Opt(e.data_.money) + " gems" + Opt(e.data_.gems);
        });
        // Only the presence of the chest is logged, not what it holds; the cards are given by
        // their number.
        On<GenericEventArgs1<OfferReceivedData>>(g.OnOfferReceived, "Offer", [](auto& e) {
            return e.data_.productId + " gems" + e.data_.gems + " cards" +
                   std::to_string(e.data_.charList.size()) +
                   (e.data_.chestData ? " chest" : " nochest");
        });
        On<GenericEventArgs1<std::vector<CompleteAchievementInfoStruct>>>(
            g.OnPlayerAchievementCompleteReceived, "AchievementDone", [](auto& e) {
                S ids;
                for (const auto& a : e.data_)
                    ids += " " + a.id;
                return "count" + std::to_string(e.data_.size()) + ids;
            });
        On<GenericEventArgs1<TournamentInfoStruct>>(
            g.OnTournamentInfoReceived, "TournamentInfo", [](auto& e) {
                return e.data_.m_tableId + " boot" + e.data_.m_bootValue + " delay" +
                       std::to_string(e.data_.m_delay);
            });
        On<GenericEventArgs1<ArenaChangedStruct>>(
            g.OnPlayerArenaChangedReceived, "ArenaChanged", [](auto& e) {
                return std::to_string(e.data_.newArenaId) + " " + e.data_.messageToShow;
            });
    }
};

// One request of the meta-game: what the caller does, the namespace the server
// gets it in, its addressee ("" for the game component) and the line its
// success event logs.
struct MetaRow {
    std::string ns;
    std::function<void(ZolviGameJabber&)> post;
    std::string to;
    // The first word has to be the name MetaClient logs the event under, because the test cuts it
    // out and waits for it.
    std::string success;
};

// The three purchase records are filled in here and captured by value, since the functions in the
// rows run after this function has returned. Rows are posted in the order listed, on one client
// and one login.
std::vector<MetaRow> Requests() {
    const std::string game = GameDomain();
    ConsumeCharacterProductStruct character;
    character.id_ = "103";
    ConsumeChestProductStruct chest;
    chest.chestId = "c1";
    PurchaseCoinFromGemsStruct coins;
    coins.id_ = "coins_1";
    return {
        {"prux:iq:chest:info", [](auto& g) { g.getChestInfo(); }, "",
         "ChestInfo free5 crown6 winners2"},
        {"prux:iq:openchest", [](auto& g) { g.openChest("2", "eSlotTypeWinner"); }, "",
         "OpenChest coins250 gems140 cards2"},
        {"prux:iq:unlockchest", [](auto& g) { g.unlockChest("2"); }, "", "Unlock 2"},
        {"prux:iq:jointournament", [](auto& g) { g.JoinTournament("1", "1.2.3"); }, "",
         "JoinTournament tournament-t1@" + game + " t1"},
        {"prux:iq:claimvideoad",
         [](auto& g) { g.SendPacketForVideoComp(AdEventType{3}, "android"); }, "",
         "ClaimVideo daily"},
        {"prux:iq:achievementdetail", [](auto& g) { g.getAchievementData(); }, "",
         "Achievements count2 1:10 7:50"},
        {"prux:iq:claimachieve", [](auto& g) { g.getClaimAchievement("7", "android", "1.2.3"); },
         "", "ClaimAchievement 7 gems250"},
        {"prux:iq:arena", [](auto& g) { g.getArenaDetails(); }, "",
         "Arenas count2 Training Camp Bone Pit"},
        {"prux:iq:endtutorial", [](auto& g) { g.getTutorialEnd(); }, "", "TutorialEnd success"},
        {"game:iq:dealershash", [](auto& g) { g.getDealerStoreHash(); }, "", "DealerHash dh-9"},
        {"game:iq:dealersitems", [](auto& g) { g.getDealerStoreItems("dh-9"); }, "",
         "Dealers dh-9 count2"},
        {"game:iq:themehash", [](auto& g) { g.getThemeStoreHash(); }, "", "ThemeHash th-41"},
        {"game:iq:themeitems", [](auto& g) { g.getThemeStoreItems("th-41"); }, "",
         "Themes th-41 categories2"},
        {"game:iq:purchasetheme", [](auto& g) { g.purchaseTheme("table1@" + GameDomain(), 2); },
         "table1@" + game, "BuyTheme 2 u/t2.png 150"},
        {"prux:iq:productlist", [](auto& g) { g.getInAppProductList("android"); }, "",
         "Products gems g1,g2, chests c1,"},
        {"prux:iq:update:character", [](auto& g) { g.setUpgradeCharacterToServer("7"); }, "",
         "Upgrade card7 level3 gems350"},
        {"prux:iq:purchasecharacter",
         [character](auto& g) { g.setPurchaseCharacterToServer(character); }, "",
         "BuyCharacter 103 gems480"},
        {"prux:iq:purchasechest", [chest](auto& g) { g.setPurchaseChestToServer(chest); }, "",
         "BuyChest c1 slot3 gems380"},
        {"prux:iq:purchasecoin", [coins](auto& g) { g.setConvertGemsToCoinsToServer(coins); }, "",
         "BuyCoins coins_1 gems490 coins6000"},
        {"prux:iq:videoinapp", [](auto& g) { g.setWatchVedioToServer("android", "1.2.3"); }, "",
         "WatchVideo [][]"},
    };
}

// Each meta request posted to the client reaches the server at its addressee,
// and the server's sample reply comes back through the client's own event.
TEST(GameClientMetaTest, EachRequestReachesTheServerAndItsSuccessComesBack) {
    MetaClient h;
    h.Login();
    for (const MetaRow& row : Requests()) {
        SCOPED_TRACE(row.ns);
        // For "OpenChest coins250 gems140 cards2" this gives OpenChest, the text before the first
        // blank.
        const std::string name = row.success.substr(0, row.success.find(' '));
        // Lines already present are counted before the request is posted, so the wait for one more
        // cannot be met by an earlier event of the same name. The added blank keeps an error line
        // such as ChestInfoError out of the count.
        const std::size_t before = h.log.Count(name + " ");
        row.post(*h.game);
        ASSERT_TRUE(h.log.WaitFor(name + " ", before + 1));
        EXPECT_EQ(h.Last(name + " "), row.success);
        const auto got = h.Received(row.ns);
        // Stops the test here if nothing arrived, because back() on an empty list is undefined.
        // The last stanza of the namespace is the one this row has just sent.
        ASSERT_FALSE(got.empty());
        // An empty addressee in the row stands for the game component; the theme purchase is the
        // row that names a table instead.
        EXPECT_EQ(got.back()->Attr(XmppConstants::QN_TO),
                  row.to.empty() ? ZolviGameJabber::GAME_SERVER().Str() : row.to);
    }
    // One login has to last through the whole table: a request left unanswered or a closed stream
    // would show up here.
    EXPECT_EQ(h.log.Count("LoggedOut"), 0u);
}

// A bought chest opens at once: its contents come as an opened chest, and the
// server's wallet push after every purchase reaches the client's event.
TEST(GameClientMetaTest, PurchasesOpenTheChestAndBringTheWalletPush) {
    MetaClient h;
    h.Login();
    ConsumeChestProductStruct chest;
    chest.chestId = "c1";
    h.game->setPurchaseChestToServer(chest);
    ASSERT_TRUE(h.log.WaitFor("Wallet "));
    ASSERT_TRUE(h.log.WaitFor("OpenChest "));
    // These are the contents of the bought chest: 220 coins and one card, against 250 coins and
    // two cards in the reply to openChest. The 380 gems agree with the balance in the purchase
    // line below.
    EXPECT_EQ(h.Last("OpenChest "), "OpenChest coins220 gems380 cards1");
    // Read without a wait of its own, so the purchase event has to be in the log by the time the
    // wallet and the opened chest are.
    EXPECT_EQ(h.Last("BuyChest "), "BuyChest c1 slot3 gems380");
    EXPECT_EQ(h.Last("Wallet "), "Wallet money6000 gems490");
    PurchaseCoinFromGemsStruct coins;
    coins.id_ = "coins_1";
    h.game->setConvertGemsToCoinsToServer(coins);
    // The count covers the whole log: the chest purchase brought the first wallet line, so the
    // second has to come from the coins.
    ASSERT_TRUE(h.log.WaitFor("Wallet ", 2));
}

// Each meta listener started at login turns the server's sample push into its
// client event and answers the push once.
TEST(GameClientMetaTest, EachListenerPushReachesItsClientEvent) {
    // A row pairs the namespace whose sample text is pushed with the full line the client's event
    // should log.
    struct PushRow {
        std::string ns;
        std::string event;
    };
    const std::string game = GameDomain();
    const std::vector<PushRow> rows = {
        {"prux:iq:updatemoney", "Wallet money6000 gems490"},
        {"prux:iq:offerreceive", "Offer p1 gems40 cards3 chest"},
        {"prux:iq:compachieve", "AchievementDone count2 7 8"},
        {"prux:iq:broadcast:tournamentinfo",
         "TournamentInfo tournament-t1@" + game + " boot100 delay120"},
        {"prux:iq:arena:changed", "ArenaChanged 4 Welcome to the Bone Pit"},
    };
    MetaClient h;
    h.Login();
    int n = 0;
    for (const PushRow& row : rows) {
        SCOPED_TRACE(row.ns);
        // Each push gets its own id, push1 to push5, which is how the client's answer is found
        // among the received stanzas.
        const std::string id = "push" + std::to_string(++n);
        const std::string text = MetaFamily::PushText(row.ns, game, id);
        ASSERT_FALSE(text.empty());
        // The blank is kept in the name here, so the wait and the lookup below use the same exact
        // prefix.
        const std::string name = row.event.substr(0, row.event.find(' ') + 1);
        h.server.Push(text);
        ASSERT_TRUE(h.log.WaitFor(name));
        EXPECT_EQ(h.Last(name), row.event);
        // The event may be logged before the answer reaches the server, so the answer is polled
        // for. Until a stanza with this id arrives the check gives false; once it is there, its
        // type has to be result, since an error answer never satisfies the wait.
        ASSERT_TRUE(h.server.WaitUntil([&] {
            for (const auto& s : h.server.Stanzas()) {
                if (s->Attr(XmppConstants::QN_ID) == id)
                    return s->Attr(XmppConstants::QN_TYPE) == "result";
            }
            return false;
        }));
    }
}

// An unanswered meta request releases its caller with its error event, and the
// shared time-out handler takes the silence for a lost connection.
TEST(GameClientMetaTest, TimeoutRaisesTheErrorAndForcesALogout) {
    MetaClient h;
    // Set before Login, so the silence is in place before the request can be sent; other
    // namespaces keep their answers.
    h.server.SetResponder("prux:iq:chest:info", [](const XmlElement&) { return nullptr; });
    h.Login();
    h.game->getChestInfo();
    // The request has to be at the server before the clock moves, so that the time-out concerns a
    // request that was really sent.
    ASSERT_TRUE(h.WaitForReceived("prux:iq:chest:info", 1));
    // A ping sent before the jump has its answer handled first, or the jump
    // would time it out too.
    ASSERT_TRUE(h.WaitUntilPushesHandled());
    // The two steps add up to 36'000 on the injected clock, so the test does not sit through the
    // time-out.
    h.Advance(31'000);
    h.Advance(5'000);
    ASSERT_TRUE(h.log.WaitFor("LoggedOut"));
    // The error line is read once the logout is logged, so the request has to be released by then.
    // The text is the one of a time-out, which shows that the caller was released by the silence
    // and not by a refusal.
    EXPECT_EQ(h.Last("ChestInfoError"), "ChestInfoError Task timeout, try after some time.");
}

}  // namespace
}  // namespace mavrel
