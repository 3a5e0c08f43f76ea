#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/lobby/CardLook.h"

#include <vector>

namespace mavrel::engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

class CardDeckDetail;
class CharacterUpgradeAnimation;

// One face of the combination a character is bound to: which card of the
// sheet it shows (1 to 52).
class CardFaceImage : public engine::Component {
public:
    int cardNumber = 1;
    void setCardTexture(int number) { cardNumber = number; }
};

// The popup describing one card: picture, name, rarity, description, stats
// with their per-level increments, the faces of a character's combination,
// the XP bar and the upgrade control with its gem price. The stats are the
// catalogue's as the server sent them. Listens to catalogue updates only
// while shown. Main thread.
class CharacterdetailUi : public engine::Component {
public:
    engine::Ref<engine::GameObject> characterTrans;
    engine::Ref<engine::GameObject> characterGo;
    engine::Ref<engine::Image> characterImg;
    engine::Ref<engine::GameObject> lockedImg;
    engine::Ref<engine::GameObject> characterInfo;
    engine::Ref<engine::GameObject> spellInfo;
    engine::Ref<engine::GameObject> cards;
    std::vector<engine::Ref<CardFaceImage>> cardImgs;
    XpBar xpSlider;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::GameObject> upgradeButtonGray;
    engine::Ref<engine::Image> gemsImage;
    engine::Ref<engine::Label> characterNameText, cardInfoText, typeText, healthText, speedText,
        attackText, factorText, factorName, durationText, healthPlusText, speedPlusText,
        attackPlusText, factorPlusText, updradeCoinText, fillBarText;
    engine::Ref<CardDeckDetail> cardDeckDetail;
    engine::Ref<CharacterUpgradeAnimation> characterAnimationPanel;

    int Id = 0;
    bool fromArena = false;
    int helth = 0, speed = 0, attack = 0, helthPlus = 0, speedPlus = 0, attackPlus = 0;

    void setCharacterDetailUi(int id, bool fromArena_) {
        Id = id;
        fromArena = fromArena_;
    }
    void DrawPanel();
    void drawFillBar(int current, int target);
    void resetUpdateButton(int current, int target);
    void updatelayOut(int id);
    void OnUpgradeButtonclick();
    void OnCrossButtonClicked();
    void showToast();
    void fadePanel();
    void activateCharImg(bool show);
    void animateTextValue();
    void tweenText(engine::Label* label, double from, double to);
    void OnTextTweenFinish();
    void OnIncreaseTextTweenFinish();

    bool IsUpgradable() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    CatalogueListener listener_;
};

}  // namespace mavrel
