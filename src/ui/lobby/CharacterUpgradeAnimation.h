#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector.h"
#include "ui/lobby/CardLook.h"

#include <memory>
#include <string>

namespace mavrel::engine {
class GameObject;
class Image;
class Label;
class Slider;
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

// The upgrade animation over the character detail: the card drops and
// grows, its borders flash, the old level and XP give way to the server's
// new ones, and the card moves back. Its steps start from the panel's
// activation, the server's answer and the ends of its own tweens (bound where
// the panel is built). Main thread.
class CharacterUpgradeAnimation : public engine::Component {
public:
    engine::Ref<engine::GameObject> character;
    engine::Ref<engine::GameObject> bottom, amrit, outerBorder, innerBorder, charBg;
    engine::Ref<engine::Image> charImg;
    engine::Ref<engine::Label> levelText;
    engine::Ref<engine::Label> XpText;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> startPoint, EndPoint;

    int preLevel = 0;
    int upgrLevel = 0;
    float preFillValue = 0;
    float upgrFillValue = 0;
    std::string preXp;
    std::string upgrXp;
    std::shared_ptr<engine::Sprite> charSprt;

    void setPreData(int id, float fill, const std::string& xpText);
    void setUpgrData(int id);
    void resetChilds(bool on);
    void animateCharacter(int group, engine::Vector3 from, engine::Vector3 to, bool reverse);
    void scaleCharacter(float delay, engine::Vector3 from, engine::Vector3 to, bool reverse);
    void changeCharView();
    void deactivatePanel();
    void deactivateGo(engine::GameObject& object);
    void OnTweenPositionFinished();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    engine::Routine animateCharborder();
    engine::Routine setUpdatedDataToUi();
    engine::Routine animateOuterBorder();
    void Flash(engine::GameObject& part);

    CatalogueListener listener_;
    bool hidePending_ = false;
};

}  // namespace mavrel
