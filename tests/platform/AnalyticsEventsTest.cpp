/*
 * Drives an analytics writer through an event router and looks at what a fake service received. A
 * table pairs calls on the writer with the expected event name and parameters, and one test runs
 * all of its rows. Other tests cover which events Init registers, which session it opens and what
 * happens before it. The last two cover a service that throws, and the error and session calls
 * that need no Init. The fixture owns writer, router and fake, so every test starts with a router
 * on which Init has not been called.
 */
#include "app/Seam.h"
#include "app/Shell.h"
#include "device/Config.h"
#include "device/FakeAnalyticsService.h"
#include "device/LogCapture.h"
#include "platform/AnalyticsLogWriter.h"
#include "platform/ZolviEventLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace mavrel {
namespace {

using W = AnalyticsLogWriter;

// One case for the table-driven test. The call is stored as a function and not run while the table
// is built, so the test can clear the fake first and know that what it finds afterwards came from
// this row alone.
struct Row {
    // Only labels the row in a failure message. Several rows expect the same event name, such as
    // Tournament_Popup_Clicks for enter, close, info and join, so the name alone would not tell
    // which one failed.
    const char* what;
    std::function<void(W&)> log;
    const char* name;  // nullptr: nothing is sent
    // Left empty for two different reasons. With a null name the list is not looked at, while with
    // a name it means the event must arrive carrying no parameters, as in the row for
    // HandType::Nothing.
    EventParameters parameters;
};

// The pair expected for events that carry no data of their own; an empty parameter list would fail
// their rows.
EventParameters Default() {
    return {{"param", "default"}};
}

// Every logging method with the name and parameters the service receives.
std::vector<Row> Table() {
    // Values reach the service as text, so numbers are strings here: 5000000000 does not fit in 32
    // bits and must still arrive in full, and -1 keeps its sign. Booleans differ by event:
    // LogOpenFreeChest(true) gives True, LogAddCard(true) gives true. Chest types are sent by
    // enumerator name. For default card names the hand type picks the parameter key, so
    // HandType::HighCard with Y gives High_Card=Y, while Nothing and the out-of-range value 9
    // still send the event but without a parameter. A name or key spelled differently in the
    // writer fails its row.
    return {
        {"guest login", [](W& w) { w.LogGuestLoginEvent(); }, "guest_login", Default()},
        {"google login", [](W& w) { w.LogGoogleLoginEvent(); }, "google_login", Default()},
        {"first launch", [](W& w) { w.LogFirstLaunchEvent(); }, "app_first_launch", Default()},
        {"launch", [](W& w) { w.LogAppLaunchEvent(); }, "app_launch", Default()},
        {"check network", [](W& w) { w.LogCheckNetworkBeforeLoginEvent(); },
         "check_network_before_login", Default()},
        {"network available", [](W& w) { w.LogNetworkAvailableBeforeLoginEvent(); },
         "network_available_before_login", Default()},
        {"check function", [](W& w) { w.LogCheckFunctionAvailBeforeLoginEvent(); },
         "check_function_before_login", Default()},
        {"function available", [](W& w) { w.LogFunctionAvailBeforeLoginEvent(); },
         "function_available_before_login", Default()},
        {"auth trigger", [](W& w) { w.LogGoogleAuthTriggerEvent(); }, "google_auth_trigger",
         Default()},
        {"auth manual", [](W& w) { w.LogGoogleAuthTriggerManualEvent(); },
         "google_auth_trigger_manual", Default()},
        {"auth success", [](W& w) { w.LogGoogleAuthSuccessEvent(); }, "google_auth_success",
         Default()},
        {"auth cancel", [](W& w) { w.LogGoogleAuthCancelEvent(); }, "google_auth_cancel",
         Default()},
        {"server auth failure", [](W& w) { w.LogGoogleServerAuthFailureEvent(); },
         "google_server_auth_failure", Default()},
        {"deck screen", [](W& w) { w.LogCardDeckScreenOpen(); }, "Card_Deck_Screen_Opens",
         Default()},
        {"tutorial launch", [](W& w) { w.LogTutorialEvent(EEvent::Tutorial_Launch); },
         "Tutorial_Launch", Default()},
        {"tutorial 9th round", [](W& w) { w.LogTutorialEvent(EEvent::Tutorial_9th_Round_Start); },
         "Tutorial_9th_Round_Start", Default()},
        {"tutorial collect reward (not registered)",
         [](W& w) { w.LogTutorialEvent(EEvent::Tutorial_COLLECT_REWARD_CLICKED); },
         nullptr,
         {}},
        {"tutorial finish", [](W& w) { w.LogTutorialEvent(EEvent::Tutorial_Finish); },
         "Tutorial_Finish", Default()},
        {"main menu start (not registered)",
         [](W& w) { w.LogMainMenuStart(EEvent::main_menu_start); },
         nullptr,
         {}},

        {"cancel challenge",
         [](W& w) { w.LogCancelChallenge(); },
         "cancel_challenge",
         {{"cancel_challenge", "true"}}},
        {"whatsapp",
         [](W& w) { w.LogWhatsappChallenge(); },
         "whatsapp_challenge",
         {{"whatsapp_challenge", "true"}}},
        {"fb", [](W& w) { w.LogFbChallenge(); }, "fb_challenge", {{"fb_challenge", "true"}}},
        {"chest buy",
         [](W& w) { w.LogTrasureChestBuy(); },
         "treasure_chest_buy",
         {{"treasure_chest_buy", "true"}}},
        {"video clicked",
         [](W& w) { w.LogWatchVideoClicked(); },
         "watch_video_clicked",
         {{"watch_video_clicked", "true"}}},
        {"video success",
         [](W& w) { w.LogWatchVideoSuccess(); },
         "watch_video_success",
         {{"watch_video_success", "true"}}},
        {"tapjoy", [](W& w) { w.LogWatchTapjoy(); }, "watch_tapjoy", {{"watch_tapjoy", "true"}}},
        {"tapjoy purchase",
         [](W& w) { w.LogTapjoyPurchaseSuccess(); },
         "tapjoy_purchase_success",
         {{"tapjoy_purchase_success", "true"}}},
        {"card not selected",
         [](W& w) { w.LogCardNotSelected(); },
         "cards_not_selected",
         {{"cards_not_selected", "true"}}},
        {"lane not touched",
         [](W& w) { w.LogLaneNotTouched(); },
         "lane_not_touched",
         {{"lane_not_touched", "true"}}},
        {"rematch",
         [](W& w) { w.LogWinnerRematchClicked(); },
         "winner_rematch_clicked",
         {{"winner_rematch_clicked", "true"}}},
        {"main menu",
         [](W& w) { w.LogWinnerMainmenuClicked(); },
         "winner_mainmenu_clicked",
         {{"winner_mainmenu_clicked", "true"}}},
        {"offer clicked",
         [](W& w) { w.LogOfferClicked(); },
         "offer_clicked",
         {{"offer_clicked", "true"}}},
        {"offer received",
         [](W& w) { w.LogOfferReceived(); },
         "offer_receieved",
         {{"offer_receieved", "true"}}},
        {"game messages",
         [](W& w) { w.LogGameMsgClicked(); },
         "open_game_messages",
         {{"open_game_messages", "true"}}},
        {"battle report",
         [](W& w) { w.LogBattleReportClicked(); },
         "open_battle_report",
         {{"open_battle_report", "true"}}},

        {"enter",
         [](W& w) { w.LogOnEnterBtnClicked(); },
         "Tournament_Popup_Clicks",
         {{"Enter", ""}}},
        {"close",
         [](W& w) { w.LogOnCloseBtnClicked(); },
         "Tournament_Popup_Clicks",
         {{"Close", ""}}},
        {"info", [](W& w) { w.LogOnInfoBtnClicked(); }, "Tournament_Popup_Clicks", {{"Info", ""}}},
        {"deck click",
         [](W& w) { w.LogOnDeckClick(); },
         "Tutorial_Deck_ClickDMIcon",
         {{"Tutorial_Deck_ClickDMIcon", ""}}},
        {"deck launch",
         [](W& w) { w.LogOnDeckLaunch(); },
         "Tutorial_Deck_Launch",
         {{"Tutorial_Deck_Launch", ""}}},
        {"trail button",
         [](W& w) { w.LogTailBtnClick(); },
         "Tutorial_Deck_ClickSeqButton",
         {{"Deck_Tutorial_Trail_Btn_Click", ""}}},
        {"change button",
         [](W& w) { w.LogChangeBtnClick(); },
         "Tutorial_Deck_ClickChangeButton",
         {{"Deck_Tutorial_Change_Btn_Click", ""}}},
        {"make default",
         [](W& w) { w.LogMakeDefaultCard(); },
         "Tutorial_Deck_SelectChar",
         {{"Deck_Tutorial_Make_Default_Card", ""}}},
        {"deck finish",
         [](W& w) { w.LogTutorialDeckFinish(); },
         "Tutorial_Deck_Finish",
         {{"Tutorial_Deck_Finish", ""}}},
        {"ok message", [](W& w) { w.LogOkMsz(); }, "deck_Tutorial_Msz_Ok", {{"Ok_Message", ""}}},
        {"continue playing",
         [](W& w) { w.LogContinuePlayingMsz(); },
         "deck_Tutorial_Msz_Continue_Playing",
         {{"Continue_Playing", ""}}},

        {"card clicks",
         [](W& w) { w.LogCardClicks(); },
         "Card_Deck_Screen_Clicks",
         {{"Button_Type_Clicked", "Card"}}},
        {"close deck",
         [](W& w) { w.LogCloseCardDeckScreen(); },
         "Card_Deck_Screen_Clicks",
         {{"Button_Type_Clicked", "Close"}}},
        {"popup card",
         [](W& w) { w.LogCardButtonClicked(); },
         "Card_Class_Detail_Popup_Clicks",
         {{"Button_Type_Clicked", "Card"}}},
        {"popup i",
         [](W& w) { w.LogIButtonClicked(); },
         "Card_Class_Detail_Popup_Clicks",
         {{"Button_Type_Clicked", "Card_Info"}}},
        {"popup info",
         [](W& w) { w.LogInfoButtonClicked(); },
         "Card_Class_Detail_Popup_Clicks",
         {{"Button_Type_Clicked", "Class_Info"}}},
        {"popup change",
         [](W& w) { w.LogChangeButtonClicked(); },
         "Card_Class_Detail_Popup_Clicks",
         {{"Button_Type_Clicked", "Change"}}},
        {"popup close",
         [](W& w) { w.LogCloseCardClassClicked(); },
         "Card_Class_Detail_Popup_Clicks",
         {{"Button_Type_Clicked", "Close"}}},

        {"start battle",
         [](W& w) { w.LogStartBattle(-1, ""); },
         "start_battle",
         {{"user_money", "-1"}, {"arena", ""}}},
        {"start challenge",
         [](W& w) { w.LogStartChallenge(5000000000); },
         "start_challenge",
         {{"user_money", "5000000000"}}},
        {"free chest",
         [](W& w) { w.LogOpenFreeChest(true); },
         "open_free_chest",
         {{"ischestavailable", "True"}}},
        {"crown chest",
         [](W& w) { w.LogOpenCrownChest(false); },
         "open_crown_chest",
         {{"ischestavailable", "False"}}},
        {"chest unlock",
         [](W& w) { w.LogStartChestUnlock(EChestType::eChestTypeGold, "A1", 12, "01:30"); },
         "start_chest_unlock",
         {{"chest_type", "eChestTypeGold"},
          {"arena", "A1"},
          {"diamondtounlock", "12"},
          {"remainingtime", "01:30"}}},
        {"win chest",
         [](W& w) { w.LogOpenWinChest(EChestType::eChestTypeSilver); },
         "open_win_chest",
         {{"chest_type", "eChestTypeSilver"}}},
        {"chest with diamond",
         [](W& w) { w.LogOpenChestWithDiamond(EChestType::eChestTypeWooden, "A", 3, "t"); },
         "open_chest_with_diamond",
         {{"chest_type", "eChestTypeWooden"},
          {"arena", "A"},
          {"diamondtounlock", "3"},
          {"remainingtime", "t"}}},
        {"other chest with diamond",
         [](W& w) { w.LogOpenOtherChestWithDiamond(EChestType::eChestTypeOffer, "B", -2, ""); },
         "open_other_chest_with_diamond",
         {{"chest_type", "eChestTypeOffer"},
          {"arena", "B"},
          {"diamondtounlock", "-2"},
          {"remainingtime", ""}}},
        {"treasure chest",
         [](W& w) { w.LogTreasureChestClicked("Magic", 40); },
         "treasure_chest_clicked",
         {{"chest_type", "Magic"}, {"purchase_gems", "40"}}},
        {"coins clicked",
         [](W& w) { w.LogCoinsClicked("100", "5", 7, 8); },
         "coins_clicked",
         {{"conversion_coins", "100"},
          {"conversion_gems", "5"},
          {"user_gems", "7"},
          {"user_coins", "8"}}},
        {"conversion started",
         [](W& w) { w.LogCoinsConversionStarted("c1", 1, 2); },
         "coin_conversion_started",
         {{"conversion_id", "c1"}, {"user_gems", "1"}, {"user_coins", "2"}}},
        {"coins earned",
         [](W& w) { w.LogCoinsEarnedSuccess("c2", 3, 4); },
         "coins_earned_success",
         {{"conversion_id", "c2"}, {"user_gems", "3"}, {"user_coins", "4"}}},
        {"coins failed",
         [](W& w) { w.LogCoinsEarnedFail("c3", 5, 6); },
         "coins_earned_fail",
         {{"conversion_id", "c3"}, {"user_gems", "5"}, {"user_coins", "6"}}},
        {"confirmed by server",
         [](W& w) { w.LogStorePurchaseConformedByServer("s", "t", 1, 2); },
         "store_purchase_confirmed_by_server",
         {{"SKUName", "s"}, {"SKUType", "t"}, {"InventoryDiamonds", "1"}, {"SKUStoreCost", "2"}}},
        {"store failure",
         [](W& w) { w.LogStorePurchaseFailure("s", "t", 3, 4); },
         "store_purchase_failure",
         {{"SKUName", "s"}, {"SKUType", "t"}, {"InventoryDiamonds", "3"}, {"SKUStoreCost", "4"}}},
        {"store success",
         [](W& w) { w.LogStorePurchaseSuccess("s", "t", 5, 6); },
         "store_purchased_success",
         {{"SKUName", "s"}, {"SKUType", "t"}, {"InventoryDiamonds", "5"}, {"SKUStoreCost", "6"}}},
        {"upgrade desired",
         [](W& w) { w.LogCharacterUpgradeDesired(2, 30, "15", 99); },
         "character_upgrade_desired",
         {{"character_level", "2"},
          {"currentxp", "30"},
          {"upgrade_gems", "15"},
          {"user_gems", "99"}}},
        {"upgrade started",
         [](W& w) { w.LogCharacterUpgradeStarted(3, 0, "", 0); },
         "character_upgrade_started",
         {{"character_level", "3"}, {"currentxp", "0"}, {"upgrade_gems", ""}, {"user_gems", "0"}}},
        {"save slot (not registered)", [](W& w) { w.LogPurchaseSaveCharSlot(10); }, nullptr, {}},
        {"spell", [](W& w) { w.LogPurchaseSpell(10); }, "purchase_spell", {{"spell_cost", "10"}}},
        {"add card",
         [](W& w) { w.LogAddCard(true); },
         "add_character_in_slot",
         {{"is_locked", "true"}}},
        {"default card clicks",
         [](W& w) { w.LogDefaultCardClicks("Pair"); },
         "Card_Deck_Screen_Clicks",
         {{"Button_Type_Clicked", "CardClass"}, {"Type_of_Card_Clicked", "Pair"}}},
        {"card action",
         [](W& w) { w.LogCardActionClicks("Info"); },
         "Card_Deck_Screen_Clicks",
         {{"Action_taken_after_Card_Click", "Info"}}},
        {"detail popup",
         [](W& w) { w.LogOpenCardDetailPopup("Trail"); },
         "Card_Class_Detail_Popup_Opens",
         {{"CardClass_Open", "Trail"}}},
        {"popup action",
         [](W& w) { w.LogActionButtonClicked("Default"); },
         "Card_Class_Detail_Popup_Clicks",
         {{"Action_taken_after_Card_Click", "Default"}}},
        {"change default",
         [](W& w) { w.LogChangeDefaultCard("Color", "cardDeck"); },
         "On_Default_Card_change",
         {{"Card_Class_Changed", "Color"}, {"Screen", "cardDeck"}}},
        {"default name colour",
         [](W& w) { w.LogChangeDefaultCardName(HandType::Color, "X"); },
         "Card_Prefered_As_Default",
         {{"Colour", "X"}}},
        {"default name high card",
         [](W& w) { w.LogChangeDefaultCardName(HandType::HighCard, "Y"); },
         "Card_Prefered_As_Default",
         {{"High_Card", "Y"}}},
        {"default name pure sequence",
         [](W& w) { w.LogChangeDefaultCardName(HandType::PureSequence, "Z"); },
         "Card_Prefered_As_Default",
         {{"Pure_Sequence", "Z"}}},
        {"default name nothing",
         [](W& w) { w.LogChangeDefaultCardName(HandType::Nothing, "X"); },
         "Card_Prefered_As_Default",
         {}},
        {"default name out of range",
         [](W& w) { w.LogChangeDefaultCardName(static_cast<HandType>(9), "X"); },
         "Card_Prefered_As_Default",
         {}},
        {"tournament popup",
         [](W& w) { w.LogTournamentPopupOpen("Gold"); },
         "Tournament_Popup_Open",
         {{"Player_Arena", "Gold"}}},
        {"join",
         [](W& w) { w.LogOnJoinBtnClicked("50"); },
         "Tournament_Popup_Clicks",
         {{"Join", "50"}}},
        {"challenge open",
         [](W& w) { w.LogOnTournamentChalangeOpen("Gold", "Cup"); },
         "Tournament_Challenge_Popup_Open",
         {{"Player_Arena", "Gold"}, {"Challenger_Name", "Cup"}}},
        {"battle button",
         [](W& w) { w.LogBattleButton("Gold", "Cup"); },
         "Start_Challenge_Battle",
         {{"Player_Arena", "Gold"}, {"Challenger_Name", "Cup"}}},
        {"claim",
         [](W& w) { w.LogTapClaimButton("Gold", "Cup"); },
         "Claimed_Challenge_Reward",
         {{"Player_Arena", "Gold"}, {"Challenger_Name", "Cup"}}},
    };
}

// GoogleTest builds a new fixture object for each test, so recorded events and the effect of Init
// on the router do not carry over from one test to the next.
class AnalyticsEventsTest : public ::testing::Test {
protected:
    FakeAnalyticsService service;
    ZolviEventLogger router;
    // Built from router, so it has to stay below it: members are initialised in declaration order,
    // and swapping the two would hand the writer a router that does not exist yet. For the same
    // reason the fake, declared first, outlives both.
    AnalyticsLogWriter writer{router};
};

TEST_F(AnalyticsEventsTest, EveryEventReachesTheServiceWithItsNameAndParameters) {
    // Has to come before the first row, as Init registers the events and an unregistered one is
    // dropped; without it the first row would already fail at the size check.
    router.Init(eEventFrameworkFlurry);
    for (const Row& row : Table()) {
        SCOPED_TRACE(row.what);
        // Drops the event of the row before. Otherwise the second row would find two events, and
        // the checks at index 0 would keep reading the first row's.
        service.events.clear();
        row.log(writer);
        if (row.name == nullptr) {
            EXPECT_TRUE(service.events.empty());
            continue;
        }
        // An ASSERT, because the next two lines index the list and reading element 0 of an empty
        // one is undefined. It also ends the test, so rows after the failing one are not run,
        // whereas a mismatch in name or parameters lets the loop go on.
        ASSERT_EQ(service.events.size(), 1u);
        EXPECT_EQ(service.events[0].name, row.name);
        EXPECT_EQ(service.events[0].parameters, row.parameters);
    }
}

TEST_F(AnalyticsEventsTest, InitStartsTheSessionWithTheConfiguredKeysAndRegistersTheSentEvents) {
    Config config;
    config.analyticsKeyIos = "IOSKEY00000000000000";
    config.analyticsKeyAndroid = "ANDROIDKEY0000000000";
    // Must precede Init, which takes the keys from the current configuration when it runs.
    Config::SetCurrent(config);
    router.Init(eEventFrameworkFlurry);
    // The current configuration is global, so the default one is put back for the tests that
    // follow. This can happen before the checks because the session has already been started with
    // the keys.
    Config::SetCurrent(Config());
    // Comparing the whole list also proves that Init opened one session and not several. The fake
    // joins the two keys with a bar, iOS first.
    EXPECT_EQ(service.sessions,
              std::vector<std::string>{"IOSKEY00000000000000|ANDROIDKEY0000000000"});

    int registered = 0;
    // Walks the event ids 0 to 82 by number, so an event that loses its registration shows up in
    // the count even if no table row uses it.
    for (int id = 0; id < 83; ++id) {
        const auto event = static_cast<EEvent>(id);
        if (router.isFlurryEnabled(event))
            ++registered;
        // The sign-in events also go to the other two back ends.
        EXPECT_EQ(router.isAppsflyerEnabled(event), id >= 1 && id <= 13) << id;
        // Both ends of the range belong to it: ids 1 and 13 are accepted, 0 and 14 are not. The id
        // is added to the message because the loop would otherwise not tell which one failed.
        EXPECT_EQ(router.isCrashlyticsEnabled(event), id >= 1 && id <= 13) << id;
    }
    // 83 ids are tried, so 79 registered means exactly four are not. Registering one more event
    // changes this number, and a new id may need a higher loop bound as well.
    EXPECT_EQ(registered, 79);
    // The count would still be right if one event were lost and another gained, so the
    // unregistered ones are also named. Three of them correspond to the table rows without an
    // expected name; first_game_played has no row there.
    for (EEvent never : {EEvent::main_menu_start, EEvent::first_game_played,
                         EEvent::purchase_save_char_slot, EEvent::Tutorial_COLLECT_REWARD_CLICKED})
        EXPECT_FALSE(router.isFlurryEnabled(never));
}

// Separates two effects of Init. Registration is what lets an event through, and it also happens
// for a mask without the Flurry bit, while no session is opened for such a mask.
TEST_F(AnalyticsEventsTest, NothingIsSentBeforeInitOrWithoutTheServiceBit) {
    writer.LogAppLaunchEvent();
    EXPECT_TRUE(service.events.empty());

    router.Init(eEventFrameworkAppslfyer);
    EXPECT_TRUE(service.sessions.empty());
    writer.LogAppLaunchEvent();
    // The mask given to Init only decides the session: registered events go.
    ASSERT_EQ(service.events.size(), 1u);
    // Both calls log the same event, so it is the count of one that shows the call made before
    // Init was dropped and not kept for later delivery.
    EXPECT_EQ(service.events[0].name, "app_launch");
}

// An exception thrown by the service must stop inside the logging path and turn into a log line,
// so that game code can log events without a try block.
TEST_F(AnalyticsEventsTest, AFailingServiceIsOneErrorLineAndTheCallerCarriesOn) {
    router.Init(eEventFrameworkFlurry);
    LogCapture log;
    // The fake runs this hook when an event reaches it, which imitates a service failing in the
    // middle of a call. The argument is ignored, so the failure does not depend on which event is
    // logged.
    service.onEvent = [](const std::string&) { throw std::runtime_error("service down"); };
    // No EXPECT_NO_THROW is needed: an exception that got out would leave the test body, and
    // GoogleTest would report the test as failed.
    writer.LogAppLaunchEvent();
    // The line consists of a fixed prefix and the exception's own text, here "service down". The
    // spaces are part of the compared text, including the two after LogEvent.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "  Exception : LogEvent  service down"));
}

// Init is not called here, so neither call depends on event registration or on a mask. That is the
// difference from the logging methods, whose events are dropped in this state.
TEST_F(AnalyticsEventsTest, ErrorsAndSessionsGoStraightToTheService) {
    writer.ReportError("Cross_Promo_Error", "Promotional games list error");
    writer.StartSession("I", "A");
    EXPECT_EQ(service.errors,
              std::vector<std::string>{"Cross_Promo_Error|Promotional games list error"});
    // The keys come straight from the arguments and not from the current configuration, so the
    // only session is I|A.
    EXPECT_EQ(service.sessions, std::vector<std::string>{"I|A"});
}

}  // namespace
}  // namespace mavrel
