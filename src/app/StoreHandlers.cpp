// Chests, the product catalogue, purchases paid with gems, store receipts
// and offers. The player's gem balance follows the server's total wherever a
// reply carries one, so nothing is counted twice.
#include "app/MainApp.h"
#include "app/PlatformServices.h"
#include "app/Seam.h"
#include "app/Shell.h"
#include "app/WholeNumber.h"
#include "core/AppData.h"
#include "core/characters/CharacterUIManager.h"
#include "core/platform/DeviceHelper.h"
#include "device/DataFolder.h"
#include "device/Log.h"
#include "xmpp/Base64.h"

namespace mavrel {

using C = CallbackMessages;

namespace {

// Built once from the compile-time platform name because the protocol client's calls are handed
// this same string for video packets and payment receipts.
const std::string kPlatformText(AppData::PLATFORM);
const std::string kNoNetwork = "No Network Connection";
constexpr std::string_view kWaiting = "Waiting For Server";

// A count from the server; text that is not a number counts 0.
std::int64_t Count(std::string_view text) {
    // A malformed count turns into "nothing gained" here: "12" gives 12, "abc" gives 0. Callers
    // that must tell a bad number from a real zero use Amount instead.
    return WholeNumber<std::int64_t>(text).value_or(0);
}

// An offer's amount: empty is 0, any other text must be a number.
std::optional<std::int64_t> Amount(std::string_view text) {
    // The explicit optional gives both branches one type. "" yields 0, "12" yields 12 and "x"
    // yields nullopt, which HandleOfferReceived takes as a reason to refuse the whole offer.
    return text.empty() ? std::optional<std::int64_t>(0) : WholeNumber<std::int64_t>(text);
}

// Purchase requests call this after posting, and the reply handlers take the overlay down through
// HideWaitingOverlay. Without a shell there is nothing to show and the purchase goes on.
void ShowWaiting() {
    if (auto* shell = Seam<Shell>::Instance())
        shell->showWaitingForServerUI(std::string(kWaiting));
}

// The catalogue's record of a character, changed and handed back.
template <class Change>
void UpdateCharacter(std::string_view idText, Change change) {
    // Without a catalogue, or without a record for this id, the change is dropped silently;
    // callers get no sign of it and carry on with the balance and the events.
    auto* catalogue = CharacterUIManager::Find();
    if (catalogue == nullptr)
        return;
    auto record = catalogue->GetcharcterDataObject(static_cast<int>(Count(idText)));
    if (!record)
        return;
    // The change runs first and the record goes back last, so the catalogue is handed the new XP
    // and the unlocked state together. Unlocking is unconditional: gaining a card or buying a
    // character is enough, whatever the amount.
    change(*record);
    record->setCharUnlocked();
    catalogue->UpdateCharacterData(record);
}

}  // namespace

void MainApp::getChestInfo() {
    // CanPost() has to imply a live m_jabber, since the pointer is used without a check of its
    // own. A refusal goes through the queue instead of being raised on the spot.
    if (CanPost())
        m_jabber->getChestInfo();
    else
        Enqueue(C::MSG_CHEST_INFO_ERROR, kNoNetwork);
}

// The refusal queues a text and a flag because HandleOpenChestError reads a string at 1 and a bool
// at 2. False means gems are not the problem, so the player sees the text and not the offer to buy
// gems.
void MainApp::openChest(const std::string& chestId, const std::string& identifire) {
    if (CanPost())
        m_jabber->openChest(chestId, identifire);
    else
        Enqueue(C::MSG_OPEN_CHEST_ERROR, kNoNetwork, false);
}

void MainApp::UnlockChest(const std::string& chestId) {
    // Success is the server's to say: OnUnlockSuccess follows its reply.
    if (CanPost())
        m_jabber->unlockChest(chestId);
    else
        Enqueue(C::MSG_START_UNLOCK_ERROR, kNoNetwork);
}

void MainApp::SendCharacterPurchase(const ConsumeCharacterProductStruct& info) {
    // Returning before ShowWaiting keeps the overlay from going up for a request that was not
    // sent.
    if (!CanPost()) {
        Enqueue(C::MSG_PURCHASE_CHARACTER_ERROR, PurchaseCharacterErrorStruct{kNoNetwork});
        return;
    }
    m_jabber->setPurchaseCharacterToServer(info);
    ShowWaiting();
}

void MainApp::SendConvertGemsPurchase(const PurchaseCoinFromGemsStruct& info) {
    if (!CanPost()) {
        // The error travels inside the same structure as the request, so the refused purchase is
        // copied, marked and queued; HandleCoinPurchaseError raises it whole and the screen can
        // tell which conversion failed.
        PurchaseCoinFromGemsStruct refused = info;
        refused.error = kNoNetwork;
        Enqueue(C::MSG_PURCHASE_COIN_ERROR, refused);
        return;
    }
    m_jabber->setConvertGemsToCoinsToServer(info);
    ShowWaiting();
}

void MainApp::SendChestPurchase(const ConsumeChestProductStruct& info) {
    if (!CanPost()) {
        // The trailing false fills the buyGems value that HandleChestPurchaseError reads at 2;
        // dropping it would break the value layout that handler expects.
        Enqueue(C::MSG_PURCHASE_CHEST_ERROR, kNoNetwork, false);
        return;
    }
    m_jabber->setPurchaseChestToServer(info);
    ShowWaiting();
}

void MainApp::SendWatchVedio(const std::string& PlateForm, const std::string& Version) {
    if (CanPost())
        m_jabber->setWatchVedioToServer(PlateForm, Version);
    else
        Enqueue(C::MSG_WATCH_VEDIO_ERROR, kNoNetwork);
}

void MainApp::SendPacketForVideo(AdEventType adEvent) {
    if (CanPost())
        m_jabber->SendPacketForVideoComp(adEvent, kPlatformText);
    else
        Enqueue(C::MSG_CLAIM_VIDEO_AD_ERROR, kNoNetwork);
}

// Sending does not finish the purchase. The product is consumed in HandlePaymentSuccess, or in
// HandlePaymentError when the code says the server holds the receipt.
void MainApp::SendPaymentReceiptToServer(const std::string& productId, const std::string& receipt,
                                         const std::string& signature) {
    if (!CanPost()) {
        // Unconsumed, so the purchase controller sends it again later.
        Enqueue(C::MSG_PAYMENT_ERROR, productId, kNoNetwork, std::string());
        return;
    }
    // The Android store's receipt travels as Base64 of its UTF-8 bytes.
    m_jabber->SendPaymentReceiptToServer(DeviceHelper::GetDeviceId(), kPlatformText, productId,
                                         Base64::encodeToString(receipt, false), "v3", signature);
}

// Unlike the purchases above, this tests the client pointer alone and queues no error itself when
// there is no client.
void MainApp::PurchaseTheme(const std::string& tableId, int index) {
    if (m_jabber)
        m_jabber->purchaseTheme(tableId, index);
}

void MainApp::HandleChestInfoSuccess(const CallbackValues& v) {
    // Stored before use, so the event and later handlers, such as ApplyOpenedChest and
    // HandleWinnerReceived, work on this same record until ClearAreaCaches resets it.
    m_chestInfo = v.At<ChestInfoTaskData>(1);
    m_chestInfo->SetLocalNotifications();
    OnChestInfoSuccess.Raise(*m_chestInfo);
    AdvanceLoading(LoadingStep::ChestInfo);
}

void MainApp::ProcessOpenCharResult(const CallbackValues& v) {
    ApplyOpenedChest(v.At<OpenChestTaskData>(1));
}

// Shared by opened chests and received offers. The record comes by value, and the order matters:
// balance and catalogue change first, then the events go out, so listeners that read either find
// the new state.
void MainApp::ApplyOpenedChest(OpenChestTaskData record) {
    HideWaitingOverlay();
    if (m_currentUser) {
        // Coins are added as a gain, while gems prefer a total. With 100 gems, a gain of "30" and
        // a server total of 130, the balance becomes 130; adding the gain as well would give 160.
        // Without a total, 100 + 30 is computed here.
        m_currentUser->SetMoney(m_currentUser->Money() + Count(record.coingained));
        // The server's total already holds the chest's gems.
        if (record.usergems)
            m_currentUser->SetGems(*record.usergems);
        else
            m_currentUser->SetGems(m_currentUser->Gems() + Count(record.gemsGained));
    }
    for (const CardCharacter& card : record.charactor) {
        const int count = static_cast<int>(Count(card.cardCount));
        // The count is a gain and is added to the XP: a character at 10 that receives "5" ends at
        // 15. An unreadable count adds 0 but still unlocks the character.
        UpdateCharacter(card.cardId, [count](ZolviGameCharacterDetailsStruct& character) {
            character.m_currentXP += count;
        });
    }
    OnCharUnlock.Raise(record.charactor);
    // The stored chest state takes in the opened chest before the success event, so a screen
    // redrawing on that event can read it.
    if (m_chestInfo)
        m_chestInfo->OpenChestReceieved(record);
    OnOpenChestSuccess.Raise(record);
}

// When the flag asks for gems, the dialog with its fixed wording replaces the server's text. The
// overlay comes down before the shell test, so that step does not depend on a shell found here.
void MainApp::HandleOpenChestError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    const bool buyGems = v.At<bool>(2);
    HideWaitingOverlay();
    auto* shell = Seam<Shell>::Instance();
    if (shell == nullptr)
        return;
    if (buyGems)
        shell->showDialog("Buy Gems", "Buy gems to unlock this chest.", DialogType::GEMS_BUY);
    else
        shell->showNotification(text, true, NotificationType::GENERAL);
}

void MainApp::HandleStartUnlockSuccess(const CallbackValues& v) {
    const auto& chestId = v.At<std::string>(1);
    m_chestId = chestId;
    // The chest is marked as unlocking before both events go out, so listeners that look at the
    // chest state see it under way.
    if (m_chestInfo)
        m_chestInfo->UpdateChestUnlocking(chestId);
    OnUnlockingChestSuccess.Raise(chestId);
    OnUnlockSuccess.Raise(chestId);
}

void MainApp::HandleInAppProducts(const CallbackValues& v) {
    // Assigned even when the reply holds no products, which discards an earlier catalogue; the
    // tests below therefore look at this reply alone.
    inAppProductStruct = v.At<std::optional<InAppProductStruct>>(1);
    if (inAppProductStruct && !inAppProductStruct->inappGemsProductInfo.empty()) {
        if (auto* shell = Seam<Shell>::Instance())
            shell->InitStore();
    }
    OnProductsReceived.Raise();
    // Loading advances for an empty reply too, or the start-up sequence would wait on a product
    // list that has already been answered.
    AdvanceLoading(LoadingStep::ProductList);
    if (inAppProductStruct)
        inAppProductStruct->setInAppString();
}

void MainApp::HandleCharacterPurchaseSuccess(const CallbackValues& v) {
    const auto& info = v.At<ConsumeCharacterProductStruct>(1);
    HideWaitingOverlay();
    // Raised before the catalogue and the gem balance change, so listeners have to take the new
    // values from info.
    OnHandlePurchaseCharacterSuccess.Raise(info);
    UpdateCharacter(info.id_, [&info](ZolviGameCharacterDetailsStruct& character) {
        // The reply carries the XP after the purchase, so it replaces the old value, where a
        // chest's card count is added. Capturing info by reference is fine because UpdateCharacter
        // runs the change before it returns.
        character.m_currentXP = info.current_Xp;
    });
    if (m_currentUser && info.gemsLong)
        m_currentUser->SetGems(*info.gemsLong);
}

void MainApp::HandleCharacterPurchaseError(const CallbackValues& v) {
    HideWaitingOverlay();
    OnHandlePurchaseCharacterError.Raise(v.At<PurchaseCharacterErrorStruct>(1));
}

void MainApp::HandleChestPurchaseSuccess(const CallbackValues& v) {
    const auto& info = v.At<ConsumeChestProductStruct>(1);
    // An absent total leaves the balance as it is; nothing is deducted locally. Here the balance
    // is set before the event, the reverse of the character purchase.
    if (m_currentUser && info.gemsLong)
        m_currentUser->SetGems(*info.gemsLong);
    OnHandlePurchaseChestSuccess.Raise(info);
    // The overlay stays until the bought chest's contents arrive.
    GetInAppProductList();
}

void MainApp::HandleChestPurchaseError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    const bool buyGems = v.At<bool>(2);
    HideWaitingOverlay();
    OnHandlePurchaseChestError.Raise(text, buyGems);
}

// Neither coins nor gems are written here; the structure goes to the listeners as it came.
void MainApp::HandleCoinPurchaseSuccess(const CallbackValues& v) {
    HideWaitingOverlay();
    OnHandlePurchaseCoinSuccess.Raise(v.At<PurchaseCoinFromGemsStruct>(1));
}

void MainApp::HandleCoinPurchaseError(const CallbackValues& v) {
    HideWaitingOverlay();
    OnHandlePurchaseCoinError.Raise(v.At<PurchaseCoinFromGemsStruct>(1));
}

void MainApp::HandleWatchVedioError(const CallbackValues& v) {
    const auto& text = v.At<std::string>(1);
    HideWaitingOverlay();
    if (auto* shell = Seam<Shell>::Instance())
        shell->showNotification(text, true, NotificationType::GENERAL);
}

// Without a purchase controller nothing is consumed, and the purchase stays open with the store.
void MainApp::ConsumePurchase(const std::string& productId) {
    if (auto* purchases = Seam<Purchases>::Instance())
        purchases->consumeProduct(productId);
}

void MainApp::HandlePaymentSuccess(const CallbackValues& v) {
    ConsumePurchase(v.At<std::string>(1));
}

void MainApp::HandlePaymentError(const CallbackValues& v) {
    // The values are the product id, a text and a code, in that order. A code other than "409"
    // leaves the product unconsumed.
    const auto& productId = v.At<std::string>(1);
    (void)v.At<std::string>(2);
    // "409": the server has this receipt already, so it counts as accepted.
    if (v.At<std::string>(3) == "409")
        ConsumePurchase(productId);
}

// An offer is recast as an opened chest so that ApplyOpenedChest can do the crediting. Both gem
// amounts are parsed before anything changes, which lets an unreadable offer be dropped whole,
// with no purchase marked and no event raised.
void MainApp::HandleOfferReceived(const CallbackValues& v) {
    Log::Error("       MSG_OFFER_RECEIVED        ");
    const auto& offer = v.At<OfferReceivedData>(1);
    OpenChestTaskData record = offer.chestData.value_or(OpenChestTaskData{});
    if (!offer.chestData)
        record.chestBoxType = EChestType::eChestTypeOffer;
    // The slot type is set for each offer, while the box type above is filled in only if the offer
    // brought no chest of its own.
    record.slotType = ESlotType::eSlotTypeOffer;
    const auto gems = Amount(offer.gems);
    const auto chestGems = Amount(record.gemsGained);
    if (!gems || !chestGems) {
        // Applying half an offer would leave the wallet wrong: none of it is.
        Log::Errorf("offers: an offer with unreadable gems is ignored: {} / {}", offer.gems,
                    record.gemsGained);
        return;
    }
    // An offer of "50" with a chest of "20" gains 70. The record then shows 70, and a player with
    // 100 gems gets the total 170, which ApplyOpenedChest sets without adding the 70 again.
    const std::int64_t gained = *gems + *chestGems;
    record.gemsGained = std::to_string(gained);
    // A total that came with the chest is discarded in favour of one computed from the current
    // balance plus both amounts. With no user it stays unset.
    record.usergems.reset();
    if (m_currentUser)
        record.usergems = m_currentUser->Gems() + gained;
    // The offer's own character list replaces the chest's, even when it is empty.
    record.charactor = offer.charList;
    ApplyOpenedChest(record);
    if (offer.isConsumed) {
        // The product is marked as bought before the event, so a store screen refreshing on it can
        // see the new state.
        if (inAppProductStruct)
            inAppProductStruct->setPurchaseStateTrue(offer.productId);
        OnOfferBuyReceive.Raise(offer.productId);
        if (auto* analytics = Seam<Analytics>::Instance())
            analytics->LogOfferReceived();
    }
}

// Handlers that test m_chestInfo skip their chest work after this until chest info arrives again.
// The product structure is emptied but stays present, so tests for its presence still pass.
void MainApp::ClearAreaCaches() {
    m_gameInvitationList.clear();
    m_chestInfo.reset();
    if (inAppProductStruct)
        inAppProductStruct->ClearAll();
    AchievemenatData.clear();
    arenaDetail.clear();
    m_gameStuffData.reset();
}

void MainApp::dowloadPromoImages(const std::vector<PromotionalGame>& games) {
    for (const PromotionalGame& game : games)
        FetchContentPicture(PictureKind::Promotion, game.Name, game.ImageUrl, 0);
}

}  // namespace mavrel
