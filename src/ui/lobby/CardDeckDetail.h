#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/lobby/CardLook.h"

#include <array>
#include <memory>
#include <string>

namespace mavrel::engine {
class GameObject;
class Image;
class Label;
struct Sprite;
}  // namespace mavrel::engine

namespace mavrel {

class CardCollectionElement;
class CardElementScript;
class CharacterdetailUi;

// The card-class popup of one hand type, inside the popup host: the hand's
// default card, its description, its other cards and a change mode in which
// one tap makes a card the new default. Main thread.
class CardDeckDetail : public engine::Component {
public:
    int Id = 0;
    bool fromArena = false;
    engine::Ref<CardElementScript> defaultCard;
    engine::Ref<CardCollectionElement> cardCollection;
    engine::Ref<CharacterdetailUi> cardDetailScript;
    // The six description panels in deck place order, and their holder.
    std::array<engine::Ref<engine::GameObject>, 6> detailPanels;
    engine::Ref<engine::GameObject> cardDetailParent;
    engine::Ref<engine::Label> headerText;
    engine::Ref<engine::Label> cardInfoText;
    engine::Ref<engine::Label> cardCollectionHeader;
    engine::Ref<engine::Label> amritText;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> changeButton;
    engine::Ref<engine::GameObject> infoButton;
    std::shared_ptr<engine::Sprite> orangeBtnSprt;
    std::shared_ptr<engine::Sprite> blueBtnSprt;
    std::shared_ptr<engine::Sprite> InfoBtnSprt;
    std::shared_ptr<engine::Sprite> UpgradeBtnSprt;
    bool isChangeDefault = false;
    bool isStartCalled = false;

    void setCardId(int id, bool fromArena);
    void Initialize();
    void setpanelData(int id);
    void setDefaultCardData(int id);
    void instantiateCardCollection();
    void setAmritText();
    void resetInfoButton(int id);
    void onInfoButtonClick();
    void onIButtonClick();
    void onChangeButtonClick(const std::string& label);
    void resetChangeButton(bool on);
    bool IsChangeCharacterToDefalutInProgress() const { return isChangeDefault; }
    void changeDefaultCard(int id);
    void onCloseButtonClick();
    void deactivateInfo();
    // Redraws for the card it was opened for, whichever card changed.
    void updatelayOut(int) { setpanelData(Id); }
    void updateDeckElement(int) { setpanelData(Id); }

    // The labels of the two buttons as shown.
    std::string ChangeButtonText() const;
    std::string InfoButtonText() const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void setPanelSize();

    CatalogueListener listener_;
};

}  // namespace mavrel
