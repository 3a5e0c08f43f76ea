#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>

#include "match/battle/LaneBattle.h"

namespace {

using namespace mavrel;

// Takes the chunks as the match model would, keeping only their size: the
// text is printed for every chunk, as in the client.
class CountingUploader : public StateLogUploader {
public:
    void Upload(const CharacterDestroyedInfo& chunk) override {
        bytes += chunk.fileText.size();
        ++chunks;
    }
    std::size_t bytes = 0;
    std::size_t chunks = 0;
};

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

// The client's battle: it uploads its log, so uploaded ticks are dropped.
struct Battle {
    CountingUploader uploader;
    std::unique_ptr<LaneBattle> battle;
    LaneBattle* operator->() const { return battle.get(); }
};

std::unique_ptr<Battle> Start(const BattleSetup& table, bool uploading) {
    auto b = std::make_unique<Battle>();
    LaneBattle::Services services;
    services.uploader = uploading ? &b->uploader : nullptr;
    b->battle = std::make_unique<LaneBattle>(services);
    b->battle->ApplyTable(table);
    b->battle->StartTimeNow();
    return b;
}

// A battle of `units` long-lived units, half on each side, spread over the
// three lanes and already facing each other, so every tick pairs fighters,
// walks the queues behind them, applies a spell and writes every line.
std::unique_ptr<Battle> MakeBattle(int units, bool uploading = true) {
    BattleSetup table;
    table.deltaTime = 200;
    table.allowedScoreDiffForGameOver = 1'000'000;
    table.me.playerId = "me";
    table.me.allAvailableCharacterList = {Walker(1, 1), Haste()};
    table.opponent.playerId = "opp";
    table.opponent.m_index = 1;
    table.opponent.allAvailableCharacterList = {Walker(1, 1)};
    auto battle = Start(table, uploading);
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
    (*battle)->setPlayerAccordingToTable(placed, {});
    (*battle)->setCharacterFromServer(Record("me", "900", 13, 1, 1));
    return battle;
}

// A battle whose units die: `units` units, half on each side, queued in the
// three lanes and facing each other. Fights end in deaths every few dozen
// ticks; each of the opponent's units releases a minion when it falls, and
// the last survivors of a lane walk to its end and score. Over 6,000 ticks
// most units die, about half the minions come out and some units score.
std::unique_ptr<Battle> MakeDyingBattle(int units, bool uploading = true) {
    auto fighter = [](std::int32_t id, std::int32_t health, std::int32_t attack, std::int32_t speed,
                      std::int32_t minion) {
        playerInfo p = Walker(id, speed);
        p.health = health;
        p.attackCapacity = attack;
        p.minnionId = minion;
        p.minnionCount = minion > 0 ? 1 : 0;
        return p;
    };
    BattleSetup table;
    table.deltaTime = 200;
    table.allowedScoreDiffForGameOver = 1'000'000;
    table.me.playerId = "me";
    table.me.allAvailableCharacterList = {fighter(1, 900, 9, 3, 0), Haste()};
    table.opponent.playerId = "opp";
    table.opponent.m_index = 1;
    table.opponent.allAvailableCharacterList = {fighter(1, 700, 11, 3, 2),
                                                fighter(2, 150, 4, 5, 0)};
    auto battle = Start(table, uploading);
    std::vector<PlayerSpawnInfo> placed;
    for (int i = 0; i < units; ++i) {
        const bool mine = i % 2 == 0;
        const int lane = (i / 2) % 3;
        PlayerSpawnInfo r =
            Record(mine ? "me" : "opp", std::to_string((mine ? 0 : 1000) + 1 + i / 2), 1,
                   (mine ? 1 : 4) + lane, 0);
        // Queues that reach from the middle of the lane back to the
        // buildings; lane 3 starts closer, so its fights begin at once.
        r.distanceCovered = 4300 - (i / 6) * 150 + lane * 60;
        r.health = mine ? 900 : 700;
        placed.push_back(r);
    }
    (*battle)->setPlayerAccordingToTable(placed, {});
    (*battle)->setCharacterFromServer(Record("me", "900", 13, 3, 1));
    return battle;
}

void DyingCounters(benchmark::State& state, const LaneBattle& battle) {
    int dead = 0;
    int minions = 0;
    for (const auto& unit : battle.playerList()) {
        dead += unit->isDead() ? 1 : 0;
        minions += unit->madeBySimulation ? 1 : 0;
    }
    state.counters["dead"] = dead;
    state.counters["minions"] = minions;
    state.counters["score"] = battle.me().FinalScore + battle.opponent().FinalScore;
}

// One tick (goal: under 3 us with 120 units), with the log uploaded (the
// client; the chunks' printing is shared out over their ticks) and without
// (the test server's battle, which keeps its whole log). The battle starts
// again, untimed, every 6,000 ticks.
void BM_OneTick(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    const bool uploading = state.range(1) != 0;
    auto battle = MakeBattle(units, uploading);
    for (auto _ : state) {
        if ((*battle)->lastSimulationDT() >= 6000) {
            state.PauseTiming();
            battle = MakeBattle(units, uploading);
            state.ResumeTiming();
        }
        (*battle)->RunToTick((*battle)->lastSimulationDT() + 1);
    }
    state.counters["units"] = units;
    state.counters["goal_us"] = 3;
}
BENCHMARK(BM_OneTick)->ArgsProduct({{0, 40, 120, 400}, {0, 1}})->Unit(benchmark::kMicrosecond);

// One tick of the battle whose units die, release minions and score, over
// its first 6,000 ticks (the battle starts again, untimed, after them).
void BM_OneTickDying(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    auto battle = MakeDyingBattle(units);
    for (auto _ : state) {
        if ((*battle)->lastSimulationDT() >= 6000) {
            state.PauseTiming();
            battle = MakeDyingBattle(units);
            state.ResumeTiming();
        }
        (*battle)->RunToTick((*battle)->lastSimulationDT() + 1);
    }
    state.counters["units"] = units;
    state.counters["goal_us"] = 3;
}
BENCHMARK(BM_OneTickDying)->Arg(40)->Arg(120)->Unit(benchmark::kMicrosecond);

// A deploy echo 50 ticks late with 120 units: roll back and re-simulate 51
// ticks (target under 1 ms).
void BM_Rollback50(benchmark::State& state) {
    auto battle = MakeBattle(120);
    (*battle)->RunToTick(200);
    const PlayerSpawnInfo echo = Record("me", "500", 1, 2, 150);
    for (auto _ : state) {
        (*battle)->setCharacterFromServer(echo);
        (*battle)->RunToTick(200);
    }
}
BENCHMARK(BM_Rollback50)->Unit(benchmark::kMicrosecond);

// 6,000 ticks due at once (a 20-minute stall), uploads included (goal: under
// one 33 ms frame with 120 units).
template <bool dying>
void CatchUp(benchmark::State& state) {
    const int units = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = dying ? MakeDyingBattle(units) : MakeBattle(units);
        state.ResumeTiming();
        (*battle)->RunToTick(6000);
        benchmark::DoNotOptimize(battle->uploader.bytes);
        state.PauseTiming();
        if (dying) {
            DyingCounters(state, *battle->battle);
        }
        battle.reset();
        state.ResumeTiming();
    }
    state.counters["units"] = units;
    state.counters["frame_ms"] = 33;
}
void BM_CatchUp6000(benchmark::State& state) {
    CatchUp<false>(state);
}
BENCHMARK(BM_CatchUp6000)->Arg(40)->Arg(120)->Unit(benchmark::kMillisecond);
void BM_CatchUp6000Dying(benchmark::State& state) {
    CatchUp<true>(state);
}
BENCHMARK(BM_CatchUp6000Dying)->Arg(40)->Arg(120)->Unit(benchmark::kMillisecond);

// The heap a 6,000-tick battle of 120 units holds once its log is uploaded,
// after 1,000 and after 6,000 ticks (goal: flat; in the dying battle the
// minions released since are new units, each with its saved ticks), beside
// the log a battle keeps when it uploads nothing (the test server's).
void BM_Memory6000(benchmark::State& state) {
    const bool dying = state.range(0) != 0;
    auto heap = [] { return static_cast<double>(mallinfo2().uordblks) / 1024.0; };
    for (auto _ : state) {
        const double before = heap();
        auto battle = dying ? MakeDyingBattle(120) : MakeBattle(120);
        (*battle)->RunToTick(1000);
        const double at1000 = heap() - before;
        state.counters["log_kb_1000"] = static_cast<double>((*battle)->LogRecordBytes()) / 1024.0;
        state.counters["units_1000"] = static_cast<double>((*battle)->playerList().size());
        (*battle)->RunToTick(6000);
        const double at6000 = heap() - before;
        state.counters["heap_kb_1000"] = at1000;
        state.counters["heap_kb_6000"] = at6000;
        state.counters["log_kb_6000"] = static_cast<double>((*battle)->LogRecordBytes()) / 1024.0;
        state.counters["units_6000"] = static_cast<double>((*battle)->playerList().size());
        battle.reset();

        auto keeping = dying ? MakeDyingBattle(120, false) : MakeBattle(120, false);
        (*keeping)->RunToTick(6000);
        state.counters["kept_log_kb_6000_no_upload"] =
            static_cast<double>((*keeping)->LogRecordBytes()) / 1024.0;
    }
}
BENCHMARK(BM_Memory6000)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
