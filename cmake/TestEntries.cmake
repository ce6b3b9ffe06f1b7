# Run by ctest as it starts (a directory's TEST_INCLUDE_FILES): one entry for
# each test of a GoogleTest executable. The variables come from the file that
# tessary_test_entries writes. The listing is kept beside the executable and
# made again only when the executable is newer.
set(exe "${TESSARY_ENTRIES_EXE}")
set(environment "${TESSARY_ENTRIES_ENVIRONMENT}")
set(listing "${TESSARY_ENTRIES_LISTING}")
if(NOT EXISTS "${exe}")
  add_test(${TESSARY_ENTRIES_NAME}_NOT_BUILT "${exe}")
  return()
endif()
if(NOT EXISTS "${listing}" OR "${exe}" IS_NEWER_THAN "${listing}")
  execute_process(COMMAND "${TESSARY_ENTRIES_CMAKE}" -E env ${environment} "${exe}" --gtest_list_tests
                  OUTPUT_VARIABLE output RESULT_VARIABLE result TIMEOUT 120)
  if(NOT result EQUAL 0)
    # Shows why in ctest's output rather than leaving the tests out unseen.
    add_test(${TESSARY_ENTRIES_NAME}_NOT_LISTED "${exe}" --gtest_list_tests)
    set_tests_properties(${TESSARY_ENTRIES_NAME}_NOT_LISTED PROPERTIES ENVIRONMENT "${environment}")
    return()
  endif()
  set(names "")
  string(REPLACE "\n" ";" lines "${output}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Za-z0-9_]+)\\.")
      set(suite "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^  DISABLED_")
      # A test switched off stays out, as the executable itself leaves it.
    elseif(line MATCHES "^  ([A-Za-z0-9_/]+)")
      string(APPEND names "${suite}.${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  file(WRITE "${listing}" "${names}")
endif()
file(STRINGS "${listing}" tests)
set(slot 0)
foreach(test IN LISTS tests)
  add_test("${test}" "${exe}" "--gtest_filter=${test}")
  # User folders of the entry's own (the test main empties them first).
  set_tests_properties("${test}" PROPERTIES ENVIRONMENT "${environment};TESSARY_TEST_HOME=${TESSARY_ENTRIES_HOME}/${test}"
                       TIMEOUT ${TESSARY_ENTRIES_TIMEOUT})
  # A pool of n locks dealt out in turn: entries holding the same lock never
  # run together, so at most n run at once.
  if(TESSARY_ENTRIES_POOL GREATER 0)
    set_tests_properties("${test}" PROPERTIES RESOURCE_LOCK "${TESSARY_ENTRIES_NAME}_slot_${slot}")
    math(EXPR slot "(${slot} + 1) % ${TESSARY_ENTRIES_POOL}")
  endif()
endforeach()
