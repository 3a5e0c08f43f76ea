#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mavrel {

// The result of a card upgrade, as the server reports it.
struct UpgradeCardInfoStruct {
    enum class ELockState : std::int32_t {
        eLockStateNone = 0,
        eLockStateLocked = 1,
        eLockStateUnLocked = 2,
        eLockStateComingSoon = 3,
    };

    std::int32_t m_charID = 0;
    // The player's gems after paying; none when the reply gave none.
    std::optional<std::int64_t> m_gems;
    std::string m_name = "default";
    std::string m_type = "default";
    std::int32_t m_level = 0;
    std::int32_t m_currentXP = 0;
    std::int32_t m_targetXP = 0;
    std::int32_t m_health = 0;
    std::int32_t m_attack = 0;
    std::int32_t m_speed = 0;
    std::int32_t m_incHealth = 0;
    std::int32_t m_incattack = 0;
    std::int32_t m_incSpeed = 0;
    std::int32_t spell_factor = 0;
    std::int32_t spell_incFactor = 0;
    std::int32_t spell_duration = 0;
    std::int32_t spell_Range = 0;
    std::string m_upgradevalue;
    std::string factorName;
    std::string m_infoText = "Awesomeness";
    std::vector<std::int32_t> m_cardIndex;  // not filled by any task
    ELockState m_lockState = ELockState::eLockStateNone;
};

}  // namespace mavrel
