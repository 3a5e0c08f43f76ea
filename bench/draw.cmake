# The full battle's frame is played against the test server through the
# battle tests' fixture and the controller tests' harness.
mavrel_benchmark(bench_draw_frame DrawFrameBench.cpp
  LIBS mavrel_draw mavrel_client mavrel_devserver mavrel_testkit GTest::gtest)
target_sources(bench_draw_frame PRIVATE ${PROJECT_SOURCE_DIR}/tests/app/ControllerHarness.cpp)
target_include_directories(bench_draw_frame PRIVATE ${PROJECT_SOURCE_DIR}/tests)
