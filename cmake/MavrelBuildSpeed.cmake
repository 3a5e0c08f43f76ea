# How fast the build goes; none of it changes what is built or how it runs.
# Included before any target is made, so every target picks it up.

# ccache, when installed and no launcher is given: a rebuild of what was built
# before (another preset's tree, a fresh clone) is a cache lookup. The
# precompiled headers need ccache's PCH sloppiness, given here so a fresh
# machine's default configuration caches them too. CCACHE_DISABLE=1 turns it
# off for one build.
option(MAVREL_CCACHE "Compile through ccache when it is installed" ON)
if(MAVREL_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(MAVREL_CCACHE_PROGRAM ccache)
  if(MAVREL_CCACHE_PROGRAM)
    set(launcher ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${MAVREL_CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  endif()
endif()

# mold (Debian's mold package, see scripts/setup), else lld, else the
# compiler's default linker: the test programs link the larger libraries
# with their debug lines, where GNU ld spends seconds a program.
set(MAVREL_LINKER "auto" CACHE STRING "Linker: auto (mold, else lld, else default), mold, lld or default")
if(NOT MAVREL_LINKER STREQUAL "default")
  include(CheckLinkerFlag)
  set(candidates ${MAVREL_LINKER})
  if(MAVREL_LINKER STREQUAL "auto")
    set(candidates mold lld)
  endif()
  foreach(linker ${candidates})
    string(TOUPPER ${linker} upper)
    check_linker_flag(CXX -fuse-ld=${linker} MAVREL_HAS_LINKER_${upper})
    if(MAVREL_HAS_LINKER_${upper})
      add_link_options(-fuse-ld=${linker})
      break()
    endif()
  endforeach()
endif()

# Unity builds: each target's sources are compiled a few at a time in one
# translation unit, so the headers they share (the engine's, the protocol's,
# GoogleTest's) are parsed and their inline code generated once a batch, not
# once a file. Batches are small so the build still spreads over the cores.
#
# Files of one batch see each other's file-local names, and the sources here
# are written each on its own: most protocol tasks have their own kNs and
# QN_QUERY in an anonymous namespace. So the batches are not cut in source
# order but filled so that no two files of a batch declare the same name at
# file level (a constant, function, type, alias or macro: any declaration
# that starts a line), read from the sources each time CMake runs; a changed
# source runs CMake again, so a name added to a file moves it to another
# batch rather than breaking the build. A file whose file-local name is one a
# header declares too (it would hide the header's from the files after it),
# or that uses a whole namespace, is compiled alone. A clash the reading
# misses is mended by renaming, or the file is listed in MAVREL_UNITY_SKIP to
# be compiled alone. MAVREL_UNITY=OFF
# (the dev preset) compiles file by file.
option(MAVREL_UNITY "Compile each target's sources in small batches" ON)
set(MAVREL_UNITY_BATCH 8 CACHE STRING "Most sources in one unity batch")
if(MAVREL_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC takes every file of a batch for a header and so warns of each
  # coroutine frame that holds a file-local type.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()

# Sources compiled on their own, outside any batch, as paths from the
# project's root.
set(MAVREL_UNITY_SKIP
    # Its file-local Label() hides the engine's Label class from the others.
    src/engine/paint/PlaceholderName.cpp)

# The names a source declares at the start of a line, in out_var, and those
# of them that are file-local (in an anonymous namespace or static), in
# local_var.
function(mavrel_unity_names source out_var local_var)
  file(STRINGS ${source} lines REGEX "^[A-Za-z_#}[]")
  set(names)
  set(locals)
  set(used)
  set(anonymous 0)
  foreach(line IN LISTS lines)
    set(name "")
    # An attribute before a declaration ([[noreturn]], [[nodiscard]]) is no
    # part of its name.
    string(REGEX REPLACE "^(\\[\\[[^]]*\\]\\][ \t]*)+" "" line "${line}")
    if(line MATCHES "^namespace[ \t]*{")
      set(anonymous 1)
    elseif(line MATCHES "^}[ \t]*//[ \t]*namespace[ \t]*$")
      set(anonymous 0)
    elseif(line MATCHES "^#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      set(name ${CMAKE_MATCH_1})
    elseif(line MATCHES "^using[ \t]+namespace[ \t]+([A-Za-z0-9_:]+)" AND
           NOT CMAKE_MATCH_1 MATCHES "literals$")
      # Every name of that namespace, seen by the files after it in a batch:
      # such a file is compiled alone.
      list(APPEND locals "using namespace")
    elseif(line MATCHES "^(}|#|namespace|template|using[ \t]+namespace|extern|static_assert)")
    elseif(line MATCHES "^(struct|class|union|enum([ \t]+class|[ \t]+struct)?)[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      set(name ${CMAKE_MATCH_3})
    elseif(line MATCHES "^(MATCHER|MATCHER_P[0-9]*|ACTION|ACTION_P[0-9]*)\\([ \t]*([A-Za-z_][A-Za-z0-9_]*)")
      # GoogleMock's matchers and actions are classes named after them.
      set(name ${CMAKE_MATCH_2})
    elseif(line MATCHES "^INSTANTIATE_TEST_SUITE_P\\([ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*,[ \t]*([A-Za-z_][A-Za-z0-9_]*)")
      set(name "${CMAKE_MATCH_1}_${CMAKE_MATCH_2}")
    elseif(line MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=")
      set(name ${CMAKE_MATCH_1})
    elseif(line MATCHES "^using[ \t]+[A-Za-z0-9_:]*::([A-Za-z_][A-Za-z0-9_]*)[ \t]*;")
      # It names what a header declares; where headers declare that name
      # more than once (in two namespaces, say), it can make a later file's
      # use of it ambiguous.
      list(APPEND names ${CMAKE_MATCH_1})
      list(APPEND used ${CMAKE_MATCH_1})
    else()
      # A variable or function: the last word before the first ( = { ; or [,
      # once template arguments are taken out; a qualified name (a member)
      # is no file-level name, a line of one word a macro's use.
      foreach(i RANGE 3)
        string(REGEX REPLACE "<[^<>]*>" "" line "${line}")
      endforeach()
      if(line MATCHES "^([^(={;[]*)" AND CMAKE_MATCH_1 MATCHES
         "[A-Za-z0-9_>*&][ \t*&]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*$")
        set(name ${CMAKE_MATCH_1})
      endif()
    endif()
    if(name)
      list(APPEND names ${name})
      if(anonymous OR line MATCHES "^static[ \t]")
        list(APPEND locals ${name})
      endif()
    endif()
  endforeach()
  set(${out_var} ${names} PARENT_SCOPE)
  set(${local_var} ${locals} PARENT_SCOPE)
  set(${local_var}_used ${used} PARENT_SCOPE)
endfunction()

# Puts the target's C++ sources into batches of at most MAVREL_UNITY_BATCH
# whose files declare no name twice, each source into the first that takes it.
function(mavrel_unity_batches target folder)
  get_target_property(sources ${target} SOURCES)
  if(NOT sources)
    return()
  endif()
  set(batch_count 0)
  set(grouped 0)
  foreach(source ${sources})
    if(NOT IS_ABSOLUTE ${source})
      set(source ${folder}/${source})
    endif()
    if(NOT source MATCHES "\\.(cpp|cc|cxx)$" OR NOT EXISTS ${source})
      continue()
    endif()
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    if(relative IN_LIST MAVREL_UNITY_SKIP)
      continue()
    endif()
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    mavrel_unity_names(${source} names locals)
    # A file-local name that a header declares too hides it from the files
    # after it in a batch: such a file is compiled alone. So is a main() in a
    # library (the test kit's): a batch holding it would bring it into every
    # program that needs another file of its batch.
    set(hides 0)
    if("main" IN_LIST names OR "using namespace" IN_LIST locals)
      set(hides 1)
    endif()
    foreach(name IN LISTS locals_used)
      if(MAVREL_HEADER_NAME_${name} GREATER 1 OR
         (NOT relative MATCHES "^src/" AND MAVREL_TEST_HEADER_NAME_${name} GREATER 1))
        set(hides 1)
      endif()
    endforeach()
    foreach(name IN LISTS locals)
      if(DEFINED MAVREL_HEADER_NAME_${name} OR
         (NOT relative MATCHES "^src/" AND DEFINED MAVREL_TEST_HEADER_NAME_${name}))
        if(MAVREL_UNITY_DEBUG)
          message(STATUS "unity: ${relative} alone, its ${name} hides a header's")
        endif()
        set(hides 1)
        break()
      endif()
    endforeach()
    if(hides)
      continue()
    endif()
    # The batches that already hold one of its names.
    set(taken)
    foreach(name IN LISTS names)
      list(APPEND taken ${batches_of_${name}})
    endforeach()
    set(chosen "")
    foreach(batch RANGE ${batch_count})
      if(batch EQUAL batch_count)
        math(EXPR batch_count "${batch_count} + 1")
        set(size_${batch} 0)
      endif()
      if(size_${batch} LESS MAVREL_UNITY_BATCH AND NOT batch IN_LIST taken)
        set(chosen ${batch})
        break()
      endif()
    endforeach()
    math(EXPR size_${chosen} "${size_${chosen}} + 1")
    foreach(name IN LISTS names)
      list(APPEND batches_of_${name} ${chosen})
    endforeach()
    set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                PROPERTIES UNITY_GROUP "${target}_${chosen}")
    math(EXPR grouped "${grouped} + 1")
  endforeach()
  if(grouped GREATER 1)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endif()
endfunction()

# mavrel_unity_build(): batches every target of the tree; the root
# CMakeLists.txt calls it once all folders are read.
function(mavrel_unity_build)
  if(NOT MAVREL_UNITY)
    return()
  endif()
  # Every name the project's headers declare at the start of a line: the
  # libraries' (which any file may include) and the tests' and fuzzers' own.
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h
       ${PROJECT_SOURCE_DIR}/tests/*.h ${PROJECT_SOURCE_DIR}/fuzz/*.h)
  foreach(header ${headers})
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
    set(prefix MAVREL_TEST_HEADER_NAME_)
    if(header MATCHES "^${PROJECT_SOURCE_DIR}/src/")
      set(prefix MAVREL_HEADER_NAME_)
    endif()
    mavrel_unity_names(${header} names locals)
    foreach(name IN LISTS names)
      if(DEFINED ${prefix}${name})
        math(EXPR ${prefix}${name} "${${prefix}${name}} + 1")
      else()
        set(${prefix}${name} 1)
      endif()
    endforeach()
  endforeach()
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|SHARED_LIBRARY|OBJECT_LIBRARY)$")
        mavrel_unity_batches(${target} ${folder})
      endif()
    endforeach()
  endwhile()
endfunction()
