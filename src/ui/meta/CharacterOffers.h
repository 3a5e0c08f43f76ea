#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/meta/MetaWidgets.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mavrel::engine {
class Button;
class Image;
class Label;
class Slider;
struct Material;
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

struct ConsumeCharacterProductStruct;
struct PurchaseCharacterErrorStruct;

// The gem price of each card of a character still to buy, in buying order.
// The tile owns it; the offer dialog shares it while it is open.
using XpPriceList = std::shared_ptr<std::vector<std::int32_t>>;

// Fills an XP bar: the value, and the full or not-full fill picture.
void ShowXp(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Image>& fill,
            const std::shared_ptr<engine::Sprite>& full,
            const std::shared_ptr<engine::Sprite>& notFull, int current, int target);

// A character offer tile of the card shop: face, name, XP bar and the price
// of the next card; grey once every card is bought.
class CharacterInappItem : public engine::Component {
public:
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> priceText;
    engine::Ref<engine::Label> currentXpText;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Slider> xpSlider;
    engine::Ref<engine::Image> xpSliderFill;
    std::shared_ptr<engine::Sprite> fullXpSliderSprite;
    std::shared_ptr<engine::Sprite> notFullXpSliderSprite;
    engine::Ref<engine::GameObject> disableObj;
    std::vector<engine::Ref<engine::Image>> forGrayScaleObjList;
    std::shared_ptr<engine::Material> grayScaleMaterial;
    // What the tile shows only while it holds an offer (name, price, cards
    // and bar): a slot without one is drawn as an empty slot.
    std::vector<engine::Ref<engine::GameObject>> offerParts;

    std::string nameStr;
    std::string xpStr;
    std::string m_ID;
    int charIdInt = 0;
    int currentXp = 0;
    int totalXp = 0;
    std::int64_t price = 0;
    XpPriceList xpPriceList;
    std::shared_ptr<engine::Sprite> imageSprite;
    bool isStartCalled = false;

    void setPriceList(const std::vector<std::int32_t>& prices);
    void setCharacterInfo(const std::string& imageUrl, const std::string& id,
                          const std::string& name, int current, int total, std::int64_t price_,
                          std::shared_ptr<engine::Sprite> sprite);
    void setValueToUI();
    void setPriceText();
    void setXpText();
    void activateGraScale(bool on);
    int getRemainingXpCount() const;
    void setCurrentPrice(std::int64_t value);
    void setAllXpGained();

    const std::string& getCharacterId() const { return m_ID; }
    const std::string& getName() const { return nameStr; }
    int getCurrentXp() const { return currentXp; }
    int getTotalxp() const { return totalXp; }
    bool isInitialized() const { return initialized_; }

protected:
    void OnStart() override;

private:
    bool initialized_ = false;
    meta::Subscription characterUpdated_;
};

// The character offer dialog: the price of one card and of all the cards
// left, with a button for each. Both buttons wait for the server's answer.
class InappCharacterInfoDialog : public engine::Component {
public:
    engine::Ref<engine::Label> oneXpPriceText;
    engine::Ref<engine::Label> multipleXpPriceText;
    engine::Ref<engine::Label> numberOfXpRemaining;
    engine::Ref<engine::Label> characterNameText;
    engine::Ref<engine::Label> xpText;
    engine::Ref<engine::Label> xpRemaingToShowBottom;
    engine::Ref<engine::Image> CharacterImage;
    engine::Ref<engine::Slider> xpSlider;
    engine::Ref<engine::Image> xpSliderFill;
    std::shared_ptr<engine::Sprite> fullXpSliderSprite;
    std::shared_ptr<engine::Sprite> notFullXpSliderSprite;
    engine::Ref<engine::Button> SingleXpBtn;
    engine::Ref<engine::Button> AllXpBtn;

    int currentXp = 0;
    int targetXp = 0;
    int xpRemainingToUpgrade = 0;
    int totalXpForUpgradtion = 0;
    std::int64_t oneXpPrice = 0;
    std::int64_t multipleXpPrice = 0;
    bool isStartCalled = false;
    XpPriceList xpPriceList;
    std::string charName;
    std::string charId;
    int charIdInt = 0;
    std::shared_ptr<engine::Sprite> imageSprite;

    void setInfo(const std::string& name, const std::string& id, int current, int total,
                 XpPriceList prices, std::shared_ptr<engine::Sprite> sprite);
    void setInfoToUI();
    void onPurchaseOneXpClicked(bool isAllCards);
    void OnCrossButtonClicked();
    void OnPurchaseCharacterSuccess(const ConsumeCharacterProductStruct& result);
    void OnPurchaseCharacterError(const PurchaseCharacterErrorStruct& error);
    void enableAllBtn();
    void disableAllBtn();
    static std::int64_t getPriceForAllxp(const XpPriceList& prices);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void setXpText();
    void setXpLeftToUpgradeText();
    void setPriceTexts();
    void consumbeSingleXp();
    void allXPConsumed();
    void updateMainList(bool isAll);
    void Hide();

    meta::Subscription success_;
    meta::Subscription error_;
    meta::Subscription characterUpdated_;
};

}  // namespace mavrel
