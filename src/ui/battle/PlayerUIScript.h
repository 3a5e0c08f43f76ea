#pragma once

#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Ref.h"
#include "records/playerInfo.h"

#include <cstdint>

namespace mavrel::engine {
class Image;
class Label;
class RawImage;
class Toggle;
struct Color;
}  // namespace mavrel::engine

namespace mavrel {

// One card slot of the battle screen's row (and the next-card preview): the
// card face drawn from the card sheet, a count text and the selection
// marker. A press on the slot picks or drops its card; slots are never
// dragged.
class PlayerUIScript : public engine::Component, public engine::PointerHandler {
public:
    static constexpr std::int32_t kEmptyCard = -11;

    engine::Ref<engine::RawImage> playerToSpawnImage;
    engine::Ref<engine::Label> timeTakenText;
    std::int32_t powerTakenToSpawn = 0;
    engine::Ref<engine::Image> dummySprite;
    engine::Ref<engine::Image> dullImage;
    engine::Ref<engine::GameObject> SelectedObj;
    playerInfo infoPresent;
    bool isReadyToSpawn = false;
    bool isPlayerSelected = false;
    engine::Ref<engine::Toggle> m_Toggle;
    std::int32_t m_CardIndex = kEmptyCard;
    bool isStartCalled = false;

    void setPlayerInfo(std::int32_t cardIndex);
    void setCardAvailableCount(std::int32_t count);
    void setCharacterSelected(bool selected);
    // The tap rules of the row (tutorial, start, three cards at most).
    void OnTapped();

    void OnImageDraged(bool dragged);
    void setImageColor(const engine::Color& color);
    void changeAlpha(float alpha);
    void updatePlayerToSpawnImage(std::int32_t) {}
    void onValueChange(bool) {}

    void OnPointerDown(const engine::PointerEvent&) override { OnTapped(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // The marker and the toggle's frame show exactly the selection.
    void ShowMark();

    std::uint64_t markToken_ = 0;
};

}  // namespace mavrel
