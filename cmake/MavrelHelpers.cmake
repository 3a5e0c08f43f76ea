# Shared compile settings for every target of the project.
add_library(mavrel_options INTERFACE)
target_compile_options(mavrel_options INTERFACE -Wall -Wextra -Wpedantic)
if(MAVREL_WERROR)
  target_compile_options(mavrel_options INTERFACE -Werror)
endif()
if(MAVREL_SANITIZE STREQUAL "address")
  target_compile_options(mavrel_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(mavrel_options INTERFACE -fsanitize=address,undefined)
elseif(MAVREL_SANITIZE STREQUAL "thread")
  target_compile_options(mavrel_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(mavrel_options INTERFACE -fsanitize=thread)
elseif(NOT MAVREL_SANITIZE STREQUAL "")
  message(FATAL_ERROR "MAVREL_SANITIZE must be address, thread or empty")
endif()
if(MAVREL_FUZZ)
  # Every library gives coverage feedback to the fuzzers, not only the harness.
  target_compile_options(mavrel_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                  -fno-omit-frame-pointer)
  target_link_options(mavrel_options INTERFACE -fsanitize=address,undefined)
endif()

# mavrel_layer(<name> DEPS <targets...> [EXCLUDE <sub-folders...>])
# One static library per layer, built from every source in the current folder
# and its sub-folders. Headers sit beside their sources; includes are written
# from src/, e.g. #include "device/Clock.h".
function(mavrel_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # EXCLUDE names sub-folders that are libraries of their own.
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC mavrel_options ${ARG_DEPS})
endfunction()


# mavrel_test_suite(<name> LIBS <targets...> LABELS <labels...>)
# One test program per tests/ folder, from every *.cpp in it. Each test case is
# its own CTest entry, labelled so the sanitizer runs can pick suites.
function(mavrel_test_suite name)
  include(GoogleTest)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} mavrel_testkit GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120)
  # Discovered tests take their labels from the folder they are defined in.
  set_property(DIRECTORY APPEND PROPERTY LABELS ${ARG_LABELS})
endfunction()
