# The few kinds of target that the tree is made of.

set(RQ_STANDARD_HEADERS
  <algorithm> <array> <atomic> <cmath> <concepts> <coroutine> <cstdint> <deque> <filesystem> <functional> <list> <map>
  <memory> <mutex> <optional> <span> <stdexcept> <string> <string_view> <thread> <typeinfo> <unordered_map>
  <unordered_set> <utility> <variant> <vector>)

# rq_precompiled_header(NAME HEADER...): a header that other targets reuse.
function(rq_precompiled_header name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# The sources in and below the current folder.
function(rq_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS *.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# rq_folder(LIBRARY...): makes the current folder of src/ a part of the one shared library.
function(rq_folder)
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
  rq_sources(sources)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(rq_${name} OBJECT ${sources})
  target_include_directories(rq_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(rq_${name} PRIVATE ${ARGN})
  target_precompile_headers(rq_${name} REUSE_FROM rq_standard_headers)
  target_link_libraries(rqframe PRIVATE rq_${name})
endfunction()

# rq_tests(NAME FOLDER LIBRARY...): the program NAME_tests. Each test runs in its own process, labelled NAME.
function(rq_tests name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*Test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources} $<TARGET_OBJECTS:rq_test_main>)
  target_link_libraries(${name}_tests PRIVATE rq_test_support ${ARGN})
  target_precompile_headers(${name}_tests REUSE_FROM rq_test_headers)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES
    PROPERTIES LABELS ${name})
endfunction()

# rq_module(NAME SOURCE...): a hot-update module, lib/NAME.so, for the packer to sign and the client to load.
function(rq_module name)
  add_library(${name} MODULE ${ARGN})
  set_target_properties(${name} PROPERTIES PREFIX "")
  target_link_libraries(${name} PRIVATE rqframe)
  target_precompile_headers(${name} REUSE_FROM rq_standard_headers)
  # Without this, CMake adds a definition of its own, which the precompiled header was not made with.
  set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
endfunction()
