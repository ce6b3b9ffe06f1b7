# The document fixtures and the page-view harness. The tests link them, and so
# do the benchmarks that drive a real view, which an optimised build without
# the tests must still be able to link.
include_guard(GLOBAL)
find_package(GTest REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
set(tessary_support_root ${CMAKE_SOURCE_DIR}/tests)

# A small document built in code and the canonical dump of a document's
# state, for the tests that prove commands undo and redo exactly.
file(GLOB document_support_sources CONFIGURE_DEPENDS ${tessary_support_root}/support/document/*.cpp
     ${tessary_support_root}/support/document/*.h)
add_library(tessary_test_document_support STATIC ${document_support_sources})
target_link_libraries(tessary_test_document_support PUBLIC tessary_document GTest::gtest)
target_include_directories(tessary_test_document_support PUBLIC ${tessary_support_root})

# A page view on a site built in code, driven through Qt's input on a
# scripted clock, for the tool tests.
file(GLOB view_support_sources CONFIGURE_DEPENDS ${tessary_support_root}/support/view/*.cpp
     ${tessary_support_root}/support/view/*.h)
add_library(tessary_test_view_support STATIC ${view_support_sources})
target_link_libraries(tessary_test_view_support PUBLIC tessary_app tessary_test_document_support Qt6::Test GTest::gtest)
target_include_directories(tessary_test_view_support PUBLIC ${tessary_support_root})

# The tests' precompiled header exists only where the tests are built.
if(TARGET tessary_pch_test)
  tessary_use_pch(tessary_test_document_support test)
  tessary_use_pch(tessary_test_view_support test)
endif()
