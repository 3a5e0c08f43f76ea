#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "records/ZolviGameLevelStruct.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace mavrel::engine {
class Label;
}

namespace mavrel {

// The older three-card table's information box: the table's boot amount and
// limits (and, at a tournament table, the prize and buy-in). It slides in
// from the left each time it is shown and out to the right when closed.
// No screen of the game opens it; whoever does sets the table's values.
class TableInfoDialog : public engine::Component {
public:
    using LevelLookup = std::function<std::optional<ZolviGameLevelStruct>(std::int32_t boot)>;

    static constexpr float kSlideDistance = 1000;
    static constexpr double kSlideSeconds = 0.3;

    engine::Ref<engine::Label> bootAmount;
    engine::Ref<engine::Label> maxChaal;
    engine::Ref<engine::Label> numOfBlinds;
    engine::Ref<engine::Label> potLimit;
    engine::Ref<engine::GameObject> WinAmt;
    engine::Ref<engine::GameObject> BuyInVal;
    engine::Ref<engine::GameObject> infoDialog;
    engine::Ref<engine::GameObject> closeButton;

    // The table shown.
    std::int32_t bootValue = 0;
    bool noLimitTable = false;
    std::int32_t tableLevel = 0;
    bool isTournament = false;
    // The level record of a boot amount; the match hub's list by default.
    LevelLookup levelLookup;

    void showTableInfoView();
    void close();
    bool IsSliding() const;

protected:
    void OnStart() override { showTableInfoView(); }
    void OnEnable() override;

private:
    engine::Routine SlideIn();
    engine::Routine SlideOut();
    std::optional<ZolviGameLevelStruct> Level() const;
};

// The box's widgets under `parent` ("TableInfoDialog"), shown at once.
TableInfoDialog& BuildTableInfoDialog(engine::GameObject& parent);

}  // namespace mavrel
