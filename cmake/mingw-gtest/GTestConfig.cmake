# GoogleTest for the Windows cross build: Debian's sources (libgtest-dev) built by the same
# compiler as the tests, since no Windows build of it is packaged.
if(NOT TARGET GTest::gtest_main)
  set(NORVIK_GTEST_SOURCE /usr/src/googletest/googletest)
  if(NOT EXISTS ${NORVIK_GTEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${NORVIK_GTEST_SOURCE} (package libgtest-dev)")
  endif()
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  # Its own build makes the GTest::gtest and GTest::gtest_main aliases the tests link.
  add_subdirectory(${NORVIK_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
set(GTest_FOUND TRUE)
