#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "device/Clock.h"
#include "match/battle/LaneBattle.h"

namespace mavrel::battletest {

// Keeps every chunk the battle uploads.
class RecordingUploader : public StateLogUploader {
public:
    void Upload(const CharacterDestroyedInfo& chunk) override { chunks.push_back(chunk); }
    std::vector<CharacterDestroyedInfo> chunks;
};

// A timer that fires only when the test says so.
class ManualTimer : public BattleTimer {
public:
    void Start(std::int64_t delayMs, std::function<void()> onFire) override {
        delay = delayMs;
        pending = std::move(onFire);
        ++starts;
    }
    void Stop() override { pending = nullptr; }
    void Fire() {
        if (auto f = std::move(pending)) {
            f();
        }
    }
    std::int64_t delay = 0;
    int starts = 0;
    std::function<void()> pending;
};

class RecordingObserver : public BattleObserver {
public:
    void OnNetworkLoading(const std::string& message, bool show) override {
        overlay.push_back(show ? message : "(hidden)");
    }
    void OnDelayFlash() override { ++flashes; }
    void OnRejoinRequired() override { ++rejoins; }
    void OnLagTimeout() override { ++lagTimeouts; }
    std::vector<std::string> overlay;
    int flashes = 0;
    int rejoins = 0;
    int lagTimeouts = 0;
};

inline playerInfo Unit(std::int32_t id, const char* name, std::int32_t health, std::int32_t attack,
                       std::int32_t speed, std::int32_t score, std::int32_t minion = 0,
                       std::int32_t minionCount = 0) {
    playerInfo p;
    p.elementId = id;
    p.characterName = name;
    p.health = health;
    p.attackCapacity = attack;
    p.speed = speed;
    p.scoreAdded = score;
    p.minnionId = minion;
    p.minnionCount = minionCount;
    return p;
}

inline playerInfo Spell(SpellType type, const char* name, std::int32_t factor,
                        std::int32_t duration, std::int32_t range = 0) {
    playerInfo p;
    p.elementId = static_cast<std::int32_t>(type);
    p.elementType = ElementType::spell;
    p.characterName = name;
    p.spellType = type;
    p.spellFactor = factor;
    p.duration = duration;
    p.Range = range;
    return p;
}

inline PlayerSpawnInfo Echo(const char* player, const char* cardId, std::int32_t elementId,
                            std::int32_t building, std::int32_t tick) {
    PlayerSpawnInfo r;
    r.playerId = player;
    r.cardId = cardId;
    r.elementId = elementId;
    r.buildingId = building;
    r.dtCount = tick;
    r.serverSimulatedDTCount = tick;
    return r;
}

// A unit placed by the table at a distance with a health.
inline PlayerSpawnInfo Placed(const char* player, const char* cardId, std::int32_t elementId,
                              std::int32_t building, std::int32_t distance, std::int32_t health,
                              std::int32_t startTick = 0) {
    PlayerSpawnInfo r = Echo(player, cardId, elementId, building, startTick);
    r.spawnTime = startTick;
    r.distanceCovered = distance;
    r.health = health;
    return r;
}

// A table of two sides, "me" in seat 0 walking forward from buildings 1..3
// and "opp" in seat 1.
inline BattleSetup Table(std::vector<playerInfo> mine, std::vector<playerInfo> theirs) {
    BattleSetup s;
    s.deltaTime = 200;
    s.me.playerId = "me";
    s.me.m_index = 0;
    s.me.allAvailableCharacterList = std::move(mine);
    s.opponent.playerId = "opp";
    s.opponent.m_index = 1;
    s.opponent.allAvailableCharacterList = std::move(theirs);
    return s;
}

// A started battle that a test drives with RunToTick.
inline std::unique_ptr<LaneBattle> StartBattle(const BattleSetup& setup,
                                               StateLogUploader* uploader = nullptr) {
    auto battle =
        std::make_unique<LaneBattle>(LaneBattle::Services{nullptr, nullptr, nullptr, uploader, {}});
    battle->ApplyTable(setup);
    battle->StartTimeNow();
    return battle;
}

// Where a unit should stand and how healthy it should be.
struct Expect {
    const char* cardId;
    int distance;
    int health;
};

// Checks the unit against `e`; the unit, or null when it is missing.
inline const Character* ExpectUnit(const LaneBattle& battle, const Expect& e) {
    const Character* unit = battle.FindUnit(e.cardId);
    EXPECT_NE(unit, nullptr) << e.cardId;
    if (unit != nullptr) {
        EXPECT_EQ(unit->getDistanceCovered(), e.distance) << e.cardId;
        EXPECT_EQ(unit->health, e.health) << e.cardId;
    }
    return unit;
}

// A parameterised case's name from its sentence.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        std::string name;
        for (char ch : std::string(info.param.name)) {
            name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    }
};

// A battle on a manual clock with recording services.
struct Harness {
    explicit Harness(const BattleSetup& setup)
        : battle(LaneBattle::Services{&clock, &observer, &timer, &uploader, {}}) {
        battle.ApplyTable(setup);
        battle.StartTimeNow();
    }
    const Character& unit(const std::string& id) const { return *battle.FindUnit(id); }

    ManualClock clock;
    RecordingObserver observer;
    ManualTimer timer;
    RecordingUploader uploader;
    LaneBattle battle;
};

// The ticks of a state-log text, in the order its lines name them.
inline std::vector<std::int64_t> TicksOf(const std::string& text) {
    std::vector<std::int64_t> ticks;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::int64_t tick = std::stoll(line.substr(0, line.find(',')));
        if (ticks.empty() || ticks.back() != tick) {
            ticks.push_back(tick);
        }
    }
    return ticks;
}

}  // namespace mavrel::battletest
