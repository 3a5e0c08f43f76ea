#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "records/EChestType.h"
#include "records/ElementType.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mavrel::engine {
class Animator;
class Image;
class Label;
class Slider;
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

// Card id text to count text, in the order the server sent them.
using ChestCards = std::vector<std::pair<std::string, std::string>>;

// The chest-opening reveal: the chest opens, then each item it gave comes
// on screen one tap at a time (coins, gems, then every card with its XP
// bar); after the last one the popup host closes and a due deck tutorial
// starts. It only shows: the controller has already added what the chest
// gave. It may open before its result arrives (free and crown chests), with
// the chest closed and still until the result. Lives in the popup host.
//
// Its animation: "open_chest" plays once, then "open_chest_rays_loop" waits
// for a tap; each item plays "show_item" and returns to the loop.
class OpenChestSuccessInfo : public engine::Component {
public:
    struct chestData {
        std::string cardName;
        std::string cardFinalValue;
        std::string cardIncrementValue;
        int cardId = 0;
        ElementType elementType = ElementType::character;
    };

    static constexpr const char* kOpening = "open_chest";
    static constexpr const char* kRaysLoop = "open_chest_rays_loop";
    static constexpr const char* kShowItem = "show_item";
    static constexpr double kOpeningSeconds = 1.0;
    static constexpr double kItemSeconds = 0.5;

    engine::Ref<engine::Label> cardNameText;
    engine::Ref<engine::Label> cardValueText;
    engine::Ref<engine::Label> valueIncremented;
    engine::Ref<engine::Label> numberOfCardsText;
    engine::Ref<engine::Label> xpText;
    engine::Ref<engine::Slider> xpSlider;
    engine::Ref<engine::Image> xpSliderFill;
    engine::Ref<engine::GameObject> xpBar;
    std::shared_ptr<engine::Sprite> fullXpSliderSprite;
    std::shared_ptr<engine::Sprite> notFullXpSliderSprite;
    engine::Ref<engine::GameObject> coinInfoParentObj;
    engine::Ref<engine::Image> cardImage;
    engine::Ref<engine::Image> coinImage;
    engine::Ref<engine::Image> openChestImage;
    engine::Ref<engine::Image> closedChestImage;
    std::shared_ptr<engine::Sprite> coinSprite;
    std::shared_ptr<engine::Sprite> gemSprite;
    engine::Ref<engine::GameObject> particalGo;
    engine::Ref<engine::Animator> openChestAnimator;

    std::deque<chestData> infoQueue;
    chestData currentChestData;
    bool isStartCalled = false;
    bool isDataReceived = false;
    int charChangeId = -1;
    int charUpgradeId = 0;

    void setData(const std::string& coin, const std::string& gems, const ChestCards& cards,
                 EChestType chestType, int newCharId);
    void setChestImage(EChestType chestType);
    void setChestSprite();
    void showCardInfo(bool isScreenTouched = false);
    void OnScreenTouched();
    void setXpText(int currentXp, int targetXp);
    void PlayAnimationSound();
    void activateParticalEffect();
    engine::Routine resetOpenChestAnimatorSpeed();
    void OnCrossButtonClicked();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Trigger();
    void SetSpeed(float speed);
    float Speed() const;
    const std::string& State() const;
    void Play(const char* state);

    std::shared_ptr<engine::Sprite> closedSprite_;
    std::shared_ptr<engine::Sprite> openSprite_;
    double stateTime_ = 0;
    bool itemPending_ = false;
};

}  // namespace mavrel
