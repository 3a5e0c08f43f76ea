/*
 * Turns analytics calls into an event id and a list of text pairs and hands both to the router.
 * Small helpers fix the keys for families of related events, and every event ends in LogEvent,
 * which catches what the router throws so that logging doesn't interrupt the game code. Amounts,
 * chest types and hand types become text before they get there. Error reports and session starts
 * take another path, straight to the analytics service, with their own handlers.
 */
#include "platform/AnalyticsLogWriter.h"

#include "app/Seam.h"
#include "app/Shell.h"
#include "platform/EventNames.h"
#include "platform/ZolviEventLogger.h"

#include <array>
#include <exception>

namespace mavrel {
namespace {

using E = EEvent;

// The enumerator's number picks the name, so the table has to keep the order of EChestType's
// values: 4 gives "eChestTypeGold". A chest type added at the end without an entry here is logged
// as a number; one inserted midway shifts the names after it.
std::string ChestTypeName(EChestType type) {
    static constexpr std::array<const char*, 9> kNames = {
        "eChestTypeNone",         "eChestTypeWooden",    "eChestTypeCrown",
        "eChestTypeSilver",       "eChestTypeGold",      "eChestTypeMagical",
        "eChestTypeSuperMagical", "eChestTypeLegendary", "eChestTypeOffer"};
    // A negative value turns into a very large index and fails the same bound check as one past
    // the end, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(type);
    // Outside the table the signed number itself is logged: 12 gives "12" and -1 gives "-1".
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int>(type));
}

// These strings are the parameter keys that go out, and they can differ from the enumerator names:
// Color is sent as "Colour" and HighCard as "High_Card". They are literals, so the returned
// pointer stays valid for the whole run.
const char* HandTypeKey(HandType type) {
    switch (type) {
        case HandType::HighCard:
            return "High_Card";
        case HandType::Pair:
            return "Pair";
        case HandType::Color:
            return "Colour";
        case HandType::Sequence:
            return "Sequence";
        case HandType::PureSequence:
            return "Pure_Sequence";
        case HandType::Trail:
            return "Trail";
        default:
            // Null tells the caller that this hand type has no key; LogChangeDefaultCardName tests
            // for it before adding an entry.
            return nullptr;
    }
}

// The wide parameter lets int and 64-bit amounts share one conversion; the result is plain decimal
// digits without grouping, so 1500 gives "1500".
std::string Text(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace

AnalyticsLogWriter::AnalyticsLogWriter() : router_(ZolviEventLogger::Instance()) {}

// The single way to the router for events. The parameters come in by value, so a caller can move
// its list in, and they are passed on as they are: nullopt and an empty list stay two different
// inputs.
void AnalyticsLogWriter::LogEvent(EEvent data, std::optional<EventParameters> parameters) {
    try {
        router_.LogEvent(data, std::move(parameters));
    } catch (const std::exception& e) {
        // The shell is looked up only after something has failed, so an event that goes through
        // needs no shell at all.
        if (auto* shell = Seam<Shell>::Instance())
            shell->HandleException(e.what());
    } catch (...) {
        // A thrown value that isn't a std::exception has no what() to read, so a fixed text stands
        // in for it.
        if (auto* shell = Seam<Shell>::Instance())
            shell->HandleException("unknown exception");
    }
}

// The key is taken from the event through EventName, so a caller gives just the enumerator and the
// key can't drift from the event it is sent with.
void AnalyticsLogWriter::Happened(EEvent event) {
    LogEvent(event, EventParameters{{std::string(EventName(event)), "true"}});
}

// The key alone carries the information here. Several buttons can share one event and differ by
// key, as Enter, Close and Info do under Tournament_Popup_Clicks.
void AnalyticsLogWriter::FixedKey(EEvent event, const char* key) {
    LogEvent(event, EventParameters{{key, ""}});
}

// The reverse of FixedKey: the key stays the same and the value tells which button was clicked.
void AnalyticsLogWriter::ButtonType(EEvent event, const char* value) {
    LogEvent(event, EventParameters{{"Button_Type_Clicked", value}});
}

// Shared by the three chest events that involve a diamond price, so their four keys stay alike.
// The arena and the remaining time are sent as the caller formatted them; the type and the price
// are converted here.
void AnalyticsLogWriter::ChestEvent(EEvent event, EChestType chestType, const std::string& arena,
                                    int diamondToUnlock, const std::string& time) {
    LogEvent(event, EventParameters{{"chest_type", ChestTypeName(chestType)},
                                    {"arena", arena},
                                    {"diamondtounlock", Text(diamondToUnlock)},
                                    {"remainingtime", time}});
}

// A conversion's start, success and failure all come through here with the same keys, so their
// records can be matched by conversion_id.
void AnalyticsLogWriter::CoinsEvent(EEvent event, const std::string& id, std::int64_t userGems,
                                    std::int64_t userCoins) {
    LogEvent(event, EventParameters{{"conversion_id", id},
                                    {"user_gems", Text(userGems)},
                                    {"user_coins", Text(userCoins)}});
}

// Used for the server's confirmation, a failed purchase and a successful one; only the event id
// tells these apart, since the keys are the same in each.
void AnalyticsLogWriter::StoreEvent(EEvent event, const std::string& SKUName,
                                    const std::string& SKUType, int InventoryDiamonds,
                                    int SKUStoreCost) {
    LogEvent(event, EventParameters{{"SKUName", SKUName},
                                    {"SKUType", SKUType},
                                    {"InventoryDiamonds", Text(InventoryDiamonds)},
                                    {"SKUStoreCost", Text(SKUStoreCost)}});
}

// The two gem figures arrive in different forms: upgradeGems is already text and goes out
// unchanged, while userGems is a number and is converted here.
void AnalyticsLogWriter::UpgradeEvent(EEvent event, int characterLevel, int currentXp,
                                      const std::string& upgradeGems, std::int64_t userGems) {
    LogEvent(event, EventParameters{{"character_level", Text(characterLevel)},
                                    {"currentxp", Text(currentXp)},
                                    {"upgrade_gems", upgradeGems},
                                    {"user_gems", Text(userGems)}});
}

// Both texts are plain strings, so the compiler won't notice swapped arguments; the arena comes
// first in this helper and in its three callers.
void AnalyticsLogWriter::ChallengeEvent(EEvent event, const std::string& arena,
                                        const std::string& chalangeName) {
    LogEvent(event, EventParameters{{"Player_Arena", arena}, {"Challenger_Name", chalangeName}});
}

// Events without parameters.
void AnalyticsLogWriter::LogGuestLoginEvent() {
    LogEvent(E::guest_login, std::nullopt);
}
void AnalyticsLogWriter::LogGoogleLoginEvent() {
    LogEvent(E::google_login, std::nullopt);
}
void AnalyticsLogWriter::LogFirstLaunchEvent() {
    LogEvent(E::app_first_launch, std::nullopt);
}
void AnalyticsLogWriter::LogAppLaunchEvent() {
    LogEvent(E::app_launch, std::nullopt);
}
void AnalyticsLogWriter::LogCheckNetworkBeforeLoginEvent() {
    LogEvent(E::check_network_before_login, std::nullopt);
}
void AnalyticsLogWriter::LogNetworkAvailableBeforeLoginEvent() {
    LogEvent(E::network_available_before_login, std::nullopt);
}
void AnalyticsLogWriter::LogCheckFunctionAvailBeforeLoginEvent() {
    LogEvent(E::check_function_before_login, std::nullopt);
}
void AnalyticsLogWriter::LogFunctionAvailBeforeLoginEvent() {
    LogEvent(E::function_available_before_login, std::nullopt);
}
void AnalyticsLogWriter::LogGoogleAuthTriggerEvent() {
    LogEvent(E::google_auth_trigger, std::nullopt);
}
void AnalyticsLogWriter::LogGoogleAuthTriggerManualEvent() {
    LogEvent(E::google_auth_trigger_manual, std::nullopt);
}
void AnalyticsLogWriter::LogGoogleAuthSuccessEvent() {
    LogEvent(E::google_auth_success, std::nullopt);
}
void AnalyticsLogWriter::LogGoogleAuthCancelEvent() {
    LogEvent(E::google_auth_cancel, std::nullopt);
}
void AnalyticsLogWriter::LogGoogleServerAuthFailureEvent() {
    LogEvent(E::google_server_auth_failure, std::nullopt);
}
void AnalyticsLogWriter::LogCardDeckScreenOpen() {
    LogEvent(E::Card_Deck_Screen_Opens, std::nullopt);
}
// The caller chooses the event, here and in LogMainMenuStart; whichever EEvent value comes in is
// passed on.
void AnalyticsLogWriter::LogTutorialEvent(EEvent tutorial_event) {
    LogEvent(tutorial_event, std::nullopt);
}
void AnalyticsLogWriter::LogMainMenuStart(EEvent menuStart_event) {
    LogEvent(menuStart_event, std::nullopt);
}

// Events whose one entry says the event happened.
void AnalyticsLogWriter::LogCancelChallenge() {
    Happened(E::cancel_challenge);
}
void AnalyticsLogWriter::LogWhatsappChallenge() {
    Happened(E::whatsapp_challenge);
}
void AnalyticsLogWriter::LogFbChallenge() {
    Happened(E::fb_challenge);
}
void AnalyticsLogWriter::LogTrasureChestBuy() {
    Happened(E::treasure_chest_buy);
}
void AnalyticsLogWriter::LogWatchVideoClicked() {
    Happened(E::watch_video_clicked);
}
void AnalyticsLogWriter::LogWatchVideoSuccess() {
    Happened(E::watch_video_success);
}
void AnalyticsLogWriter::LogWatchTapjoy() {
    Happened(E::watch_tapjoy);
}
void AnalyticsLogWriter::LogTapjoyPurchaseSuccess() {
    Happened(E::tapjoy_purchase_success);
}
void AnalyticsLogWriter::LogCardNotSelected() {
    Happened(E::cards_not_selected);
}
void AnalyticsLogWriter::LogLaneNotTouched() {
    Happened(E::lane_not_touched);
}
void AnalyticsLogWriter::LogWinnerRematchClicked() {
    Happened(E::winner_rematch_clicked);
}
void AnalyticsLogWriter::LogWinnerMainmenuClicked() {
    Happened(E::winner_mainmenu_clicked);
}
void AnalyticsLogWriter::LogOfferClicked() {
    Happened(E::offer_clicked);
}
void AnalyticsLogWriter::LogOfferReceived() {
    Happened(E::offer_receieved);
}
void AnalyticsLogWriter::LogGameMsgClicked() {
    Happened(E::open_game_messages);
}
void AnalyticsLogWriter::LogBattleReportClicked() {
    Happened(E::open_battle_report);
}

// Events with one fixed key.
void AnalyticsLogWriter::LogOnEnterBtnClicked() {
    // Shares its event with Close, Info and Join below. Join is logged by LogOnJoinBtnClicked,
    // which puts the joining cost in the value that stays empty here.
    FixedKey(E::Tournament_Popup_Clicks, "Enter");
}
void AnalyticsLogWriter::LogOnCloseBtnClicked() {
    FixedKey(E::Tournament_Popup_Clicks, "Close");
}
void AnalyticsLogWriter::LogOnInfoBtnClicked() {
    FixedKey(E::Tournament_Popup_Clicks, "Info");
}
void AnalyticsLogWriter::LogOnDeckClick() {
    FixedKey(E::Tutorial_Deck_ClickDMIcon, "Tutorial_Deck_ClickDMIcon");
}
void AnalyticsLogWriter::LogOnDeckLaunch() {
    FixedKey(E::Tutorial_Deck_Launch, "Tutorial_Deck_Launch");
}
void AnalyticsLogWriter::LogTailBtnClick() {
    FixedKey(E::Tutorial_Deck_ClickSeqButton, "Deck_Tutorial_Trail_Btn_Click");
}
void AnalyticsLogWriter::LogChangeBtnClick() {
    FixedKey(E::Tutorial_Deck_ClickChangeButton, "Deck_Tutorial_Change_Btn_Click");
}
void AnalyticsLogWriter::LogMakeDefaultCard() {
    // The key need not resemble the event's own name: here the event speaks of selecting a
    // character and the key of a default card. Both spellings reach the router, so neither can be
    // derived from the other.
    FixedKey(E::Tutorial_Deck_SelectChar, "Deck_Tutorial_Make_Default_Card");
}
void AnalyticsLogWriter::LogTutorialDeckFinish() {
    FixedKey(E::Tutorial_Deck_Finish, "Tutorial_Deck_Finish");
}
void AnalyticsLogWriter::LogOkMsz() {
    FixedKey(E::deck_Tutorial_Msz_Ok, "Ok_Message");
}
void AnalyticsLogWriter::LogContinuePlayingMsz() {
    FixedKey(E::deck_Tutorial_Msz_Continue_Playing, "Continue_Playing");
}

// Button clicks of the deck screens.
void AnalyticsLogWriter::LogCardClicks() {
    // Card and Close go out under the same event and key; LogDefaultCardClicks adds a second entry
    // to that event, and LogCardActionClicks sends it with a different key.
    ButtonType(E::Card_Deck_Screen_Clicks, "Card");
}
void AnalyticsLogWriter::LogCloseCardDeckScreen() {
    ButtonType(E::Card_Deck_Screen_Clicks, "Close");
}
void AnalyticsLogWriter::LogCardButtonClicked() {
    ButtonType(E::Card_Class_Detail_Popup_Clicks, "Card");
}
void AnalyticsLogWriter::LogIButtonClicked() {
    ButtonType(E::Card_Class_Detail_Popup_Clicks, "Card_Info");
}
void AnalyticsLogWriter::LogInfoButtonClicked() {
    ButtonType(E::Card_Class_Detail_Popup_Clicks, "Class_Info");
}
void AnalyticsLogWriter::LogChangeButtonClicked() {
    ButtonType(E::Card_Class_Detail_Popup_Clicks, "Change");
}
void AnalyticsLogWriter::LogCloseCardClassClicked() {
    ButtonType(E::Card_Class_Detail_Popup_Clicks, "Close");
}

// Events with parameters from their arguments.
void AnalyticsLogWriter::LogStartBattle(std::int64_t money, const std::string& arena) {
    LogEvent(E::start_battle, EventParameters{{"user_money", Text(money)}, {"arena", arena}});
}
void AnalyticsLogWriter::LogStartChallenge(std::int64_t money) {
    LogEvent(E::start_challenge, EventParameters{{"user_money", Text(money)}});
}
void AnalyticsLogWriter::LogOpenFreeChest(bool avalable) {
    // Sent as "True" or "False" with a capital, where LogAddCard writes its flag in lower case;
    // whoever reads the events has to compare each with its own spelling.
    LogEvent(E::open_free_chest,
             EventParameters{{"ischestavailable", avalable ? "True" : "False"}});
}
void AnalyticsLogWriter::LogOpenCrownChest(bool avalable) {
    LogEvent(E::open_crown_chest,
             EventParameters{{"ischestavailable", avalable ? "True" : "False"}});
}
void AnalyticsLogWriter::LogStartChestUnlock(EChestType chestType, const std::string& arena,
                                             int diamondToUnlock, const std::string& time) {
    ChestEvent(E::start_chest_unlock, chestType, arena, diamondToUnlock, time);
}
// This call gets only the type, so it builds its own list instead of using ChestEvent, whose other
// three entries would have no values.
void AnalyticsLogWriter::LogOpenWinChest(EChestType chestType) {
    LogEvent(E::open_win_chest, EventParameters{{"chest_type", ChestTypeName(chestType)}});
}
void AnalyticsLogWriter::LogOpenChestWithDiamond(EChestType chestType, const std::string& arena,
                                                 int diamondToUnlock, const std::string& time) {
    ChestEvent(E::open_chest_with_diamond, chestType, arena, diamondToUnlock, time);
}
void AnalyticsLogWriter::LogOpenOtherChestWithDiamond(EChestType chestType,
                                                      const std::string& arena, int diamondToUnlock,
                                                      const std::string& time) {
    ChestEvent(E::open_other_chest_with_diamond, chestType, arena, diamondToUnlock, time);
}
// The chest type is the caller's own text here and skips ChestTypeName, so chest_type may hold
// wording outside that table.
void AnalyticsLogWriter::LogTreasureChestClicked(const std::string& chestType,
                                                 std::int64_t purchaseGems) {
    LogEvent(E::treasure_chest_clicked,
             EventParameters{{"chest_type", chestType}, {"purchase_gems", Text(purchaseGems)}});
}
// There is no conversion id in this call; the coin and gem texts describe the conversion instead,
// which is why CoinsEvent isn't used.
void AnalyticsLogWriter::LogCoinsClicked(const std::string& coins, const std::string& gems,
                                         std::int64_t userGems, std::int64_t userCoins) {
    LogEvent(E::coins_clicked, EventParameters{{"conversion_coins", coins},
                                               {"conversion_gems", gems},
                                               {"user_gems", Text(userGems)},
                                               {"user_coins", Text(userCoins)}});
}
void AnalyticsLogWriter::LogCoinsConversionStarted(const std::string& id, std::int64_t userGems,
                                                   std::int64_t userCoins) {
    CoinsEvent(E::coin_conversion_started, id, userGems, userCoins);
}
void AnalyticsLogWriter::LogCoinsEarnedSuccess(const std::string& id, std::int64_t userGems,
                                               std::int64_t userCoins) {
    CoinsEvent(E::coins_earned_success, id, userGems, userCoins);
}
void AnalyticsLogWriter::LogCoinsEarnedFail(const std::string& id, std::int64_t userGems,
                                            std::int64_t userCoins) {
    CoinsEvent(E::coins_earned_fail, id, userGems, userCoins);
}
void AnalyticsLogWriter::LogStorePurchaseConformedByServer(const std::string& SKUName,
                                                           const std::string& SKUType,
                                                           int InventoryDiamonds,
                                                           int SKUStoreCost) {
    StoreEvent(E::store_purchase_confirmed_by_server, SKUName, SKUType, InventoryDiamonds,
               SKUStoreCost);
}
void AnalyticsLogWriter::LogStorePurchaseFailure(const std::string& SKUName,
                                                 const std::string& SKUType, int InventoryDiamonds,
                                                 int SKUStoreCost) {
    StoreEvent(E::store_purchase_failure, SKUName, SKUType, InventoryDiamonds, SKUStoreCost);
}
void AnalyticsLogWriter::LogStorePurchaseSuccess(const std::string& SKUName,
                                                 const std::string& SKUType, int InventoryDiamonds,
                                                 int SKUStoreCost) {
    StoreEvent(E::store_purchased_success, SKUName, SKUType, InventoryDiamonds, SKUStoreCost);
}
void AnalyticsLogWriter::LogCharacterUpgradeDesired(int characterLevel, int currentXp,
                                                    const std::string& upgradeGems,
                                                    std::int64_t userGems) {
    UpgradeEvent(E::character_upgrade_desired, characterLevel, currentXp, upgradeGems, userGems);
}
void AnalyticsLogWriter::LogCharacterUpgradeStarted(int characterLevel, int currentXp,
                                                    const std::string& upgradeGems,
                                                    std::int64_t userGems) {
    UpgradeEvent(E::character_upgrade_started, characterLevel, currentXp, upgradeGems, userGems);
}
void AnalyticsLogWriter::LogPurchaseSaveCharSlot(int cost) {
    LogEvent(E::purchase_save_char_slot, EventParameters{{"char_slot_cost", Text(cost)}});
}
void AnalyticsLogWriter::LogPurchaseSpell(int cost) {
    LogEvent(E::purchase_spell, EventParameters{{"spell_cost", Text(cost)}});
}
void AnalyticsLogWriter::LogAddCard(bool isLocked) {
    LogEvent(E::add_character_in_slot, EventParameters{{"is_locked", isLocked ? "true" : "false"}});
}
// Sends two entries: Button_Type_Clicked is always CardClass, and the second entry says which hand
// type was clicked.
void AnalyticsLogWriter::LogDefaultCardClicks(const std::string& handType) {
    LogEvent(E::Card_Deck_Screen_Clicks, EventParameters{{"Button_Type_Clicked", "CardClass"},
                                                         {"Type_of_Card_Clicked", handType}});
}
void AnalyticsLogWriter::LogCardActionClicks(const std::string& buttonName) {
    LogEvent(E::Card_Deck_Screen_Clicks,
             EventParameters{{"Action_taken_after_Card_Click", buttonName}});
}
void AnalyticsLogWriter::LogOpenCardDetailPopup(const std::string& handType) {
    LogEvent(E::Card_Class_Detail_Popup_Opens, EventParameters{{"CardClass_Open", handType}});
}
void AnalyticsLogWriter::LogActionButtonClicked(const std::string& buttonName) {
    LogEvent(E::Card_Class_Detail_Popup_Clicks,
             EventParameters{{"Action_taken_after_Card_Click", buttonName}});
}
void AnalyticsLogWriter::LogChangeDefaultCard(const std::string& handType,
                                              const std::string& screen) {
    LogEvent(E::On_Default_Card_change,
             EventParameters{{"Card_Class_Changed", handType}, {"Screen", screen}});
}
// The hand type becomes the key and the character's name the value: HandType::Color with "abc"
// gives the single entry Colour = abc.
void AnalyticsLogWriter::LogChangeDefaultCardName(HandType handType,
                                                  const std::string& charactername) {
    EventParameters parameters;
    // With no key for the hand type the list stays empty, and the event still goes out with that
    // empty list, not with nullopt.
    if (const char* key = HandTypeKey(handType))
        parameters.emplace_back(key, charactername);
    LogEvent(E::Card_Prefered_As_Default, std::move(parameters));
}
void AnalyticsLogWriter::LogTournamentPopupOpen(const std::string& arena) {
    LogEvent(E::Tournament_Popup_Open, EventParameters{{"Player_Arena", arena}});
}
void AnalyticsLogWriter::LogOnJoinBtnClicked(const std::string& joiningCost) {
    LogEvent(E::Tournament_Popup_Clicks, EventParameters{{"Join", joiningCost}});
}
// This and the two methods below differ only in the event; all three send the arena and the
// challenge name.
void AnalyticsLogWriter::LogOnTournamentChalangeOpen(const std::string& arena,
                                                     const std::string& chalangeName) {
    ChallengeEvent(E::Tournament_Challenge_Popup_Open, arena, chalangeName);
}
void AnalyticsLogWriter::LogBattleButton(const std::string& arena,
                                         const std::string& chalangeName) {
    ChallengeEvent(E::Start_Challenge_Battle, arena, chalangeName);
}
void AnalyticsLogWriter::LogTapClaimButton(const std::string& arena,
                                           const std::string& chalangeName) {
    ChallengeEvent(E::Claimed_Challenge_Reward, arena, chalangeName);
}

// Goes past the router to the service. getInstance is called within the try, so a std::exception
// from obtaining the service is handled the same way as one from LogError.
void AnalyticsLogWriter::ReportError(const std::string& errorId, const std::string& message) {
    try {
        AnalyticsService::getInstance().LogError(errorId, message);
    } catch (const std::exception& e) {
        if (auto* shell = Seam<Shell>::Instance())
            shell->HandleException(e.what());
    }
}

// Both platform keys are handed on together; which one applies isn't decided here. A
// std::exception is told to the shell and not to the caller, who gets no result to test.
void AnalyticsLogWriter::StartSession(const std::string& iosKey, const std::string& androidKey) {
    try {
        AnalyticsService::getInstance().StartSession(iosKey, androidKey);
    } catch (const std::exception& e) {
        if (auto* shell = Seam<Shell>::Instance())
            shell->HandleException(e.what());
    }
}

}  // namespace mavrel
