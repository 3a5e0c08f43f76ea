#include "match/battle/Character.h"

#include <algorithm>
#include <charconv>

#include "match/battle/GameConst.h"

namespace mavrel {

namespace {

void AppendNumber(std::string& out, std::int64_t v) {
    char buf[24];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    out.append(buf, ptr);
}

}  // namespace

void Character::Initialize(bool isMe, std::int64_t x, std::int64_t z, int directionZ,
                           std::int32_t building, const playerInfo& info,
                           std::int64_t startReadyTime, const std::string& id,
                           bool isSpawnFromSpecialChar, bool isAddedFromServer) {
    shouldSimulate = true;
    IsAddedFromServer = isAddedFromServer;
    elementId = info.elementId;
    isSpawnFromSpecialCharacter = isSpawnFromSpecialChar;
    character_id = id;
    std::int64_t parsed = 0;
    auto [ptr, ec] = std::from_chars(id.data(), id.data() + id.size(), parsed);
    numericId = (ec == std::errc() && ptr == id.data() + id.size()) ? parsed : 0;
    x_ = x;
    initialZ_ = z;
    z_ = z;
    endPosDelta = z;
    placedZ = z;
    isObjectActivated = true;
    scoreToAdd = info.scoreAdded;
    directionZ_ = directionZ;
    speedPerFrame = initialSpeedPerFrame = info.speed;
    damagePerSecond = initialDamagePerSecond = info.attackCapacity;
    health = info.health;
    placedHealth = info.health;
    StartReadyStateTime = startReadyTime;
    buildingId = building;
    lane = BattleGeometry::getLaneIdFromBuidlingId(building);
    initialHealth = info.health;
    charLevel = info.charLevel;
    IsMe = isMe;
    parked = false;
}

void Character::MovePlayer(std::int64_t tick, UnitEvents& events) {
    endPosDelta = z_;
    if (shouldSimulate) {
        z_ += static_cast<std::int64_t>(speedPerFrame) * directionZ_;
    }
    if (getDistanceCovered() >= GameConst::TOTAL_LANE_DIST) {
        events.OnUnitReachedEnd(*this);
        health = 0;
        deathTime = tick;
        isObjectActivated = false;
        events.OnUnitDied(*this);
    }
}

void Character::Fight(const Character& oppo, std::int64_t tick, UnitEvents& events) {
    if (oppo.shouldSimulate) {
        underAttack(oppo.damagePerSecond, tick, events);
    }
    endPosDelta = z_;
}

void Character::underAttack(std::int64_t d, std::int64_t tick, UnitEvents& events) {
    health = static_cast<std::int32_t>(std::max<std::int64_t>(health - d, INT32_MIN));
    checkHealthForDeath(tick, events);
}

void Character::setHealth(std::int64_t h, std::int64_t tick, UnitEvents& events) {
    health = static_cast<std::int32_t>(std::clamp<std::int64_t>(h, INT32_MIN, INT32_MAX));
    checkHealthForDeath(tick, events);
}

void Character::healCharacter(std::int64_t h, std::int64_t tick, UnitEvents& events) {
    health = static_cast<std::int32_t>(std::min<std::int64_t>(initialHealth, health + h));
    checkHealthForDeath(tick, events);
}

void Character::checkHealthForDeath(std::int64_t tick, UnitEvents& events) {
    if (health > 0) {
        return;
    }
    deathTime = tick;
    isObjectActivated = false;
    health = 0;
    events.OnUnitDied(*this);
}

void Character::saveData(std::int64_t tick) {
    const SavedData state{z_, health};
    if (saved_.empty() || tick < savedBase_ || tick > savedBase_ + std::int64_t(saved_.size())) {
        saved_.clear();
        savedBase_ = tick;
    } else {
        saved_.resize(static_cast<std::size_t>(tick - savedBase_));
    }
    saved_.push_back(state);
}

std::optional<SavedData> Character::savedAt(std::int64_t tick) const {
    if (tick < savedBase_ || tick >= savedBase_ + std::int64_t(saved_.size())) {
        return std::nullopt;
    }
    return saved_[static_cast<std::size_t>(tick - savedBase_)];
}

void Character::dropSavedAfter(std::int64_t tick) {
    if (tick < savedBase_) {
        saved_.clear();
    } else if (tick - savedBase_ + 1 < std::int64_t(saved_.size())) {
        saved_.resize(static_cast<std::size_t>(tick - savedBase_ + 1));
    }
}

void Character::dropSavedBefore(std::int64_t oldest) {
    while (!saved_.empty() && savedBase_ < oldest) {
        saved_.pop_front();
        ++savedBase_;
    }
}

void Character::writeDataToFileForServer(std::int64_t tick, std::int32_t ownerScore,
                                         std::string& out) const {
    AppendNumber(out, tick);
    out += ',';
    out += character_id;
    out += ",l";
    AppendNumber(out, lane);
    out += ',';
    AppendNumber(out, getDistanceCovered());
    out += ',';
    AppendNumber(out, health);
    out += ',';
    AppendNumber(out, ownerScore);
}

}  // namespace mavrel
