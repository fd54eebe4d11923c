# The one way a test program is added: one program per area, one CTest entry
# of the same name, so that a failure names its area, held to the project's
# warnings.
#
#   orvane_add_test(<name> <source>... LIBRARIES <library>...
#                   [QT] [TIMEOUT <seconds>] [ARGS <argument>...])
#
# Without QT the program is a GoogleTest one and gets GoogleTest's main.
# With QT it is a Qt Test program (its own main) linked with Qt6::Test, run
# offscreen with a private runtime folder, as Qt wants one, and a timeout of
# 60 seconds unless TIMEOUT says otherwise. ARGS are given to the program by
# CTest (a --gtest_filter, say). Anything else (a compile definition, a
# dependency, a second CTest entry for the same program) is added after the
# call as for any target.
function(orvane_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "QT" "TIMEOUT" "LIBRARIES;ARGS")
  if(NOT test_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "orvane_add_test(${name}): no source")
  endif()
  add_executable(${name} ${test_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${test_LIBRARIES})
  orvane_set_warnings(${name})
  add_test(NAME ${name} COMMAND ${name} ${test_ARGS})
  if(test_QT)
    target_link_libraries(${name} PRIVATE Qt6::Test)
    if(NOT test_TIMEOUT)
      set(test_TIMEOUT 60)
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ORVANE_QT_TEST_ENVIRONMENT}")
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  if(test_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${test_TIMEOUT})
  endif()
endfunction()

# The environment of a Qt test: no display needed, and the runtime folder Qt
# asks for, private to its owner. Also for further CTest entries of a Qt test
# program (the same windows at another scale, say).
set(ORVANE_QT_TEST_RUNTIME_DIR ${PROJECT_BINARY_DIR}/tests/runtime)
file(MAKE_DIRECTORY ${ORVANE_QT_TEST_RUNTIME_DIR})
file(CHMOD ${ORVANE_QT_TEST_RUNTIME_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ORVANE_QT_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${ORVANE_QT_TEST_RUNTIME_DIR}")
