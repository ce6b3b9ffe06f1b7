# Helpers that give every library, test and benchmark the same shape.

# Shared precompiled headers, each built once and reused by every target of its
# kind (REUSE_FROM): core for the libraries without Qt GUI, gui for those that
# paint, test for the test executables (GoogleTest, GoogleMock and Qt GUI).
function(tessary_precompiled_headers)
  add_library(tessary_pch_core STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
  target_link_libraries(tessary_pch_core PRIVATE Qt6::Core)
  target_precompile_headers(tessary_pch_core PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_core.h)

  add_library(tessary_pch_gui STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
  target_link_libraries(tessary_pch_gui PRIVATE Qt6::Gui)
  target_precompile_headers(tessary_pch_gui PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_gui.h)
endfunction()

function(tessary_test_precompiled_header)
  add_library(tessary_pch_test STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_anchor.cpp)
  target_link_libraries(tessary_pch_test PRIVATE Qt6::Gui GTest::gtest GTest::gmock)
  target_precompile_headers(tessary_pch_test PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_test.h)
endfunction()

# tessary_use_pch(<target> core|gui|test)
function(tessary_use_pch target kind)
  target_precompile_headers(${target} REUSE_FROM tessary_pch_${kind})
endfunction()

# The layer table (scripts/layer-check/layers.txt): each folder of src/ and the
# folders it depends on directly, read once into TESSARY_LAYER_DEPS_<folder>.
function(tessary_read_layers)
  set(table ${CMAKE_SOURCE_DIR}/scripts/layer-check/layers.txt)
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/layer-check/layer_check.py
            --table ${table} --list-deps
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "The layer table is wrong:\n${err}")
  endif()
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^=]+)=(.*)$")
      separate_arguments(deps UNIX_COMMAND "${CMAKE_MATCH_2}")
      set_property(GLOBAL PROPERTY TESSARY_LAYER_DEPS_${CMAKE_MATCH_1} "${deps}")
      set_property(GLOBAL APPEND PROPERTY TESSARY_LAYER_FOLDERS ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()

# The library that holds a folder of src/: platform/mfc -> tessary_platform_mfc.
function(tessary_library_of folder out)
  string(REPLACE "/" "_" lib "${folder}")
  set(${out} tessary_${lib} PARENT_SCOPE)
endfunction()

# tessary_library(<name> FOLDER <dir> REGISTER <function> [QT <components...>] [EXCLUDE <subdirs...>])
# Every source below FOLDER belongs to the library, except ui/ sub-folders
# (each is a library of its own) and the sub-folders listed in EXCLUDE. The
# library links the libraries of the folders its line of the layer table names,
# and the Qt components given (Core always). REGISTER names the library's
# RegisterClasses() function; the list of them, dependencies first, is kept on
# the target so that test mains can call them all.
function(tessary_library name)
  cmake_parse_arguments(ARG "" "FOLDER;REGISTER" "QT;EXCLUDE" ${ARGN})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${ARG_FOLDER})
  get_property(listed GLOBAL PROPERTY TESSARY_LAYER_FOLDERS)
  if(NOT folder IN_LIST listed)
    message(FATAL_ERROR "${name}: src/${folder} is not in scripts/layer-check/layers.txt")
  endif()
  tessary_library_of(${folder} expected)
  if(NOT name STREQUAL expected)
    message(FATAL_ERROR "${name}: the library of src/${folder} is named ${expected}")
  endif()
  get_property(layer_deps GLOBAL PROPERTY TESSARY_LAYER_DEPS_${folder})
  set(deps "")
  foreach(dep_folder IN LISTS layer_deps)
    tessary_library_of(${dep_folder} dep)
    if(NOT TARGET ${dep})
      message(FATAL_ERROR "${name} depends on ${dep}, which is defined later")
    endif()
    list(APPEND deps ${dep})
  endforeach()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h)
  list(FILTER sources EXCLUDE REGEX "${ARG_FOLDER}/(.*/)?ui/")
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_FOLDER}/${sub}/")
  endforeach()
  if(TESSARY_SHARED_LIBS)
    add_library(${name} SHARED ${sources})
    # No <name>_EXPORTS define: the sources compile as for the static
    # libraries, so the compiler cache serves both.
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${deps} Qt6::Core)

  # A library paints when it links Qt GUI itself or through a dependency.
  set(gui FALSE)
  foreach(component IN LISTS ARG_QT)
    target_link_libraries(${name} PUBLIC Qt6::${component})
    if(component MATCHES "^(Gui|Widgets)$")
      set(gui TRUE)
    endif()
  endforeach()
  set(registers "")
  foreach(dep IN LISTS deps)
    get_target_property(dep_gui ${dep} TESSARY_GUI)
    if(dep_gui)
      set(gui TRUE)
    endif()
    get_target_property(dep_registers ${dep} TESSARY_REGISTERS)
    if(dep_registers)
      list(APPEND registers ${dep_registers})
    endif()
  endforeach()
  list(APPEND registers ${ARG_REGISTER})
  list(REMOVE_DUPLICATES registers)
  set_target_properties(${name} PROPERTIES TESSARY_REGISTERS "${registers}" TESSARY_GUI ${gui})
  if(gui)
    tessary_use_pch(${name} gui)
  else()
    tessary_use_pch(${name} core)
  endif()
  set_property(GLOBAL APPEND PROPERTY TESSARY_LIBRARIES ${name})
endfunction()

# Writes a source that declares and calls every RegisterClasses() the given
# libraries need, in dependency order, as TessaryRegisterAllClasses().
function(tessary_register_source out)
  set(registers "")
  foreach(lib IN LISTS ARGN)
    get_target_property(lib_registers ${lib} TESSARY_REGISTERS)
    if(lib_registers)
      list(APPEND registers ${lib_registers})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES registers)
  set(decls "")
  set(calls "")
  foreach(fn IN LISTS registers)
    string(APPEND decls "void ${fn}();\n")
    string(APPEND calls "    ${fn}();\n")
  endforeach()
  file(CONFIGURE OUTPUT ${out} CONTENT
"// Generated by CMake: registers the classes of every linked library.
${decls}
void TessaryRegisterAllClasses()
{
${calls}}
")
endfunction()

# tessary_test(<name> FOLDER <dir> LIBS <libs...> [GUI|WIDGETS]): one
# GoogleTest executable with every source of FOLDER (ui/ sub-folders test
# their own library), registered as one CTest entry. GUI runs the tests inside
# a QGuiApplication (painting, fonts), WIDGETS inside a QApplication (windows).
# EACH_TEST makes every TEST its own entry, listed when ctest starts (so that
# a TEST added later needs no edit here), each with EACH_TIMEOUT seconds;
# EACH_POOL n lets at most n of them run at once, whatever ctest -j says.
# SPLIT <filters...> gives each GoogleTest filter (a test or "Suite.*") an
# entry of its own, and leaves it out of the binary's entry: a long test
# then has the time limit to itself and runs beside the rest.
# A folder without tests yet makes no executable.
function(tessary_test name)
  cmake_parse_arguments(ARG "GUI;WIDGETS;EACH_TEST" "FOLDER;EACH_TIMEOUT;EACH_POOL" "LIBS;SPLIT" ${ARGN})
  set(support tessary_test_support)
  if(ARG_GUI)
    set(support tessary_test_support_gui)
  endif()
  if(ARG_WIDGETS)
    set(support tessary_test_support_widgets)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h)
  list(FILTER sources EXCLUDE REGEX "${ARG_FOLDER}/(.*/)?ui/")
  if(NOT sources)
    return()
  endif()
  set(reg ${CMAKE_CURRENT_BINARY_DIR}/${name}_register.cpp)
  tessary_register_source(${reg} ${ARG_LIBS})
  add_executable(${name} ${sources} ${reg})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} ${support} GTest::gtest GTest::gmock)
  tessary_use_pch(${name} test)
  set(environment "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;TESSARY_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data;FONTCONFIG_FILE=${CMAKE_SOURCE_DIR}/tests/data/fonts/fonts.conf")
  if(ARG_EACH_TEST)
    if(NOT ARG_EACH_POOL)
      set(ARG_EACH_POOL 0)
    endif()
    tessary_test_entries(${name} "${environment}" ${ARG_EACH_TIMEOUT} ${ARG_EACH_POOL})
    return()
  endif()
  set(rest "")
  if(ARG_SPLIT)
    string(JOIN ":" left_out ${ARG_SPLIT})
    set(rest "--gtest_filter=-${left_out}")
  endif()
  add_test(NAME ${name} COMMAND ${name} ${rest})
  # User folders of the entry's own (the test main empties them first).
  # A binary that hangs fails after its time instead of holding the run.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment};TESSARY_TEST_HOME=${CMAKE_CURRENT_BINARY_DIR}/home/${name}"
                       TIMEOUT 1200)
  foreach(filter IN LISTS ARG_SPLIT)
    string(REGEX REPLACE "\\.\\*$" "" entry "${filter}")
    add_test(NAME ${name}:${entry} COMMAND ${name} --gtest_filter=${filter})
    set_tests_properties(${name}:${entry} PROPERTIES
                         ENVIRONMENT "${environment};TESSARY_TEST_HOME=${CMAKE_CURRENT_BINARY_DIR}/home/${name}-${entry}"
                         TIMEOUT 1200)
  endforeach()
endfunction()

# Registers each TEST of the executable as a CTest entry of its own. ctest
# runs the script below as it starts: it lists the executable's tests (again
# only when the executable is newer than the last listing) and adds one entry
# per test. An executable not built yet gives one failing entry.
function(tessary_test_entries name environment timeout pool)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_entries.cmake)
  file(GENERATE OUTPUT ${script} CONTENT "set(TESSARY_ENTRIES_NAME ${name})
set(TESSARY_ENTRIES_EXE [==[$<TARGET_FILE:${name}>]==])
set(TESSARY_ENTRIES_ENVIRONMENT [==[${environment}]==])
set(TESSARY_ENTRIES_TIMEOUT ${timeout})
set(TESSARY_ENTRIES_POOL ${pool})
set(TESSARY_ENTRIES_LISTING [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_tests.txt]==])
set(TESSARY_ENTRIES_HOME [==[${CMAKE_CURRENT_BINARY_DIR}/home/${name}]==])
set(TESSARY_ENTRIES_CMAKE [==[${CMAKE_COMMAND}]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/TestEntries.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# tessary_bench(<name> SOURCES <files...> LIBS <libs...>)
function(tessary_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  set(reg ${CMAKE_CURRENT_BINARY_DIR}/${name}_register.cpp)
  tessary_register_source(${reg} ${ARG_LIBS})
  add_executable(${name} ${ARG_SOURCES} ${reg} ${CMAKE_SOURCE_DIR}/bench/BenchMain.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark Qt6::Gui)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/bench)
  tessary_use_pch(${name} gui)
  tessary_link_allocator(${name})
endfunction()

# tessary_share_folder(<folder> <pattern> <what>)
#
# Copies resources/<folder>/<pattern> into the program's share folder at
# build time (share/tessary/<folder> once installed), so that the program
# started from the build tree finds them as an installed one does.
function(tessary_share_folder folder pattern what)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/${folder}/${pattern})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/share-${folder}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSARY_SHARE_DIR}/${folder}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${files} ${TESSARY_SHARE_DIR}/${folder}/
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${files}
    COMMENT "Placing ${what} beside the program")
  add_custom_target(tessary_share_${folder} ALL DEPENDS ${stamp})
  install(FILES ${files} DESTINATION share/tessary/${folder})
  if(TARGET tessary)
    add_dependencies(tessary tessary_share_${folder})
  endif()
  # Whatever needs the shared files (a test building alone) gets this folder too.
  add_dependencies(tessary_share_files tessary_share_${folder})
endfunction()
