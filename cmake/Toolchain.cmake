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

# The program and the benchmarks allocate through mimalloc: opening and
# closing documents makes and frees hundreds of thousands of small blocks,
# which glibc's allocator spends a third of an open consolidating. The
# sanitizer, fuzz and TSan builds keep the allocator their runtime brings.
# TESSARY_ALLOCATOR=system keeps glibc's (for comparisons).
set(TESSARY_ALLOCATOR "mimalloc" CACHE STRING "malloc of the program and benchmarks: mimalloc or system")
set_property(CACHE TESSARY_ALLOCATOR PROPERTY STRINGS mimalloc system)
set(TESSARY_ALLOCATOR_LIBS "")
if(NOT (TESSARY_SANITIZE OR TESSARY_FUZZ OR TESSARY_TSAN) AND TESSARY_ALLOCATOR STREQUAL "mimalloc")
  find_package(mimalloc 2.0 CONFIG REQUIRED)
  # The shared library replaces malloc and operator new for the whole
  # process, Qt's blocks included; it must stay linked although nothing
  # names its own functions.
  set(TESSARY_ALLOCATOR_LIBS -Wl,--push-state,--no-as-needed mimalloc -Wl,--pop-state)
elseif(NOT TESSARY_ALLOCATOR STREQUAL "system" AND NOT TESSARY_ALLOCATOR STREQUAL "mimalloc")
  message(FATAL_ERROR "TESSARY_ALLOCATOR must be mimalloc or system")
endif()

function(tessary_link_allocator target)
  if(TESSARY_ALLOCATOR_LIBS)
    target_link_libraries(${target} PRIVATE ${TESSARY_ALLOCATOR_LIBS})
  endif()
endfunction()
