# Compiler cache, linker and sanitizer settings shared by every target.

find_program(TESSARY_CCACHE ccache)
if(TESSARY_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${TESSARY_CCACHE})
endif()

find_program(TESSARY_MOLD mold)
if(TESSARY_MOLD)
  # Debian 12's mold can end the read-only-after-relocation region a few
  # bytes short of the writable segment's page, and the loader then refuses
  # the program ("cannot apply additional memory protection"): segments
  # start on pages of their own.
  add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()

# Paths in debug info relative to the source root, so ccache hits across clones.
add_compile_options(-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)
add_compile_options(-Wall -Wextra -Wno-unused-parameter)

if(TESSARY_SANITIZE)
  set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g1")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The fuzz build: clang, with every library instrumented for libFuzzer's
# coverage and checked by the address and undefined-behaviour sanitizers.
# Only the fuzz programs link the fuzzer runtime (fuzz/CMakeLists.txt).
if(TESSARY_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TESSARY_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g")
  add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# ThreadSanitizer instead of the address and undefined-behaviour checks, for
# a separate build folder that runs the threaded tests (see bench/README.md).
option(TESSARY_TSAN "Build with ThreadSanitizer" OFF)
if(TESSARY_TSAN AND NOT TESSARY_SANITIZE)
  set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
