#pragma once

#include "engine/Component.h"
#include "records/EChestType.h"

namespace mavrel {

// The tournament panel of the lobby.
class TournamentController : public engine::Component {
public:
    static TournamentController* Instance() { return instance_; }
    // The chest of the prize the progress screen shows; wooden without a
    // panel.
    static EChestType PrizeChestType() {
        return instance_ != nullptr ? instance_->m_chesType : EChestType::eChestTypeWooden;
    }

    EChestType m_chesType = EChestType::eChestTypeWooden;

protected:
    void OnStart() override { instance_ = this; }
    void OnDestroy() override {
        if (instance_ == this)
            instance_ = nullptr;
    }

private:
    static inline TournamentController* instance_ = nullptr;
};

}  // namespace mavrel
