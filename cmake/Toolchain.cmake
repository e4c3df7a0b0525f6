# The compiler, its flags and the places where its output goes.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR
    "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys the temporaries of a co_yield expression twice, which corrupts "
    "memory in every routine. Build with clang-19: run ./check, or `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# Recorded dice rolls and eased actions must give the same floats everywhere, so no fused multiply-add.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off -fPIC -pthread -fno-semantic-interposition)
# Options records are filled with designated initialisers that name only what differs from the defaults.
add_compile_options(-Wno-missing-designated-field-initializers)
# std::stable_sort of libstdc++ 12 calls a function that the same library marks deprecated, which clang reports.
add_compile_options(-U__DEPRECATED)
add_link_options(-fuse-ld=mold -pthread)

set(RQ_SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
if(RQ_SANITIZE)
  add_compile_options(-fsanitize=${RQ_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${RQ_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
