# GoogleTest built with the project from the sources Debian ships, for a
# cross build where no GoogleTest library exists for the target. Later calls
# to find_package(GTest) are answered by these targets.
set(ORVANE_GTEST_SOURCE "" CACHE PATH "GoogleTest sources to build with the project (/usr/src/googletest)")
if(ORVANE_GTEST_SOURCE)
  include(FetchContent)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  FetchContent_Declare(GTest SOURCE_DIR ${ORVANE_GTEST_SOURCE} OVERRIDE_FIND_PACKAGE)
  FetchContent_MakeAvailable(GTest)
endif()
