/*
 * Declares the writer through which game code reports what happens in play, in menus and in the
 * store, behind the Analytics interface. The method called picks the event in nearly every case,
 * and its arguments become text entries in the event's list. Methods that share a set of keys go
 * through a private helper, the helpers lead to LogEvent, and LogEvent leads to the router;
 * ReportError and StartSession take no part in that chain.
 */
#pragma once

#include "app/PlatformServices.h"
#include "device/AnalyticsService.h"

#include <optional>

namespace mavrel {

// Named only, since the class holds no more than a reference; code that calls into the router
// needs its header.
class ZolviEventLogger;

// The analytics facade: one method per kind of event, each building the
// event's parameters and handing them to the router. Nothing that goes wrong
// here reaches the caller: a failure is handed as text to the shell's
// exception handler when a shell is registered, else dropped. No state of
// its own beyond the router it feeds.
class AnalyticsLogWriter final : public Analytics {
public:
    // The process-wide router unless another is given (tests).
    AnalyticsLogWriter();
    // The router is kept by reference and not owned, so the one given has to outlive this writer.
    explicit AnalyticsLogWriter(ZolviEventLogger& router) : router_(router) {}

    // No parameters stand for the router's default entry.
    void LogEvent(EEvent data, std::optional<EventParameters> parameters);

    // This first group sends its events with nullopt in place of parameters; the event id is the
    // whole message.
    void LogGuestLoginEvent() override;
    void LogGoogleLoginEvent() override;
    void LogFirstLaunchEvent() override;
    void LogAppLaunchEvent() override;
    void LogCheckNetworkBeforeLoginEvent() override;
    void LogNetworkAvailableBeforeLoginEvent() override;
    void LogCheckFunctionAvailBeforeLoginEvent() override;
    void LogFunctionAvailBeforeLoginEvent() override;
    void LogGoogleAuthTriggerEvent() override;
    void LogGoogleAuthTriggerManualEvent() override;
    void LogGoogleAuthSuccessEvent() override;
    void LogGoogleAuthCancelEvent() override;
    void LogGoogleServerAuthFailureEvent() override;
    void LogCardDeckScreenOpen() override;
    // Takes the event from the caller, as LogMainMenuStart does, so one method can serve many
    // events.
    void LogTutorialEvent(EEvent tutorial_event) override;
    void LogMainMenuStart(EEvent menuStart_event) override;

    // From here to LogBattleReportClicked each event carries one entry, made by Happened.
    void LogCancelChallenge() override;
    void LogWhatsappChallenge() override;
    void LogFbChallenge() override;
    void LogTrasureChestBuy() override;
    void LogWatchVideoClicked() override;
    void LogWatchVideoSuccess() override;
    void LogWatchTapjoy() override;
    void LogTapjoyPurchaseSuccess() override;
    void LogCardNotSelected() override;
    void LogLaneNotTouched() override;
    void LogWinnerRematchClicked() override;
    void LogWinnerMainmenuClicked() override;
    void LogOfferClicked() override;
    void LogOfferReceived() override;
    void LogGameMsgClicked() override;
    void LogBattleReportClicked() override;

    // These go through FixedKey. The first three share the event Tournament_Popup_Clicks and are
    // told apart by key.
    void LogOnEnterBtnClicked() override;
    void LogOnCloseBtnClicked() override;
    void LogOnInfoBtnClicked() override;
    void LogOnDeckClick() override;
    void LogOnDeckLaunch() override;
    void LogTailBtnClick() override;
    void LogChangeBtnClick() override;
    void LogMakeDefaultCard() override;
    void LogTutorialDeckFinish() override;
    void LogOkMsz() override;
    void LogContinuePlayingMsz() override;

    // These go through ButtonType under two events: the first two methods report the deck screen,
    // the other five the class detail popup.
    void LogCardClicks() override;
    void LogCloseCardDeckScreen() override;
    void LogCardButtonClicked() override;
    void LogIButtonClicked() override;
    void LogInfoButtonClicked() override;
    void LogChangeButtonClicked() override;
    void LogCloseCardClassClicked() override;

    // From here on the entries are filled from the arguments. The user's balances come as 64-bit
    // numbers, while texts such as the arena or the remaining time go out as given, empty ones
    // included.
    void LogStartBattle(std::int64_t money, const std::string& arena) override;
    void LogStartChallenge(std::int64_t money) override;
    void LogOpenFreeChest(bool avalable) override;
    void LogOpenCrownChest(bool avalable) override;
    void LogStartChestUnlock(EChestType chestType, const std::string& arena, int diamondToUnlock,
                             const std::string& time) override;
    void LogOpenWinChest(EChestType chestType) override;
    void LogOpenChestWithDiamond(EChestType chestType, const std::string& arena,
                                 int diamondToUnlock, const std::string& time) override;
    void LogOpenOtherChestWithDiamond(EChestType chestType, const std::string& arena,
                                      int diamondToUnlock, const std::string& time) override;
    // Unlike the methods that take an EChestType, this one takes the type as text and logs it
    // unchanged.
    void LogTreasureChestClicked(const std::string& chestType, std::int64_t purchaseGems) override;
    void LogCoinsClicked(const std::string& coins, const std::string& gems, std::int64_t userGems,
                         std::int64_t userCoins) override;
    // The same id has to be passed to this call and to the success or failure call if the records
    // are to be matched later.
    void LogCoinsConversionStarted(const std::string& id, std::int64_t userGems,
                                   std::int64_t userCoins) override;
    void LogCoinsEarnedSuccess(const std::string& id, std::int64_t userGems,
                               std::int64_t userCoins) override;
    void LogCoinsEarnedFail(const std::string& id, std::int64_t userGems,
                            std::int64_t userCoins) override;
    void LogStorePurchaseConformedByServer(const std::string& SKUName, const std::string& SKUType,
                                           int InventoryDiamonds, int SKUStoreCost) override;
    void LogStorePurchaseFailure(const std::string& SKUName, const std::string& SKUType,
                                 int InventoryDiamonds, int SKUStoreCost) override;
    void LogStorePurchaseSuccess(const std::string& SKUName, const std::string& SKUType,
                                 int InventoryDiamonds, int SKUStoreCost) override;
    void LogCharacterUpgradeDesired(int characterLevel, int currentXp,
                                    const std::string& upgradeGems, std::int64_t userGems) override;
    void LogCharacterUpgradeStarted(int characterLevel, int currentXp,
                                    const std::string& upgradeGems, std::int64_t userGems) override;
    void LogPurchaseSaveCharSlot(int cost) override;
    void LogPurchaseSpell(int cost) override;
    void LogAddCard(bool isLocked) override;
    void LogDefaultCardClicks(const std::string& handType) override;
    void LogCardActionClicks(const std::string& buttonName) override;
    void LogOpenCardDetailPopup(const std::string& handType) override;
    void LogActionButtonClicked(const std::string& buttonName) override;
    void LogChangeDefaultCard(const std::string& handType, const std::string& screen) override;
    // Takes the enum where LogChangeDefaultCard takes text, because the enum picks the entry's key
    // here.
    void LogChangeDefaultCardName(HandType handType, const std::string& charactername) override;
    void LogTournamentPopupOpen(const std::string& arena) override;
    void LogOnJoinBtnClicked(const std::string& joiningCost) override;
    void LogOnTournamentChalangeOpen(const std::string& arena,
                                     const std::string& chalangeName) override;
    void LogBattleButton(const std::string& arena, const std::string& chalangeName) override;
    void LogTapClaimButton(const std::string& arena, const std::string& chalangeName) override;

    // Straight to the service: an error record, and the session the
    // controller starts again on return from the background.
    void ReportError(const std::string& errorId, const std::string& message) override;
    void StartSession(const std::string& iosKey, const std::string& androidKey) override;

private:
    // Family helpers: the event happened ("name" = "true"), one fixed key
    // with an empty value, one "Button_Type_Clicked" value.
    void Happened(EEvent event);
    // Callers pass string literals as the key, and as the value in ButtonType, never null.
    void FixedKey(EEvent event, const char* key);
    void ButtonType(EEvent event, const char* value);
    // The helpers from here on each fix the keys for one family, so events that are compared with
    // one another keep the same entries; a key changed in a helper changes for all its events.
    void ChestEvent(EEvent event, EChestType chestType, const std::string& arena,
                    int diamondToUnlock, const std::string& time);
    void CoinsEvent(EEvent event, const std::string& id, std::int64_t userGems,
                    std::int64_t userCoins);
    void StoreEvent(EEvent event, const std::string& SKUName, const std::string& SKUType,
                    int InventoryDiamonds, int SKUStoreCost);
    void UpgradeEvent(EEvent event, int characterLevel, int currentXp,
                      const std::string& upgradeGems, std::int64_t userGems);
    void ChallengeEvent(EEvent event, const std::string& arena, const std::string& chalangeName);

    // Bound in the constructor for the writer's whole life, which also means that one writer can't
    // be assigned to another. LogEvent is the one method that uses it.
    ZolviEventLogger& router_;
};

}  // namespace mavrel
