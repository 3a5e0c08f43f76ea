#pragma once

#include "core/HandType.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/lobby/CardLook.h"

#include <memory>
#include <string>

namespace mavrel::engine {
class GameObject;
class Image;
class Label;
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

class CardDeckDetail;

// One character card of the catalogue as a tile: picture, rarity border,
// cost, level, XP bar and lock look, an info bubble with the Info/Upgrade and
// default buttons, and a notification bubble. The deck screen's default
// tiles, its collection and the card-class popup all use it. Main thread.
class CardElementScript : public engine::Component {
public:
    engine::Ref<engine::Image> cardImg;
    engine::Ref<engine::Image> defaultButton;
    engine::Ref<engine::GameObject> lockedImg;
    engine::Ref<engine::GameObject> notFoundImg;
    engine::Ref<engine::Label> amritText;
    // The character's name, under its picture's top edge.
    engine::Ref<engine::Label> nameText;
    // The amrit drop beside the cost.
    engine::Ref<engine::GameObject> amritIcon;
    // An empty place's hand name, across its frame.
    engine::Ref<engine::Label> placeText;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> barRatioText;
    XpBar xpSlider;
    engine::Ref<engine::GameObject> bottomInfo;
    engine::Ref<engine::Image> borderImg;
    engine::Ref<engine::GameObject> infoDetail;
    engine::Ref<engine::GameObject> glowAnimationImage;
    engine::Ref<engine::GameObject> notificationPopup;
    // Whose bubbles close with this tile's: the collection or the section.
    engine::Ref<engine::GameObject> parentObj;
    // Set only for tiles inside the card-class popup.
    engine::Ref<CardDeckDetail> cardDeckDetail;
    std::shared_ptr<engine::Sprite> InfoBtnSprt;
    std::shared_ptr<engine::Sprite> UpgradeBtnSprt;

    int characterId = 0;
    std::string type;
    std::string level;
    std::string lockedState;
    HandType combName = HandType::Nothing;
    std::shared_ptr<engine::Sprite> characterSprite;
    bool isDefaultCard = false;
    int amrit = 0;
    int Xp_current = 0;
    int XpTarget = 0;
    int unlockArena = 0;

    static constexpr std::string_view kNotEnoughAmrit = "Not Enough Amrit to set as default.";
    static constexpr std::string_view kCardLocked = "This card is locked";

    void setData(int id);
    // A deck place with no default card: an empty frame that names its hand
    // ("Trail") in place of a card, its cost, level and XP bar.
    void ShowEmptyPlace(std::string_view handTitle);
    void setUi();
    void setXpText(int current, int target);
    void setStateUI();
    void resetInfoButton();
    void deactivateBottomInfo();
    void deactivateInfo();
    void onClickCard();
    void onCharacterClick();
    void onInfoButtonClick();
    void onDefaultButtonClick() { MakeDefault(); }
    bool isEnoughAmrit() const;
    void onClickDeckElement() {}
    int getCardId() const { return characterId; }

    // The notification bubble's text while shown, else "".
    std::string NotificationText() const;
    bool IsInfoShown() const;

private:
    // Shows or hides what only a card has (cost, level badge).
    void ShowCardParts(bool shown);
    bool InCardClassPopup() const;
    // The default change; true when it went through.
    bool MakeDefault();
    void ShowNotification(std::string_view text);
    void KeepOnTop();
};

}  // namespace mavrel
