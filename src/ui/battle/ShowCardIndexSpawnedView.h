#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mavrel::engine {
class Text3D;
}  // namespace mavrel::engine

namespace mavrel {

class SpriteSheetScript;

// The badge over an opponent's unit as drawn: the three cards and the name
// of the hand that made it (the unit's view keeps the same values as its
// ShowCardIndexSpawned record).
class ShowCardIndexSpawnedView : public engine::Component {
public:
    std::vector<engine::Ref<SpriteSheetScript>> cardArray;
    engine::Ref<engine::Text3D> combinationNameText;
    std::optional<std::vector<std::int32_t>> cardIndexList;
    std::string combinationName;
    bool isActivated = false;
    bool isStartCalled = false;

    void setInfo(const std::vector<std::int32_t>& cards, const std::string& combName);
    void deactivateInfo();
    void keepEnable(bool on) { isActivated = on; }
    void setValueToUI();

protected:
    void OnStart() override;
};

}  // namespace mavrel
