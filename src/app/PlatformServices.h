#pragma once

#include "core/HandType.h"
#include "records/EChestType.h"
#include "records/EEvent.h"

#include <cstdint>
#include <string>

namespace mavrel {

// The login orchestration of the platform layer.
class LoginOrchestration {
public:
    virtual ~LoginOrchestration() = default;

    // "Guest_" + id without a stored Google account, else the Google Play
    // Games display name.
    virtual std::string getUserName(const std::string& id) = 0;
    virtual void LogoutFromGPGM() = 0;

    // What the shell, the dialogs and the controller ask of it besides. Each
    // has a harmless default so that a fake overrides only what its test
    // looks at.

    // The one entry for every login request: guest or Google sign-in.
    virtual void loginWithPlatformSupport(bool /*isSync*/) {}
    // A fresh guest login under the device id.
    virtual void LoginAsGuest() {}
    // After a cancelled Google sign-in: forget the Google account and go on
    // as a guest.
    virtual void GPGLoginCancelCase() {}
    // Reports a completed achievement to Google Play Games unless a guest is
    // logged in.
    virtual void FireGoogleAchievement(const std::string& /*achievementId*/, bool /*showLocally*/) {
    }
};

// The install-referrer notifier. It is handed the account's user id only:
// no password, token or guest id ever leaves the controller.
class InstallNotifier {
public:
    virtual ~InstallNotifier() = default;

    virtual void TrackInstall() = 0;
    virtual void TrackLogInInfo(const std::string& userId) = 0;
};

// The analytics facade the controller, the shell and the screens call: one
// method per kind of event. Every event is a no-op by default: a caller never
// depends on an event being recorded, and a fake overrides only the events
// its test looks at. The platform layer registers the real writer.
class Analytics {
public:
    virtual ~Analytics() = default;

    // Events without parameters.
    virtual void LogGuestLoginEvent() {}
    virtual void LogGoogleLoginEvent() {}
    virtual void LogFirstLaunchEvent() {}
    virtual void LogAppLaunchEvent() {}
    virtual void LogCheckNetworkBeforeLoginEvent() {}
    virtual void LogNetworkAvailableBeforeLoginEvent() {}
    virtual void LogCheckFunctionAvailBeforeLoginEvent() {}
    virtual void LogFunctionAvailBeforeLoginEvent() {}
    virtual void LogGoogleAuthTriggerEvent() {}
    virtual void LogGoogleAuthTriggerManualEvent() {}
    virtual void LogGoogleAuthSuccessEvent() {}
    virtual void LogGoogleAuthCancelEvent() {}
    virtual void LogGoogleServerAuthFailureEvent() {}
    virtual void LogCardDeckScreenOpen() {}
    virtual void LogTutorialEvent(EEvent /*tutorial_event*/) {}
    virtual void LogMainMenuStart(EEvent /*menuStart_event*/) {}

    // Events whose one entry says the event happened.
    virtual void LogCancelChallenge() {}
    virtual void LogWhatsappChallenge() {}
    virtual void LogFbChallenge() {}
    virtual void LogTrasureChestBuy() {}
    virtual void LogWatchVideoClicked() {}
    virtual void LogWatchVideoSuccess() {}
    virtual void LogWatchTapjoy() {}
    virtual void LogTapjoyPurchaseSuccess() {}
    virtual void LogCardNotSelected() {}
    virtual void LogLaneNotTouched() {}
    virtual void LogWinnerRematchClicked() {}
    virtual void LogWinnerMainmenuClicked() {}
    virtual void LogOfferClicked() {}
    virtual void LogOfferReceived() {}
    virtual void LogGameMsgClicked() {}
    virtual void LogBattleReportClicked() {}

    // Events with one fixed key.
    virtual void LogOnEnterBtnClicked() {}
    virtual void LogOnCloseBtnClicked() {}
    virtual void LogOnInfoBtnClicked() {}
    virtual void LogOnDeckClick() {}
    virtual void LogOnDeckLaunch() {}
    virtual void LogTailBtnClick() {}
    virtual void LogChangeBtnClick() {}
    virtual void LogMakeDefaultCard() {}
    virtual void LogTutorialDeckFinish() {}
    virtual void LogOkMsz() {}
    virtual void LogContinuePlayingMsz() {}

    // Button clicks of the deck screens.
    virtual void LogCardClicks() {}
    virtual void LogCloseCardDeckScreen() {}
    virtual void LogCardButtonClicked() {}
    virtual void LogIButtonClicked() {}
    virtual void LogInfoButtonClicked() {}
    virtual void LogChangeButtonClicked() {}
    virtual void LogCloseCardClassClicked() {}

    // Events with parameters from their arguments.
    virtual void LogStartBattle(std::int64_t /*money*/, const std::string& /*arena*/) {}
    virtual void LogStartChallenge(std::int64_t /*money*/) {}
    virtual void LogOpenFreeChest(bool /*avalable*/) {}
    virtual void LogOpenCrownChest(bool /*avalable*/) {}
    virtual void LogStartChestUnlock(EChestType /*chestType*/, const std::string& /*arena*/,
                                     int /*diamondToUnlock*/, const std::string& /*time*/) {}
    virtual void LogOpenWinChest(EChestType /*chestType*/) {}
    virtual void LogOpenChestWithDiamond(EChestType /*chestType*/, const std::string& /*arena*/,
                                         int /*diamondToUnlock*/, const std::string& /*time*/) {}
    virtual void LogOpenOtherChestWithDiamond(EChestType /*chestType*/,
                                              const std::string& /*arena*/, int /*diamondToUnlock*/,
                                              const std::string& /*time*/) {}
    virtual void LogTreasureChestClicked(const std::string& /*chestType*/,
                                         std::int64_t /*purchaseGems*/) {}
    virtual void LogCoinsClicked(const std::string& /*coins*/, const std::string& /*gems*/,
                                 std::int64_t /*userGems*/, std::int64_t /*userCoins*/) {}
    virtual void LogCoinsConversionStarted(const std::string& /*id*/, std::int64_t /*userGems*/,
                                           std::int64_t /*userCoins*/) {}
    virtual void LogCoinsEarnedSuccess(const std::string& /*id*/, std::int64_t /*userGems*/,
                                       std::int64_t /*userCoins*/) {}
    virtual void LogCoinsEarnedFail(const std::string& /*id*/, std::int64_t /*userGems*/,
                                    std::int64_t /*userCoins*/) {}
    virtual void LogStorePurchaseConformedByServer(const std::string& /*SKUName*/,
                                                   const std::string& /*SKUType*/,
                                                   int /*InventoryDiamonds*/,
                                                   int /*SKUStoreCost*/) {}
    virtual void LogStorePurchaseFailure(const std::string& /*SKUName*/,
                                         const std::string& /*SKUType*/, int /*InventoryDiamonds*/,
                                         int /*SKUStoreCost*/) {}
    virtual void LogStorePurchaseSuccess(const std::string& /*SKUName*/,
                                         const std::string& /*SKUType*/, int /*InventoryDiamonds*/,
                                         int /*SKUStoreCost*/) {}
    virtual void LogCharacterUpgradeDesired(int /*characterLevel*/, int /*currentXp*/,
                                            const std::string& /*upgradeGems*/,
                                            std::int64_t /*userGems*/) {}
    virtual void LogCharacterUpgradeStarted(int /*characterLevel*/, int /*currentXp*/,
                                            const std::string& /*upgradeGems*/,
                                            std::int64_t /*userGems*/) {}
    virtual void LogPurchaseSaveCharSlot(int /*cost*/) {}
    virtual void LogPurchaseSpell(int /*cost*/) {}
    virtual void LogAddCard(bool /*isLocked*/) {}
    virtual void LogDefaultCardClicks(const std::string& /*handType*/) {}
    virtual void LogCardActionClicks(const std::string& /*buttonName*/) {}
    virtual void LogOpenCardDetailPopup(const std::string& /*handType*/) {}
    virtual void LogActionButtonClicked(const std::string& /*buttonName*/) {}
    virtual void LogChangeDefaultCard(const std::string& /*handType*/,
                                      const std::string& /*screen*/) {}
    virtual void LogChangeDefaultCardName(HandType /*handType*/,
                                          const std::string& /*charactername*/) {}
    virtual void LogTournamentPopupOpen(const std::string& /*arena*/) {}
    virtual void LogOnJoinBtnClicked(const std::string& /*joiningCost*/) {}
    virtual void LogOnTournamentChalangeOpen(const std::string& /*arena*/,
                                             const std::string& /*chalangeName*/) {}
    virtual void LogBattleButton(const std::string& /*arena*/,
                                 const std::string& /*chalangeName*/) {}
    virtual void LogTapClaimButton(const std::string& /*arena*/,
                                   const std::string& /*chalangeName*/) {}

    // An error report straight to the service, and the service's session.
    virtual void ReportError(const std::string& /*errorId*/, const std::string& /*message*/) {}
    virtual void StartSession(const std::string& /*iosKey*/, const std::string& /*androidKey*/) {}
};

// The platform's purchase controller, as far as the controller calls it.
class Purchases {
public:
    virtual ~Purchases() = default;

    // Asks the store's billing to consume the owned product.
    virtual void consumeProduct(const std::string& productId) = 0;
};

// Keys pressed in this frame, read by the debug keys of a debug build.
class DebugKeys {
public:
    virtual ~DebugKeys() = default;

    virtual bool KeyDown(char key) = 0;
};

}  // namespace mavrel
