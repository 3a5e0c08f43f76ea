// Classifies every three-card combination of one deck (22,100 hands), the
// battle screen's per-selection work, so a slow evaluator shows up here.
#include "core/HandEvaluator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

std::vector<std::array<int, 3>> AllCombinations() {
    std::vector<std::array<int, 3>> all;
    for (int a = 1; a <= 52; ++a)
        for (int b = a + 1; b <= 52; ++b)
            for (int c = b + 1; c <= 52; ++c)
                all.push_back({a, b, c});
    return all;
}

void BM_ClassifyAllHands(benchmark::State& state) {
    const auto all = AllCombinations();
    mavrel::HandEvaluator evaluator;
    std::vector<std::int32_t> list(3);
    for (auto _ : state) {
        int sum = 0;
        for (const auto& combo : all) {
            list.assign(combo.begin(), combo.end());
            sum += static_cast<int>(evaluator.GetHandType(list));
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
}
BENCHMARK(BM_ClassifyAllHands)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
