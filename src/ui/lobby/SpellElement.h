#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "records/ZolviGameCharacterDetailsStruct.h"
#include "ui/lobby/CardLook.h"

#include <string>

namespace mavrel::engine {
class GameObject;
class Image;
class Label;
}  // namespace mavrel::engine

namespace mavrel {

// One spell of the catalogue as a tile of the spell deck: level, name, XP
// bar and lock look; a tap opens the spell's detail. Main thread.
class SpellElement : public engine::Component {
public:
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> spellNameText;
    engine::Ref<engine::Label> barRatioText;
    engine::Ref<engine::Image> cardimage;
    XpBar xpSlider;
    engine::Ref<engine::GameObject> bottomInfo;
    engine::Ref<engine::GameObject> lockedImg;
    engine::Ref<engine::GameObject> notFoundImg;
    engine::Ref<engine::Image> borderImg;

    int characterId = 0;
    int level = 0;
    int currentXp = 0;
    int unlockArena = 0;
    std::string upgradeGems;
    std::string lockedState;
    std::string type;
    // Set once the spell has reached its target; kept for the tile's life.
    bool isUpgradable = false;
    float pos_Y = 0;
    // How often the upgrade effect played on this tile.
    int upgradeEffects = 0;

    void SetElementData(const ZolviGameCharacterDetailsStruct& entry);
    void UpdateUI(const ZolviGameCharacterDetailsStruct& entry);
    void setXpText(int ignored, int target);
    void setStateUI(const std::string& ignored = {});
    void setLockState(CharacterLockState state);
    // Plays the dialog manager's particle burst where the tile stands.
    void characterUpgrated();
    void onCharacterClick();
    float getPosY();
    int getCharId() const { return characterId; }
    void deactivateBottomInfo();
    // Shows the border picture "DeckBorder/" + name of the application's
    // resources, whole, pivot at the centre; nothing when there is none.
    void SetImage(engine::Image& image, const std::string& name);
};

}  // namespace mavrel
