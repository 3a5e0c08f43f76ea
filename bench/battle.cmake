mavrel_benchmark(bench_battle BattleBench.cpp LIBS mavrel_battle)
