#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "protocol/meta/ArenaRecords.h"
#include "ui/meta/MetaWidgets.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mavrel::engine {
class GridLayout;
class Image;
class Label;
class Texture;
}  // namespace mavrel::engine

namespace mavrel {

class ArenaElement;

// One arena of the arena panel: name, number, picture, the coins that reach
// it and the cards it unlocks; greyed when above the player's arena and
// highlighted when it is the player's.
class ArenaElement : public engine::Component {
public:
    // Makes one card tile under the grid for the card id, grey when locked
    // (the card tile template).
    using CardTile =
        std::function<engine::GameObject&(engine::GameObject& grid, int cardId, bool locked)>;

    int arenaId = 0;
    int currentArena = 1;
    std::string imgUrl;
    int charRowCount = 0;
    engine::Ref<engine::Label> HeadingText;
    engine::Ref<engine::Label> arenaName;
    engine::Ref<engine::Label> upgradeMoney;
    engine::Ref<engine::Image> arenaImg;
    engine::Ref<engine::GameObject> glowImg;
    engine::Ref<engine::GameObject> trophy;
    engine::Ref<engine::GameObject> lockedImg;
    engine::Ref<engine::GameObject> cardUnlockText;
    engine::Ref<engine::GridLayout> charGrid;
    engine::Ref<engine::GameObject> charGridBase;
    CardTile charTemplate;

    void updateArena(const GetArenaDetailStruct& arena);
    void updateUi(const GetArenaDetailStruct& arena);
    int getRowCount() const;
    void setArenaImage();
    void ApplyArenaSprite(std::shared_ptr<engine::Texture> texture);
    void resetArenaimage(int) { setArenaImage(); }
    std::vector<engine::GameObject*> Cards() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    meta::Subscription pictures_;
    float rowHeight_ = -1;
};

// The arena panel: every arena of the game, the player's in the centre.
class ArenaPanelScript : public engine::Component {
public:
    static constexpr float kGap = 65;

    engine::Ref<engine::GameObject> scrollPanel;
    std::function<ArenaElement&(engine::GameObject& content)> arenaElement;
    std::vector<GetArenaDetailStruct> arenaData;
    std::vector<engine::Ref<ArenaElement>> ArenaElementList;
    bool isStartCalled = false;

    void setCurrentArenainCenter();
    void setScrollTween(float y);
    void OnCrossButtonClicked() { Object().SetActive(false); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    engine::Routine setArenaPanel();

    meta::Subscription arenas_;
};

}  // namespace mavrel
