# Every dependency comes from a Debian -dev package (see scripts/setup).
find_package(Threads REQUIRED)
find_package(EXPAT REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
# The window and its painter (src/engine/draw). Debian's libsdl2-dev ships a
# CMake package; libsdl2-ttf-dev does too from 2.20 on, else pkg-config
# finds it.
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf CONFIG QUIET)
if(NOT TARGET SDL2_ttf::SDL2_ttf)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
  add_library(SDL2_ttf::SDL2_ttf INTERFACE IMPORTED)
  target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE PkgConfig::SDL2_TTF)
endif()
if(MAVREL_TESTS)
  find_package(GTest REQUIRED)
endif()
if(MAVREL_BENCH)
  find_package(benchmark REQUIRED)
endif()

# Standalone asio is header-only and ships no CMake package.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(mavrel_asio INTERFACE)
target_include_directories(mavrel_asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(mavrel_asio INTERFACE ASIO_STANDALONE ASIO_NO_DEPRECATED)
target_link_libraries(mavrel_asio INTERFACE Threads::Threads)
