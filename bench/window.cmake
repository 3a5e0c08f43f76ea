# A still lobby in the window for a few seconds of real time: the program's
# lobby against the test server, through the lobby tests' fixture.
if(TARGET mavrel_testkit)
  mavrel_benchmark(bench_idle_window IdleWindowBench.cpp
    LIBS mavrel_draw mavrel_client mavrel_devserver mavrel_testkit)
  target_include_directories(bench_idle_window PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endif()
