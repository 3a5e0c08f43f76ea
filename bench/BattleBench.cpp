#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "match/battle/LaneBattle.h"

namespace {

using namespace mavrel;

playerInfo Walker(std::int32_t id, std::int32_t speed) {
    playerInfo p;
    p.elementId = id;
    p.characterName = "walker";
    p.health = 1'000'000'000;
    p.attackCapacity = 1;
    p.speed = speed;
    p.scoreAdded = 1;
    return p;
}

playerInfo Haste() {
    playerInfo p;
    p.elementId = 13;
    p.elementType = ElementType::spell;
    p.characterName = "haste";
    p.spellType = SpellType::SPEED_UP;
    p.spellFactor = 20;
    p.duration = 1'000'000;
    return p;
}

PlayerSpawnInfo Record(const char* player, std::string cardId, std::int32_t elementId,
                       std::int32_t building, std::int32_t tick) {
    PlayerSpawnInfo r;
    r.playerId = player;
    r.cardId = std::move(cardId);
    r.elementId = elementId;
    r.buildingId = building;
    r.dtCount = tick;
    return r;
}

// A battle of `units` long-lived units, half on each side, spread over the
// three lanes and already facing each other, so every tick pairs fighters,
// walks the queues behind them, applies a spell and writes every line.
std::unique_ptr<LaneBattle> MakeBattle(int units, std::int32_t speed = 1) {
    BattleSetup table;
    table.deltaTime = 200;
    table.allowedScoreDiffForGameOver = 1'000'000;
    table.me.playerId = "me";
    table.me.allAvailableCharacterList = {Walker(1, speed), Haste()};
    table.opponent.playerId = "opp";
    table.opponent.m_index = 1;
    table.opponent.allAvailableCharacterList = {Walker(1, speed)};
    auto battle = std::make_unique<LaneBattle>(LaneBattle::Services{});
    battle->ApplyTable(table);
    battle->StartTimeNow();
    std::vector<PlayerSpawnInfo> placed;
    for (int i = 0; i < units; ++i) {
        const bool mine = i % 2 == 0;
        PlayerSpawnInfo r =
            Record(mine ? "me" : "opp", std::to_string((mine ? 0 : 1000) + 1 + i / 2), 1,
                   (mine ? 1 : 4) + (i / 2) % 3, 0);
        r.distanceCovered = 4000 + (i / 6) * 7;
        r.health = 1'000'000'000;
        placed.push_back(r);
    }
    battle->setPlayerAccordingToTable(placed, {});
    battle->setCharacterFromServer(Record("me", "900", 13, 1, 1));
    return battle;
}

// One tick. The battle is rebuilt now and then, untimed, so the kept log
// stays small.
void BM_OneTick(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    auto battle = MakeBattle(units);
    for (auto _ : state) {
        if (battle->lastSimulationDT() >= 2000) {
            state.PauseTiming();
            battle = MakeBattle(units);
            state.ResumeTiming();
        }
        battle->RunToTick(battle->lastSimulationDT() + 1);
    }
    state.counters["units"] = units;
}
BENCHMARK(BM_OneTick)->Arg(0)->Arg(40)->Arg(120)->Arg(400)->Unit(benchmark::kMicrosecond);

// A deploy echo 50 ticks late with 120 units: roll back and re-simulate 51
// ticks (target under 1 ms).
void BM_Rollback50(benchmark::State& state) {
    auto battle = MakeBattle(120);
    battle->RunToTick(200);
    const PlayerSpawnInfo echo = Record("me", "500", 1, 2, 150);
    for (auto _ : state) {
        battle->setCharacterFromServer(echo);
        battle->RunToTick(200);
    }
}
BENCHMARK(BM_Rollback50)->Unit(benchmark::kMicrosecond);

// 6,000 ticks due at once (a 20-minute stall) with 40 units (target under
// one 33 ms frame).
void BM_CatchUp6000(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = MakeBattle(40);
        state.ResumeTiming();
        battle->RunToTick(6000);
        benchmark::DoNotOptimize(battle->dtLoggerMap().size());
        state.PauseTiming();
        battle.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CatchUp6000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
