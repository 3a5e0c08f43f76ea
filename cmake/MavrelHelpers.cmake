# Shared compile settings for every target of the project.
add_library(mavrel_options INTERFACE)
target_compile_options(mavrel_options INTERFACE -Wall -Wextra -Wpedantic -Wsuggest-override -Woverloaded-virtual)
if(MAVREL_WERROR)
  target_compile_options(mavrel_options INTERFACE -Werror)
endif()
# Test code (the suites, their kits and harnesses: targets with the
# MAVREL_TEST_CODE property, see mavrel_test_code) drives the code under test;
# the checks that cost most to compile are spent on what it drives. UBSan's
# checks are a third of a sanitizer build's compile time, and GCC's -O2 on
# GoogleTest's macros a third of the optimised build's test code: the suites
# keep AddressSanitizer (and ThreadSanitizer, which must see every access),
# the product code keeps both sanitizers and -O2.
set(mavrel_test_code $<BOOL:$<TARGET_PROPERTY:MAVREL_TEST_CODE>>)
if(MAVREL_SANITIZE STREQUAL "address")
  target_compile_options(mavrel_options INTERFACE -fsanitize=address -fno-omit-frame-pointer
                         $<$<NOT:${mavrel_test_code}>:-fsanitize=undefined -fno-sanitize-recover=undefined>)
  target_link_options(mavrel_options INTERFACE -fsanitize=address,undefined)
elseif(MAVREL_SANITIZE STREQUAL "thread")
  target_compile_options(mavrel_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(mavrel_options INTERFACE -fsanitize=thread)
elseif(NOT MAVREL_SANITIZE STREQUAL "")
  message(FATAL_ERROR "MAVREL_SANITIZE must be address, thread or empty")
elseif(NOT MAVREL_FUZZ AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
  # Later on the command line than the build type's -O2, so it wins.
  target_compile_options(mavrel_options INTERFACE $<${mavrel_test_code}:-O0>)
endif()

# mavrel_test_code(<targets...>): marks test code (see above).
function(mavrel_test_code)
  set_target_properties(${ARGN} PROPERTIES MAVREL_TEST_CODE ON)
endfunction()
if(MAVREL_FUZZ)
  # Every library gives coverage feedback to the fuzzers, not only the harness.
  target_compile_options(mavrel_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                  -fno-omit-frame-pointer)
  target_link_options(mavrel_options INTERFACE -fsanitize=address,undefined)
  # The standard library checks its indexes too, so a read past a string's
  # end stops the run where it happens rather than wherever it shows.
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_DEFINITIONS -D_GLIBCXX_ASSERTIONS)
  check_cxx_source_compiles("#include <string>\nint main() { return std::string(\"a\")[0]; }"
                            MAVREL_HAS_GLIBCXX_ASSERTIONS)
  unset(CMAKE_REQUIRED_DEFINITIONS)
  if(MAVREL_HAS_GLIBCXX_ASSERTIONS)
    target_compile_definitions(mavrel_options INTERFACE _GLIBCXX_ASSERTIONS)
  endif()
endif()

# Precompiled headers: most of a translation unit's time goes into parsing the
# same standard, logging and engine headers again, so each target compiles
# them once. The sets below name what most files of a layer include; a layer
# or suite picks one with PCH <set>.
option(MAVREL_PCH "Precompile the headers most files include" ON)
set(MAVREL_PCH_BASE
    <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <mutex> <optional>
    <span> <string> <string_view> <unordered_map> <utility> <vector>
    ${PROJECT_SOURCE_DIR}/src/device/Log.h ${PROJECT_SOURCE_DIR}/src/device/Event.h)
set(MAVREL_PCH_XMPP ${MAVREL_PCH_BASE}
    ${PROJECT_SOURCE_DIR}/src/xmpp/xml/XmlElement.h ${PROJECT_SOURCE_DIR}/src/xmpp/Jid.h
    ${PROJECT_SOURCE_DIR}/src/xmpp/tasks/Task.h)
set(MAVREL_PCH_ENGINE ${MAVREL_PCH_BASE}
    ${PROJECT_SOURCE_DIR}/src/engine/Engine.h ${PROJECT_SOURCE_DIR}/src/engine/GameObject.h
    ${PROJECT_SOURCE_DIR}/src/engine/Component.h)
set(MAVREL_PCH_CLIENT ${MAVREL_PCH_ENGINE} ${MAVREL_PCH_XMPP}
    ${PROJECT_SOURCE_DIR}/src/engine/ui/Label.h ${PROJECT_SOURCE_DIR}/src/engine/ui/Image.h
    ${PROJECT_SOURCE_DIR}/src/engine/ui/Button.h ${PROJECT_SOURCE_DIR}/src/app/MainApp.h)
set(MAVREL_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# mavrel_precompile(<target> <set name>): the set's headers, when enabled.
function(mavrel_precompile target set)
  if(MAVREL_PCH AND set)
    list(REMOVE_DUPLICATES ${set})
    target_precompile_headers(${target} PRIVATE ${${set}})
  endif()
endfunction()

# mavrel_precompile_suite(<target> <set name>): the set's headers with the
# test headers. The suites of the client's and the XMPP set share one
# precompiled header each: the first target to ask for it builds it, the
# others reuse it. GCC takes a precompiled header only where the same macros
# are defined, and all of those suites link the XMPP layer and so asio's;
# the engine's and the base set's suites do not all, so each builds its own.
set(MAVREL_PCH_SHARED_SETS MAVREL_PCH_CLIENT MAVREL_PCH_XMPP)
function(mavrel_precompile_suite target set)
  if(NOT MAVREL_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY MAVREL_PCH_SUITE_OWNER_${set})
  if(owner AND set IN_LIST MAVREL_PCH_SHARED_SETS)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    set(suite_pch ${${set}} ${MAVREL_PCH_TEST})
    mavrel_precompile(${target} suite_pch)
    set_property(GLOBAL PROPERTY MAVREL_PCH_SUITE_OWNER_${set} ${target})
  endif()
endfunction()

# mavrel_layer(<name> DEPS <targets...> [EXCLUDE <sub-folders...>] [PCH <set>])
# One static library per layer, built from every source in the current folder
# and its sub-folders. Headers sit beside their sources; includes are written
# from src/, e.g. #include "device/Clock.h".
function(mavrel_layer name)
  cmake_parse_arguments(ARG "" "PCH" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # EXCLUDE names sub-folders that are libraries of their own.
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC mavrel_options ${ARG_DEPS})
  if(NOT ARG_PCH)
    set(ARG_PCH MAVREL_PCH_BASE)
  endif()
  mavrel_precompile(${name} ${ARG_PCH})
endfunction()


# mavrel_test_suite(<name> LIBS <targets...> LABELS <labels...> [PCH <set>] [COST <n>])
# One test program per tests/ folder, from every *.cpp in it. Each test case is
# its own CTest entry, labelled so the sanitizer runs can pick suites. A suite
# of long cases (the window's) gets a COST so a parallel run starts them first
# instead of leaving one to run alone at the end.
function(mavrel_test_suite name)
  include(GoogleTest)
  cmake_parse_arguments(ARG "" "PCH;COST" "LIBS;LABELS;SOURCES" ${ARGN})
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${sources})
  mavrel_test_code(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} mavrel_testkit GTest::gtest GTest::gmock)
  if(NOT ARG_PCH)
    set(ARG_PCH MAVREL_PCH_BASE)
  endif()
  mavrel_precompile_suite(${name} ${ARG_PCH})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120 COST ${ARG_COST})
  # Discovered tests take their labels from the folder they are defined in.
  set_property(DIRECTORY APPEND PROPERTY LABELS ${ARG_LABELS})
endfunction()
