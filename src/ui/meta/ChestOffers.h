#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "records/EChestType.h"
#include "ui/meta/MetaWidgets.h"

#include <cstdint>
#include <string>

namespace mavrel::engine {
class Button;
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

class InAppChestInfo;

// A treasure-chest tile of the card shop: the chest's picture, name and gem
// price, or the free mark.
class ChestInappItem : public engine::Component {
public:
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> arenaNo;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::GameObject> freeGo;
    engine::Ref<engine::GameObject> disableObj;

    std::string nameStr;
    std::string displayNameStr;
    std::string arenaStr;
    std::int64_t price = 0;
    std::int32_t minGoldRange = 0;
    std::int32_t maxGoldRange = 0;
    std::int32_t xpCount = 0;
    std::string chestId;
    bool isStartCalled = false;

    void setChestInfo(const InAppChestInfo& info);
    void setName(const std::string& name);
    void setValueToUI();
    void setArenaName(const std::string& arena) { arenaStr = arena; }

    const std::string& getChestId() const { return chestId; }
    const std::string& getName() const { return nameStr; }
    std::int64_t getCurrentPrice() const { return price; }
    std::int32_t getMinGoldRange() const { return minGoldRange; }
    std::int32_t getMaxGoldRange() const { return maxGoldRange; }
    std::int32_t getXpCount() const { return xpCount; }
    bool isInitialized() const { return initialized_; }
    // The name the tile writes: the display name, else the catalogue's name
    // in words.
    std::string ShownName() const;

protected:
    void OnStart() override;

private:
    bool initialized_ = false;
};

// The chest offer dialog: coin range, card count and the buy button. The
// chest bought arrives as an open result and is revealed by the shops.
class InappChestInfoDialog : public engine::Component {
public:
    engine::Ref<engine::Label> CoinCountText;
    engine::Ref<engine::Label> xpCountText;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Image> chestBoxImg;
    engine::Ref<engine::Button> buyButton;

    std::int32_t minCoinCount = 0;
    std::int32_t maxCointCount = 0;
    std::int32_t xpCount = 0;
    std::string ChestId;
    std::string nameStr;
    std::string displayNameStr;
    bool isStartCalled = false;
    // The type of the chest last shown; the shops use it when a store
    // chest's result names none.
    EChestType chestTypeToPurchase = EChestType::eChestTypeNone;

    void setInfo(const std::string& name, std::int32_t minCoins, std::int32_t maxCoins,
                 std::int32_t xp, const std::string& id);
    void setInfoToUI();
    void onBuyClicked();
    void OnCrossButtonClicked();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnPurchaseChestSuccess();
    void OnPurchaseChestError(const std::string& text, bool buyGems);

    meta::Subscription success_;
    meta::Subscription error_;
};

// The chest's display name from the controller's chest name map; the name
// itself while no chest record exists.
std::string ChestDisplayName(const std::string& name);

}  // namespace mavrel
