/*
 * Checks the callback table row by row against lists written out by hand, so a change to a row has
 * to be repeated here before the tests pass. The sets say which codes have no handler and which
 * have an unusual source, and the map says which handler runs for which codes. The first test
 * walks the codes 0 to 196 and works out the expected handling and the expected feed separately,
 * so one code can be named in several lists. The second test counts the subscribed rows without
 * using the lists.
 */
#include "app/CallbackTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace mavrel {
namespace {

// Expands pairs of first and last code into a set, both ends included: {23, 29} gives seven codes
// and {42, 42} gives one. A pair whose first code is above its last adds nothing, and a code named
// twice is held once.
std::set<int> Codes(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> out;
    for (auto [from, to] : ranges) {
        for (int c = from; c <= to; ++c)
            out.insert(c);
    }
    return out;
}

// The codes that are consumed without a handler, and those without an
// enqueuer or whose enqueuer nothing feeds.
const std::set<int> kNoHandler = Codes({{1, 1},
                                        {23, 29},
                                        {31, 31},
                                        {35, 35},
                                        {38, 38},
                                        {42, 42},
                                        {47, 50},
                                        {58, 59},
                                        {71, 71},
                                        {73, 73},
                                        {75, 75},
                                        {78, 81},
                                        {103, 105},
                                        {123, 126},
                                        {191, 192}});
// These three codes are in kNoHandler too, so nothing feeds them and nothing handles them. Keep
// them out of kUnsubscribed: the test asks this set first, so a code in both would be expected as
// Feed::None.
const std::set<int> kNoEnqueuer = Codes({{42, 42}, {191, 192}});
// Being listed here says nothing about the handler. Codes 23 to 29 are also in kNoHandler, code 46
// has HandleBootReceived although it is unsubscribed, and code 35 is the reverse case, subscribed
// but without a handler. The ranges hold 59 codes.
const std::set<int> kUnsubscribed = Codes({{23, 29},
                                           {31, 31},
                                           {46, 53},
                                           {55, 61},
                                           {64, 75},
                                           {78, 81},
                                           {100, 101},
                                           {104, 105},
                                           {108, 109},
                                           {112, 121},
                                           {123, 126}});

// Each handler with the codes that run it.
const std::map<std::string, std::set<int>> kHandlers = {
    {"HandleLoggedIn", {2}},
    {"HandleStateChange", {3}},
    {"HandleLoggedOut", {4}},
    {"HandleMessageReceived", {5}},
    {"HandleFriendList", {6}},
    {"HandleFriendVCard", {7}},
    {"HandleFriendVCardError", {8}},
    {"HandleAdminMessage", {9}},
    {"HandleActiveTableRetrieved", {10}},
    {"FireOnActiveTableRetrieveError", {11}},
    {"FireOnRejoinTableSuccess", {12}},
    {"FireOnRejoinTableError", {13}},
    {"HandleJoinTableSuccess", {14}},
    {"FireOnJoinPublicTableError", {15}},
    {"HandleCancelJoinTableSuccess", {16}},
    {"HandleCancelJoinTableError", {17}},
    {"HandleCreateTableSuccess", {18}},
    {"HandleCreateTableError", {19}},
    {"HandleJoinTournamentSuccess", {20}},
    {"HandleJoinTournamentError", {21}},
    {"HandleTournamentInfo", {22}},
    {"HandleButtonOrderReceived", {30}},
    {"HandleLeaderPlayerReceived", {32}},
    {"HandleFriendInvitationReceived", {33}},
    {"HandleFriendInvitationCancelReceived", {34}},
    {"HandlePlayerTurnReceived", {36}},
    {"HandleUpdateLB", {37}},
    {"HandlePlayerMoneyUpdate", {39}},
    {"HandleOfferReceived", {40}},
    {"HandleAchivementCompUpdate", {41}},
    {"HandleTableInformationReceived", {43}},
    {"HandleTableLeaveReceived", {44}},
    {"HandleTableSeatUpdate", {45}},
    {"HandleWinnerReceived", {54}},
    {"HandlePlayerTurnUpdateReceived", {62}},
    {"HandleTablePlayerMoneyUpdate", {63}},
    {"HandlePlayerLeaderBoardInfo", {70}},
    {"HandleInvitationListError", {82}},
    {"HandleInvitationListRetrieved", {83}},
    {"HandlePlayerInfoSuccess", {84}},
    {"HandlePlayerInfoError", {85}},
    {"HandleChestInfoSuccess", {86}},
    {"ProcessOpenCharResult", {88}},
    {"HandleOpenChestError", {89}},
    {"HandleStartUnlockSuccess", {90}},
    {"HandleLeaderBoardError", {92}},
    {"HandleLeaderBoardSuccess", {93}},
    {"HandleAchieveCompError", {94}},
    {"HandleAchieveCompSuccess", {95}},
    {"HandleClaimAchieveSuccess", {96}},
    {"HandleClaimAchieveError", {97}},
    {"HandleLevelListSuccess", {100}},
    {"HandleLevelListError", {101}},
    {"FireInvitePrivateTableSuccess", {102}},
    {"HandleLeaveTableSuccess", {106}},
    {"HandleLeaveTableError", {107}},
    {"HandleReplyInviteSuccess", {110}},
    {"HandleReplyInviteError", {111}},
    {"HandleInAppProducts", {122}},
    {"HandleSetVCard", {127}},
    {"HandlePaymentSuccess", {128}},
    {"HandlePaymentError", {129}},
    {"HandlePromotionGamesSuccess", {130}},
    {"HandlePromotionGamesError", {131}},
    {"HandlePdmsList", {132}},
    {"HandlePdmsListError", {133}},
    {"HandleGoogleAccountSyncSuccess", {134, 136}},
    {"HandleGoogleAccountSyncError", {135, 137}},
    {"HandleAssoFBSuccess", {138}},
    {"HandleAssoFBError", {139}},
    {"HandlePlayerSpawnError", {140}},
    {"HandlePlayerSpawnSuccess", {141}},
    {"HandlePlayerSaveError", {142}},
    {"HandlePlayerSaveSuccess", {143}},
    {"HandleCharacterDestroyedError", {144}},
    {"HandleCharacterDestroyedSuccess", {145}},
    {"HandleTimeSyncError", {146}},
    {"HandleTimeSyncSuccess", {147}},
    {"HandlePlayerSpawnReceived", {148}},
    {"HandlePlayerSpellReceived", {149}},
    {"HandlePlayerArenaChangedReceived", {150}},
    {"HandleStartGameReceived", {151}},
    {"HandleTimeSyncReceived", {152}},
    {"HandleCardUpgradeSuccess", {154}},
    {"HandleCardUpgradeError", {155}},
    {"HandleBuySpellSuccess", {156}},
    {"HandleBuySpellError", {157}},
    {"HandleBuySaveCharSlotSuccess", {158}},
    {"HandleBuySaveCharSlotError", {159}},
    {"HandlePlayAgainReceived", {161}},
    {"HandlePlayAgainSuccess", {162}},
    {"HandlePlayAgainError", {163}},
    {"HandleWatchVedioError", {165}},
    {"HandleGetCharSuccess", {166}},
    {"HandleGetArenaSuccess", {168}},
    {"HandleGetGameStuffSuccess", {172}},
    {"HandleGetGameStuffError", {173}},
    {"HandleGetGameMessageSuccess", {174}},
    {"HandleCancelRematchSuccess", {176}},
    {"HandleCancelRematchError", {177}},
    {"HandleRematchCancelled", {178}},
    {"HandleCharacterPurchaseSuccess", {179}},
    {"HandleCharacterPurchaseError", {180}},
    {"HandleChestPurchaseError", {181}},
    {"HandleChestPurchaseSuccess", {182}},
    {"HandleCoinPurchaseSuccess", {183}},
    {"HandleCoinPurchaseError", {184}},
    {"HandleTutorialStep", Codes({{185, 190}})},
    {"HandleTournamentSuccessReceived", {193}},
    {"HandleTournamentErrorReceived", {194}},
    {"HandleSetCharacterToDefaultError", {196}},
    // The handlers whose bodies are empty.
    {"HandleNothing", {65, 67, 72, 87, 91, 98, 99, 153, 160, 164, 167, 169, 170, 171, 175, 195}},
    // The dormant table game's handlers with a body.
    {"HandleBootReceived", {46}},
    {"HandleSideShowReceived", {51}},
    {"HandleSideShowReplyReceived", {52}},
    {"HandleSideShowResultReceived", {53}},
    {"HandleDealerMessage", {55}},
    {"HandleChangeDealerReceived", {56}},
    {"HandleTipDealerReceived", {57}},
    {"HandleBuyGiftSuccess", {60}},
    {"HandleReceivedGift", {61}},
    {"HandleThemeStoreHashSuccess", {64}},
    {"HandleThemeStoreItemsSuccess", {66}},
    {"HandleBuyThemeSuccess", {68}},
    {"HandleBuyThemeError", {69}},
    {"HandleDealerStoreHash", {74}},
    {"HandleGameChatActionError", {76}},
    {"HandleGameChatActionSuccess", {77}},
    {"HandleStandUpSuccess", {108}},
    {"HandleStandUpError", {109}},
    {"HandleCardsSeenError", {112}},
    {"HandleCardsSeenSuccess", {113}},
    {"HandleSelectDesiredSeatError", {114}},
    {"HandleChooseIndexSuccess", {115}},
    {"HandleShowSuccess", {116}},
    {"HandleShowError", {117}},
    {"HandleSideShowError", {118}},
    {"HandleSideShowSuccess", {119}},
    {"HandleSideShowReplySuccess", {120}},
    {"HandleSideShowReplyError", {121}},
};

// Searches the map from its start, which is sorted by name and not by code. A code must not stand
// under two names, since the search would return the alphabetically first and hide the other. A
// code under no name gives an empty string, which the test then compares with the row's
// handlerName.
std::string Expected(int code) {
    for (const auto& [name, codes] : kHandlers) {
        if (codes.contains(code))
            return name;
    }
    return {};
}

TEST(CallbackTableTest, EveryCodeHasItsSourceAndItsHandler) {
    const auto& rows = CallbackTable::Rows();
    // Has to be an ASSERT: the loop indexes the rows up to 196 and would read past the end of a
    // shorter table.
    ASSERT_EQ(rows.size(), 197u);
    int handlers = 0;
    for (int code = 0; code < 197; ++code) {
        // The expectations below are shared by all codes, so a failure needs this trace to tell
        // which one it was.
        SCOPED_TRACE(std::string(CallbackName(code)) + " " + std::to_string(code));
        const CallbackRow& row = rows[static_cast<std::size_t>(code)];
        // Rows are found by position, so row 5 must carry code 5. A row inserted or removed in the
        // middle shifts the ones after it and fails here.
        EXPECT_EQ(static_cast<int>(row.code), code);
        EXPECT_FALSE(CallbackName(code).empty());

        if (code == 0) {
            // Code 0 is dropped rather than consumed, so it stands in neither kNoHandler nor
            // kHandlers and does not count as handled.
            EXPECT_EQ(row.handling, Handling::Drop);
            EXPECT_EQ(row.feed, Feed::Thread);
        } else if (kNoHandler.contains(code)) {
            EXPECT_EQ(row.handling, Handling::Nothing);
            EXPECT_EQ(row.handler, nullptr);
        } else {
            // Codes under HandleNothing, such as 65, are counted here as well. Their handler is
            // empty but exists, so the row holds a pointer and a name, unlike a Handling::Nothing
            // row, whose pointer is null.
            ++handlers;
            EXPECT_EQ(row.handling, Handling::Handler);
            EXPECT_NE(row.handler, nullptr);
            EXPECT_EQ(row.handlerName, Expected(code));
        }

        // The codes with a special source are taken out first and the rest must be subscribed.
        // Code 30 is in neither set and outside 185 to 190, so it ends at Feed::Subscribed, and so
        // would a new code that is not listed above.
        if (code == 1) {
            EXPECT_EQ(row.feed, Feed::Timer);
        } else if (kNoEnqueuer.contains(code)) {
            EXPECT_EQ(row.feed, Feed::None);
        } else if (kUnsubscribed.contains(code)) {
            EXPECT_EQ(row.feed, Feed::Unsubscribed);
        } else if (code >= 185 && code <= 190) {
            EXPECT_EQ(row.feed, Feed::Tutorial);
        } else if (code != 0) {
            // Code 0 would otherwise land in this default, although its feed was already checked
            // as Feed::Thread.
            EXPECT_EQ(row.feed, Feed::Subscribed);
        }
    }
    // Of the 197 codes, code 0 and the 34 in kNoHandler fall away, which leaves 162. Moving a code
    // into or out of kNoHandler changes this number.
    EXPECT_EQ(handlers, 162);
    // The nearest values outside the table on either side must give an empty name.
    EXPECT_TRUE(CallbackName(197).empty());
    EXPECT_TRUE(CallbackName(-1).empty());
}

TEST(CallbackTableTest, OneHundredTwentySevenCodesAreFedByTheProtocolClient) {
    int fed = 0;
    for (const auto& row : CallbackTable::Rows()) {
        if (row.feed == Feed::Subscribed)
            ++fed;
    }
    // Taking one Thread, one Timer, three None, 59 Unsubscribed and six Tutorial rows from the 197
    // leaves 127.
    EXPECT_EQ(fed, 127);
}

}  // namespace
}  // namespace mavrel
