/*
 * Checks purchases, chests and offers: what reaches the user's coins and gems, the character
 * catalogue and the platform's purchase controller. StoreOnlineTest logs in to a server in the
 * test and waits for its replies, while StoreTest has no network and puts the replies into the
 * queue itself. A queued reply takes effect only when the controller is stepped, so a test steps
 * or waits before it looks. The catalogue is shared and takes records over several frames, so
 * tests wait for the record they need.
 */
#include "app/ControllerHarness.h"
#include "core/AppSettings.h"
#include "core/characters/CharacterUIManager.h"
#include "device/DesktopStoreSignature.h"
#include "testkit/TestStoreKey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mavrel {
namespace {

using C = CallbackMessages;

// Records what the controller asked the platform's purchase controller.
class RecordingPurchases : public Purchases {
public:
    void consumeProduct(const std::string& productId) override { consumed.push_back(productId); }
    std::vector<std::string> consumed;
};

// Records begin locked, so an unlock shows as a change.
ZolviGameCharacterDetailsStruct Character(int id, int xp) {
    ZolviGameCharacterDetailsStruct c;
    c.m_charID = id;
    c.m_currentXP = xp;
    c.m_lockState = CharacterLockState::locked;
    return c;
}

// The catalogue takes records only once it knows which models ship.
void ShipNoModels(ControllerHarness& h) {
    h.engine->GetResources().AddText("characterList", "");
}

class StoreOnlineTest : public ::testing::Test {
protected:
    // Done before the login, whose fetch brings the first records.
    StoreOnlineTest() : h(peer.port) { ShipNoModels(h); }

    void SetUp() override {
        // These waits keep the login's own replies from being mistaken for the ones a test asks
        // for.
        app.doLoginAsGuest("Guest_" + AppSettings::Instance().GuestId(), "");
        ASSERT_TRUE(h.StepUntilHandled("MSG_LOGGEDIN"));
        // The post-login fetch's own catalogue and chests come first.
        ASSERT_TRUE(h.StepUntilHandled("MSG_GET_CHAR_SUCCESS"));
        ASSERT_TRUE(h.StepUntilHandled("MSG_CHEST_INFO_SUCCESS"));
    }

    // The order matters: the server must be listening before the harness takes its port, and the
    // purchases must exist before the seam that points to them.
    LoginServer peer;
    ControllerHarness h;
    MainApp& app = *h.app;
    RecordingPurchases purchases;
    ScopedSeam<Purchases> purchasesSeam{purchases};
};

TEST_F(StoreOnlineTest, AnOpenedChestAddsItsCoinsAndGemsAndUnlocksItsCards) {
    // The sample chest gives 250 coins, a balance of 140 gems (5 gained)
    // and cards of the server's Knight (101, 3 cards onto its 20 XP) and of
    // its locked Mage (104, 1 card onto none); 77, beside them, is not in it.
    ASSERT_TRUE(h.StepUntilHandled("MSG_GET_CHAR_SUCCESS"));
    ASSERT_TRUE(h.StepUntil([] { return CharacterUIManager::Instance().IsAllDataReceived(); }));
    app.Enqueue(C::MSG_GET_CHAR_SUCCESS,
                std::vector<ZolviGameCharacterDetailsStruct>{Character(77, 5)}, std::string());
    // The count runs from the harness's beginning. The first was the server's catalogue, so the
    // second is the record queued here.
    ASSERT_TRUE(h.StepUntilHandled("MSG_GET_CHAR_SUCCESS", 2));
    // The catalogue takes its records over a few frames.
    ASSERT_TRUE(h.StepUntil(
        [] { return CharacterUIManager::Instance().GetcharcterDataObject(77) != nullptr; }));
    auto& catalogue = CharacterUIManager::Instance();
    ASSERT_TRUE(catalogue.GetcharcterDataObject(101) && catalogue.GetcharcterDataObject(104));
    // Read now and compared as a difference.
    const std::int32_t knightXp = catalogue.GetcharcterDataObject(101)->m_currentXP;
    ASSERT_EQ(catalogue.GetcharcterDataObject(104)->m_lockState, CharacterLockState::locked);
    CurrentUser& user = *app.GetCurrentUser();
    user.SetMoney(1000);
    // Chosen to tell a total from a gain: the reply's 140 replaces the 135, while adding it would
    // give 275. Coins are a gain, so 1000 and 250 make 1250.
    user.SetGems(135);
    std::vector<CardCharacter> unlocked;
    app.OnCharUnlock.Add([&](const std::vector<CardCharacter>& cards) { unlocked = cards; });

    // The login may have hidden the overlay already, so the check below asks for one call more
    // than now.
    const std::size_t hidden = h.shell.Calls("hideWait").size();
    app.openChest("1", "2");
    ASSERT_TRUE(h.StepUntilHandled("MSG_OPEN_CHEST_SUCCESS"));
    EXPECT_EQ(user.Money(), 1250);
    // The server's total already holds the gained gems.
    EXPECT_EQ(user.Gems(), 140);
    EXPECT_EQ(catalogue.GetcharcterDataObject(101)->m_currentXP, knightXp + 3);
    EXPECT_EQ(catalogue.GetcharcterDataObject(104)->m_currentXP, 1);
    EXPECT_EQ(catalogue.GetcharcterDataObject(104)->m_lockState, CharacterLockState::unlocked);
    EXPECT_EQ(catalogue.GetcharcterDataObject(77)->m_lockState, CharacterLockState::locked);
    EXPECT_EQ(unlocked.size(), 2u);
    EXPECT_GE(h.shell.Calls("hideWait").size(), hidden + 1);
}

// Consuming gives the product up at the platform, so it must follow a grant. It happens after a
// success and after a refusal that says the receipt is already known; after other refusals the
// product stays owned and can be sent again.
TEST_F(StoreOnlineTest, ARefusedReceiptIsConsumedOnlyWhenTheServerHasItAlready) {
    struct Case {
        std::string receipt;
        std::string signature;
        const char* handled;
        bool consumed;
    };
    const std::string good = R"({"productId":"g1","purchaseToken":"app-good","purchaseState":0})";
    const std::string signature = DesktopStoreSignature::Sign(testkit::kTestStoreKey, good);
    std::size_t n = 0;
    for (const Case& c : {Case{"receipt-409", "sig", "MSG_PAYMENT_ERROR", true},
                          Case{"receipt-500", "sig", "MSG_PAYMENT_ERROR", false},
                          // Unsigned: the server grants nothing and it stays owned.
                          Case{good, "sig", "MSG_PAYMENT_ERROR", false},
                          Case{good, signature, "MSG_PAYMENT_SUCCESS", true},
                          // The same purchase again: the server has it already.
                          Case{good, signature, "MSG_PAYMENT_ERROR", true}}) {
        SCOPED_TRACE(c.receipt + " " + c.signature);
        purchases.consumed.clear();
        // Counts run on across the rows, so each row waits for one more than it found.
        const std::size_t before = h.Handled(c.handled);
        app.SendPaymentReceiptToServer("gems_" + std::to_string(++n), c.receipt, c.signature);
        ASSERT_TRUE(h.StepUntilHandled(c.handled, before + 1));
        EXPECT_EQ(purchases.consumed.size(), c.consumed ? 1u : 0u);
        if (c.consumed) {
            // What is consumed is the id passed in with the receipt, not the one written inside
            // it: the fourth row consumes "gems_4" although its receipt says "g1".
            EXPECT_EQ(purchases.consumed[0], "gems_" + std::to_string(n));
        }
    }
}

TEST_F(StoreOnlineTest, AnUnlockSucceedsOnlyWithTheServersReply) {
    std::vector<std::string> unlocks;
    app.OnUnlockSuccess.Add([&](const std::string& id) { unlocks.push_back(id); });
    app.UnlockChest("2");
    // No frame has run yet, so an event here would mean that the request alone counted as an
    // unlock.
    EXPECT_TRUE(unlocks.empty());
    ASSERT_TRUE(h.StepUntilHandled("MSG_START_UNLOCK_SUCCESS"));
    EXPECT_EQ(unlocks, (std::vector<std::string>{"2"}));
    EXPECT_EQ(app.UnlockedChestId(), "2");
}

class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        ShipNoModels(h);
        // There is no login here, so the user is set by hand. The 100 gems and 10 coins are what
        // the sums below start from.
        app.SetCurrentUser(
            std::make_shared<CurrentUser>(Gender::Unknown, "Me", "me", "me@chat.test/res"));
        app.GetCurrentUser()->SetGems(100);
        app.GetCurrentUser()->SetMoney(10);
    }

    ControllerHarness h;
    MainApp& app = *h.app;
};

TEST_F(StoreTest, AChestPurchasesOverlayEndsWithItsContentsOrItsError) {
    // Without a network thread the purchase fails at once.
    std::vector<std::string> errors;
    app.OnHandlePurchaseChestError.Add(
        [&](const std::string& text, bool) { errors.push_back(text); });
    app.SendChestPurchase(ConsumeChestProductStruct{"c1", "3", std::nullopt});
    app.Step();
    EXPECT_EQ(errors, (std::vector<std::string>{"No Network Connection"}));
    // The failed request must not leave an overlay behind, since no reply would come to end it.
    EXPECT_EQ(h.shell.Calls("wait:").size(), 0u);

    h.shell.calls.clear();
    // The 40 is the new balance and replaces the 100. The overlay stays, because the chest's
    // contents are still to come.
    app.Enqueue(C::MSG_PURCHASE_CHEST_SUCCESS, ConsumeChestProductStruct{"c1", "3", 40});
    app.Step();
    EXPECT_EQ(app.GetCurrentUser()->Gems(), 40);
    EXPECT_TRUE(h.shell.Calls("hideWait").empty());
    OpenChestTaskData contents;
    contents.coingained = "220";
    contents.usergems = 40;
    app.Enqueue(C::MSG_OPEN_CHEST_SUCCESS, contents);
    ASSERT_TRUE(h.StepUntilHandled("MSG_OPEN_CHEST_SUCCESS"));
    // The catalogue was asked for again (and, offline, failed at once).
    EXPECT_EQ(h.Handled("MSG_INAPP_PRODUCT_LIST"), 1u);
    EXPECT_EQ(h.shell.Calls("hideWait").size(), 1u);
    EXPECT_EQ(app.GetCurrentUser()->Gems(), 40);
    // The 10 coins of the start and the 220 of the chest. The gems stay at 40, as the contents
    // repeat the balance and do not add to it.
    EXPECT_EQ(app.GetCurrentUser()->Money(), 230);
}

TEST_F(StoreTest, AnOfferAddsItsGemsOnceOrNotAtAll) {
    struct Case {
        const char* name;
        const char* gems;
        std::optional<std::string> chestGems;  // none: no chest in the offer
        std::int64_t gemsAfter;
        std::size_t bought;
    };
    // Gems of the offer and of its chest add up: 100, 40 and 10 make 150. An empty text counts as
    // zero, but one unreadable number rejects the whole offer, so the readable 40 of the last row
    // is not added either and no purchase is reported.
    const Case cases[] = {
        {"offer without a chest", "40", std::nullopt, 140, 1},
        {"offer with a chest", "40", "10", 150, 1},
        {"empty texts count nothing", "", "", 100, 1},
        {"unreadable gems change nothing", "many", "10", 100, 0},
        {"unreadable chest gems change nothing", "40", "x", 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.GetCurrentUser()->SetGems(100);
        std::vector<OpenChestTaskData> opened;
        const auto token =
            app.OnOpenChestSuccess.Add([&](const OpenChestTaskData& r) { opened.push_back(r); });
        std::size_t bought = 0;
        const auto boughtToken = app.OnOfferBuyReceive.Add([&](const std::string&) { ++bought; });
        OfferReceivedData offer;
        offer.gems = c.gems;
        offer.isConsumed = true;
        offer.productId = "p1";
        offer.charList = {CardCharacter{"9", "5"}};
        if (c.chestGems) {
            offer.chestData = OpenChestTaskData{};
            offer.chestData->gemsGained = *c.chestGems;
            offer.chestData->chestBoxType = EChestType::eChestTypeLegendary;
        }
        app.Enqueue(C::MSG_OFFER_RECEIVED, offer);
        app.Step();
        // Both handlers write to variables of this round, so they are removed before the round
        // ends and the next offer is raised.
        app.OnOpenChestSuccess.Remove(token);
        app.OnOfferBuyReceive.Remove(boughtToken);
        EXPECT_EQ(app.GetCurrentUser()->Gems(), c.gemsAfter);
        EXPECT_EQ(bought, c.bought);
        if (c.bought == 0)
            continue;
        ASSERT_EQ(opened.size(), 1u);
        // An offer is reported as an opened chest. It keeps the type of a chest it carries and
        // otherwise gets the offer type, and its single card arrives in the chest's list in both
        // cases.
        EXPECT_EQ(opened[0].slotType, ESlotType::eSlotTypeOffer);
        EXPECT_EQ(opened[0].chestBoxType,
                  c.chestGems ? EChestType::eChestTypeLegendary : EChestType::eChestTypeOffer);
        EXPECT_EQ(opened[0].charactor.size(), 1u);
    }
}

// Without a user there is nobody to credit, and the coins are not a number either; neither may
// stop the cards. The card "x" has no usable id and is passed over, while "12" brings its record
// from 0 to 2.
TEST_F(StoreTest, WithoutACurrentUserAChestStillAppliesItsCards) {
    app.SetCurrentUser(nullptr);
    app.Enqueue(C::MSG_GET_CHAR_SUCCESS,
                std::vector<ZolviGameCharacterDetailsStruct>{Character(12, 0)}, std::string());
    ASSERT_TRUE(h.StepUntil(
        [] { return CharacterUIManager::Instance().GetcharcterDataObject(12) != nullptr; }));
    OpenChestTaskData contents;
    contents.coingained = "not a number";
    contents.charactor = {CardCharacter{"12", "2"}, CardCharacter{"x", "1"}};
    app.Enqueue(C::MSG_OPEN_CHEST_SUCCESS, contents);
    app.Step();
    auto record = CharacterUIManager::Instance().GetcharcterDataObject(12);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_currentXP, 2);
    EXPECT_EQ(h.Handled("MSG_OPEN_CHEST_SUCCESS"), 1u);
}

}  // namespace
}  // namespace mavrel
