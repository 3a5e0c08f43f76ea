/*
 * Checks how achievement, arena and store replies and the server's own pushes are turned into
 * data. A request test attaches recorders, sends one or more tasks and reads the recorders only
 * after a shared wait. PushTest installs its three listeners in SetUp; its tests then push stanzas
 * and look at both the recorded event and the answer sent back under the stanza's id. Scripted
 * tests supply partial replies, and two tests exercise plain records without any connection.
 */
#include "protocol/MetaTestKit.h"
#include "protocol/meta/AchievementDoneListenerTask.h"
#include "protocol/meta/ArenaChangedListnerTask.h"
#include "protocol/meta/ClaimAchievementNotifierTask.h"
#include "protocol/meta/GetAchievementNotifierTask.h"
#include "protocol/meta/GetArenaDetailTask.h"
#include "protocol/meta/GetDealerStoreItemsHashTask.h"
#include "protocol/meta/GetDealerStoreItemsTask.h"
#include "protocol/meta/GetThemeStoreHashTask.h"
#include "protocol/meta/GetThemeStoreItemsTask.h"
#include "protocol/meta/PlayerUpdateMoneyListenerTask.h"
#include "protocol/meta/ThemePurchaseTask.h"
#include "protocol/meta/TutorialEndNotifire.h"

#include <gtest/gtest.h>

namespace mavrel {
namespace {

using Gems = std::optional<std::int64_t>;

class ProgressTest : public MetaTest {};

TEST_F(ProgressTest, SampleAchievementsAndTheirClaim) {
    Recorder<GenericEventArgs1<std::vector<AcheivementDetailInfoStruct>>> list;
    Send<GetAchievementNotifierTask>([&](auto& t) {
        list.Attach(t.OnGetAchievementsDataSuccess);
        t.GetAchievementDetail(kMetaServer);
    });
    // The second argument is optional: it holds 250 here and is empty when the reply has no gems,
    // as the scripted claim test shows.
    Recorder<GenericEventArgs2<std::string, Gems>> claimed;
    Send<ClaimAchievementNotifierTask>([&](auto& t) {
        claimed.Attach(t.OnClaimAchievementsSuccess);
        t.ClaimAchievement(kMetaServer, "7");
    });
    // Both requests are under way at once, so the wait must cover both recorders before either is
    // read.
    ASSERT_TRUE(WaitUntil([&] { return list.Count() == 1 && claimed.Count() == 1; }));
    const auto& a = list.At(0).data_;
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].desc, "Win a battle");
    EXPECT_EQ(a[0].Name, "First win");
    EXPECT_EQ(a[0].googleHash, "CgkI1");
    EXPECT_EQ(a[0].gems, "10");
    EXPECT_EQ(a[0].stars, "1");
    EXPECT_EQ(a[0].status, "claimed");
    EXPECT_EQ(a[1].status, "");
    EXPECT_EQ(claimed.At(0).data1_, "7");
    EXPECT_EQ(claimed.At(0).data2_, Gems(250));
}

TEST_F(ProgressTest, SampleArenasAndTheTutorialEnd) {
    Recorder<GenericEventArgs1<std::vector<GetArenaDetailStruct>>> arenas;
    Send<GetArenaDetailTask>([&](auto& t) {
        arenas.Attach(t.OnArenaDetailSuccess);
        t.GetArenaDetail(kMetaServer);
    });
    Recorder<GenericEventArgs1<std::string>> ended;
    Send<TutorialEndNotifire>([&](auto& t) {
        ended.Attach(t.OnToutorialEndSuccess);
        t.GetTutorialEnd(kMetaServer);
    });
    ASSERT_TRUE(WaitUntil([&] { return arenas.Count() == 1 && ended.Count() == 1; }));
    const auto& a = arenas.At(0).data_;
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].id, 1);
    EXPECT_EQ(a[0].name, "Training Camp");
    EXPECT_EQ(a[0].comngSoon, "");
    EXPECT_EQ(a[0].imgUrl, "u/a1.png");
    EXPECT_EQ(a[0].unlockCoin, "0");
    // Characters of the game's catalogue, as a real arena lists.
    EXPECT_EQ(a[0].characterId, (std::vector<std::int32_t>{103, 104}));
    // A text and not a flag: the first arena has it empty, this one holds "csoon".
    EXPECT_EQ(a[1].comngSoon, "csoon");
    EXPECT_TRUE(a[1].characterId.empty());
    EXPECT_EQ(ended.At(0).data_, "success");
}

TEST(ArenaCharactersTest, OnlyTheFirstPieceAndOnlyWholeNumbers) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> ids;
    };
    // Only the part before the first semicolon counts, and it is taken whole or not at all.
    // "3,7;9" gives 3 and 7 and drops the 9; ";4,5" has an empty first part, so the old list with
    // 1 stays; "3,x" keeps the old list too, without storing the 3 already read.
    for (const Case& c :
         {Case{"3,7;9", {3, 7}}, Case{";4,5", {1}}, Case{"3,x", {1}}, Case{"12", {12}}}) {
        GetArenaDetailStruct arena;
        arena.characterId = {1};  // a list that cannot be read keeps this one
        arena.SetCharIdList(c.text);
        // The text is printed on failure because every case runs through this same line.
        EXPECT_EQ(arena.characterId, c.ids) << c.text;
    }
}

TEST_F(ProgressTest, SampleThemeAndDealerStores) {
    Recorder<GenericEventArgs1<std::string>> themeHash, dealerHash;
    Send<GetThemeStoreHashTask>([&](auto& t) {
        themeHash.Attach(t.OnThemeStoreHashSuccess);
        t.getThemeStoreHash(kMetaServer);
    });
    Send<GetDealerStoreItemsHashTask>([&](auto& t) {
        dealerHash.Attach(t.OnDealerStoreHashSuccess);
        t.getDealerStoreItemsHash(kGameDomain);
    });
    Recorder<GenericEventArgs2<std::string, VirtualThemeStore>> themes;
    Send<GetThemeStoreItemsTask>([&](auto& t) {
        themes.Attach(t.OnThemeStoreItemsSuccess);
        // The hash passed here is the one the hash request answers with, and the reply repeats it.
        // The dealer store works the same way with "dh-9".
        t.getThemeStoreItems(kMetaServer, "th-41");
    });
    Recorder<GenericEventArgs1<GameDealerStoreStruct>> dealers;
    Send<GetDealerStoreItemsTask>([&](auto& t) {
        dealers.Attach(t.OnDealerStoreItemsRetrieveSuccess);
        t.getDealerStoreItems(kGameDomain, "dh-9");
    });
    Recorder<ThemePurchaseTask::Bought> bought;
    Send<ThemePurchaseTask>([&](auto& t) {
        bought.Attach(t.OnBuyThemeSuccess);
        // The purchase is addressed to a table at the game domain, not to the server that lists
        // the themes.
        t.PurchaseTheme("table7@" + std::string(kGameDomain), 2);
    });
    // Names only two of the five recorders. The two hashes and the themes were requested earlier
    // and are read without a wait of their own, which relies on replies arriving in the order of
    // the requests.
    ASSERT_TRUE(WaitUntil([&] { return bought.Count() == 1 && dealers.Count() == 1; }));
    EXPECT_EQ(themeHash.At(0).data_, "th-41");
    EXPECT_EQ(dealerHash.At(0).data_, "dh-9");

    EXPECT_EQ(themes.At(0).data1_, "th-41");
    const VirtualThemeStore& store = themes.At(0).data2_;
    EXPECT_EQ(store.m_imagesPerRow, 4);
    EXPECT_EQ(store.m_themeImageUrl, "u/themes/");
    ASSERT_EQ(store.m_themeCategories.size(), 2u);
    const VirtualThemeCategory& classic = store.m_themeCategories[0];
    EXPECT_EQ(classic.CategoryName(), "classic");
    ASSERT_EQ(classic.m_virtualThemes.size(), 2u);
    const VirtualTheme& green = classic.m_virtualThemes[0];
    EXPECT_EQ(green.ThemeHash(), "h1");
    EXPECT_EQ(green.ThemeName(), "Green felt");
    EXPECT_EQ(green.ThemeCost(), "100");
    EXPECT_EQ(green.ThemeIndex(), 1);
    EXPECT_EQ(green.ThemeUrl(), "u/t1.png");
    EXPECT_EQ(green.ThemeDetailHash(), "s1");
    EXPECT_EQ(green.ThemeDetailUrl(), "u/t1s.png");
    // A category with neither name nor themes still takes its place in the list, so positions
    // match the reply.
    EXPECT_EQ(store.m_themeCategories[1].CategoryName(), "");
    EXPECT_TRUE(store.m_themeCategories[1].m_virtualThemes.empty());

    const GameDealerStoreStruct& d = dealers.At(0).data_;
    EXPECT_EQ(d.m_hash, "dh-9");
    EXPECT_EQ(d.m_dealerImageWidth, 50);
    EXPECT_EQ(d.m_dealerImageHeight, 50);
    EXPECT_EQ(d.m_iconsPerRow, 3);
    EXPECT_EQ(d.m_imageUrl, "u/dealers/");
    ASSERT_EQ(d.dealersList.size(), 2u);
    EXPECT_EQ(d.dealersList[0].DealerName(), "Ana");
    EXPECT_EQ(d.dealersList[0].BuyValue(), "50");
    EXPECT_EQ(d.dealersList[0].TotalTips(), 1200);
    EXPECT_EQ(d.dealersList[1].Index(), 2);

    const auto& b = bought.At(0);
    EXPECT_EQ(b.data1_, 2);
    EXPECT_EQ(b.data2_, "u/t2.png");
    EXPECT_EQ(b.data3_, "150");
    EXPECT_EQ(b.data4_, "");
}

TEST(StoreRecordTest, SettersNameTheirPropertyAndCopiesStartUnobserved) {
    DealerStruct dealer;
    std::vector<std::string> changed;
    // Each setter reports the property's name without the "Set" prefix, and the names are
    // collected in the order of the calls.
    dealer.PropertyChanged.Add(
        [&](const void*, const std::string& name) { changed.push_back(name); });
    dealer.SetDealerName("Ana");
    dealer.SetTotalTips(5);
    // The copy takes the values but not the handler. SetIndex on it therefore adds no "Index" to
    // the list, while its DealerName is still "Ana".
    DealerStruct copy = dealer;
    copy.SetIndex(3);
    EXPECT_EQ(changed, (std::vector<std::string>{"DealerName", "TotalTips"}));
    EXPECT_EQ(copy.DealerName(), "Ana");
}

class ScriptedProgressTest : public ScriptedMetaTest {};

TEST_F(ScriptedProgressTest, ClaimWithoutGemsKeepsTheBalanceAndEmptyGemsIsAnError) {
    const std::string ns = "prux:iq:claimachieve";
    Recorder<GenericEventArgs2<std::string, Gems>> ok;
    Recorder<GenericEventArgs1<std::string>> failed;
    // Both outcomes are attached for every request, so the counts below show that each of the two
    // replies ended in just one of the events.
    auto ask = [&] {
        return Send<ClaimAchievementNotifierTask>([&](auto& t) {
            ok.Attach(t.OnClaimAchievementsSuccess);
            failed.Attach(t.OnClaimAchievementsError);
            t.ClaimAchievement(kMetaServer, "7");
        });
    };
    // Without a gems element the claim succeeds and the balance stays empty, which lets a caller
    // tell "unchanged" from a balance of zero.
    Reply(*ask(), "result", Query(ns, "<id>7</id>"));
    // An element that is present but empty counts as unreadable, unlike one that is absent, and
    // fails the whole claim.
    Reply(*ask(), "result", Query(ns, "<id>7</id><gems/>"));
    ASSERT_EQ(ok.Count(), 1u);
    EXPECT_EQ(ok.At(0).data2_, std::nullopt);
    ASSERT_EQ(failed.Count(), 1u);
    EXPECT_EQ(failed.At(0).data_, "Error occured while claiming achievement");
}

TEST_F(ScriptedProgressTest, ThemePurchaseWithoutQueryStillSucceeds) {
    Recorder<ThemePurchaseTask::Bought> bought;
    auto task = Send<ThemePurchaseTask>([&](auto& t) {
        bought.Attach(t.OnBuyThemeSuccess);
        t.PurchaseTheme("table7@" + std::string(kGameDomain), 2);
    });
    // The requests in the error table treat a result without a query as a failure; a theme
    // purchase accepts it as success.
    Reply(*task, "result", "");
    ASSERT_EQ(bought.Count(), 1u);
    // The index comes from the reply and not from the request: 2 was asked for, yet 0 is reported
    // when the reply names none.
    EXPECT_EQ(bought.At(0).data1_, 0);
    EXPECT_EQ(bought.At(0).data2_, "");
}

class PushTest : public MetaTest {
protected:
    // The listeners are attached here so that they are in place before a test's first push.
    void SetUp() override {
        MetaTest::SetUp();
        Listen<AchievementDoneListenerTask>(
            [&](auto& t) { done.Attach(t.OnPlayerAchievementCompReceived); });
        Listen<ArenaChangedListnerTask>(
            [&](auto& t) { arena.Attach(t.OnPlayerArenaChangedReceived); });
        Listen<PlayerUpdateMoneyListenerTask>(
            [&](auto& t) { wallet.Attach(t.OnPlayerUpdateMoneyReceived); });
    }
    // Members rather than locals of SetUp, because the listeners write to them for the rest of the
    // test.
    Recorder<GenericEventArgs1<std::vector<CompleteAchievementInfoStruct>>> done;
    Recorder<GenericEventArgs1<ArenaChangedStruct>> arena;
    Recorder<GenericEventArgs1<PlayerInfoData>> wallet;
};

TEST_F(PushTest, CompletedAchievementsOnlyFromSetsAndNoResultAnswered) {
    Push(SamplePush("prux:iq:compachieve", "a1"));
    // The same content sent as a result raises no event and gets no answer. In XMPP a result
    // closes an exchange, so replying to one would be wrong.
    Push(SamplePush("prux:iq:compachieve", "a2", "result"));
    ASSERT_EQ(done.Count(), 1u);
    const auto& list = done.At(0).data_;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, "7");
    EXPECT_EQ(list[0].googleHash, "CgkI7");
    EXPECT_EQ(list[0].status, "unlocked");
    EXPECT_EQ(list[1].status, "");
    EXPECT_EQ(AnswerFor("a1"), "result");
    // An empty string means that nothing was sent back under this id.
    EXPECT_EQ(AnswerFor("a2"), "");
}

TEST_F(PushTest, ArenaChangesOfEitherTypeAreReadAndAnswered) {
    Push(SamplePush("prux:iq:arena:changed", "r1"));
    // Unlike the achievement push, this one is also taken from a get. The arena id "x" is no
    // number and reads as 0, and the absent message reads as empty; the push is still delivered
    // and answered.
    Push(Iq("get", "r2", kGameDomain, Query("prux:iq:arena:changed", "<arenaid>x</arenaid>")));
    ASSERT_EQ(arena.Count(), 2u);
    EXPECT_EQ(arena.At(0).data_.newArenaId, 4);
    EXPECT_EQ(arena.At(0).data_.messageToShow, "Welcome to the Bone Pit");
    EXPECT_EQ(arena.At(1).data_.newArenaId, 0);
    EXPECT_EQ(arena.At(1).data_.messageToShow, "");
    EXPECT_EQ(AnswerFor("r1"), "result");
    EXPECT_EQ(AnswerFor("r2"), "result");
}

TEST_F(PushTest, SampleWalletPushFillsTheProfile) {
    Push(SamplePush("prux:iq:updatemoney", "w1"));
    ASSERT_EQ(wallet.Count(), 1u);
    const PlayerInfoData& p = wallet.At(0).data_;
    EXPECT_EQ(p.money, "6000");
    EXPECT_EQ(p.gems, "490");
    EXPECT_EQ(p.trophies, "120");
    EXPECT_EQ(p.arena, "2");
    EXPECT_EQ(p.crownWon, 5);
    // The sample value has blanks around it and is in capitals, so the flag is read without regard
    // to either.
    EXPECT_TRUE(p.isTournamentEnabled);  // " TRUE "
    EXPECT_EQ(p.tournamentDisableReason, "Open now");
    EXPECT_EQ(p.tournamentRank, 4);
    ASSERT_EQ(p.tournamentLevels.size(), 2u);
    EXPECT_EQ(p.tournamentLevels[1].mLevel, 2);
    EXPECT_EQ(p.tournamentLevels[1].mBuyIn, 200);
    EXPECT_EQ(p.tournamentLevels[1].mRake, 20);
    EXPECT_EQ(p.tournamentLevels[1].mWinAmt, 360);
    // The flag belongs to the single level: level 2 is disabled while the first stays open.
    EXPECT_TRUE(p.tournamentLevels[1].disable);
    EXPECT_FALSE(p.tournamentLevels[0].disable);
    EXPECT_TRUE(p.ShowVariationButton);
    EXPECT_FALSE(p.IsVariationEnabled);
    EXPECT_EQ(p.VariationDisabledMessage, "Soon");
    EXPECT_EQ(p.currentLevelMoney, 500);
    EXPECT_EQ(p.nextLevel, 4);
    EXPECT_EQ(p.cardUnlocked, "14");
    EXPECT_EQ(p.trailPercentage, "2");
    EXPECT_EQ(p.challengeLoss, "1");
    EXPECT_EQ(p.totalAmritAllowed, 25);
    EXPECT_EQ(AnswerFor("w1"), "result");
}

TEST_F(PushTest, AWalletPushCarriesOnlyWhatItHolds) {
    const std::string ns = "prux:iq:updatemoney";
    // One field only, so everything else checked on this push must show its starting value.
    Push(Iq("set", "w1", kGameDomain, Query(ns, "<money>5000</money>")));
    // Fields are judged one by one, so the bad ones do not spoil the readable 12 diamonds. The
    // word "lots" leaves money empty, while "x" and "abc" give 0 for their counts. The value "1"
    // does not switch the tournament on.
    Push(Iq("set", "w2", kGameDomain,
            Query(ns,
                  "<money>lots</money><diamonds>12</diamonds><crownswon>x</crownswon>"
                  "<tournament_enable>1</tournament_enable><total_amrit>abc</total_amrit>")));
    Push(Iq("set", "w3", kGameDomain, Query(ns, "<tournamentrank/>")));
    Push(Iq("get", "w4", kGameDomain, Query(ns, "<money>1</money>")));
    Push(Iq("set", "w5", kGameDomain, Query(ns, "<total_amrit/>")));
    // Five pushes give three events, yet the loop at the end finds a result for each of the five.
    // An answer therefore does not show that a push was passed on.
    ASSERT_EQ(wallet.Count(), 3u);
    const PlayerInfoData& only = wallet.At(0).data_;
    EXPECT_EQ(only.money, "5000");
    // Empty optionals mean that the push did not mention the field, so a receiver can keep the
    // value it has.
    EXPECT_EQ(only.gems, std::nullopt);
    EXPECT_EQ(only.message, std::nullopt);
    // An absent crown count stays at -1, while the unreadable one in the next push becomes 0, so
    // the two cases remain distinct.
    EXPECT_EQ(only.crownWon, -1);
    EXPECT_EQ(only.tournamentRank, 0);
    // 21 is the starting value when the element is absent. The unreadable "abc" below gives 0
    // instead.
    EXPECT_EQ(only.totalAmritAllowed, 21);
    EXPECT_FALSE(only.isTournamentEnabled || only.enableTournament);
    EXPECT_TRUE(only.tournamentLevels.empty());
    const PlayerInfoData& odd = wallet.At(1).data_;
    EXPECT_EQ(odd.money, std::nullopt);  // a malformed balance keeps the old one
    EXPECT_EQ(odd.gems, "12");
    EXPECT_EQ(odd.crownWon, 0);
    EXPECT_FALSE(odd.isTournamentEnabled);
    EXPECT_EQ(odd.totalAmritAllowed, 0);
    EXPECT_EQ(wallet.At(2).data_.totalAmritAllowed, 21);
    // The id is printed on failure, since the five checks share one line.
    for (const char* id : {"w1", "w2", "w3", "w4", "w5"})
        EXPECT_EQ(AnswerFor(id), "result") << id;
}

}  // namespace
}  // namespace mavrel
