mavrel_benchmark(bench_draw_frame DrawFrameBench.cpp LIBS mavrel_draw)
# The frames of whole screens need the engine's renderer.
if(EXISTS ${PROJECT_SOURCE_DIR}/src/engine/paint/Renderer.cpp)
  target_compile_definitions(bench_draw_frame PRIVATE MAVREL_HAS_RENDERER)
endif()
