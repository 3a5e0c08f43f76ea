# The full battle's frame is played against the test server through the
# battle tests' fixture and the controller tests' harness, which need
# GoogleTest and the test kit: without the tests only the drawing benchmarks
# are built.
if(MAVREL_TESTS)
  mavrel_benchmark(bench_draw_frame DrawFrameBench.cpp
    LIBS mavrel_draw mavrel_client mavrel_devserver mavrel_testkit mavrel_controller_harness GTest::gtest)
  target_include_directories(bench_draw_frame PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(bench_draw_frame PRIVATE MAVREL_BENCH_FULL_BATTLE)
else()
  mavrel_benchmark(bench_draw_frame DrawFrameBench.cpp LIBS mavrel_draw)
endif()
