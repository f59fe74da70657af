# The tests of the Windows build under Wine. A Windows build (the windows preset) cross-builds the
# framework's verdict driver beside the executables; a native build with CHECKER_WINDOWS_EXE (the
# windows-test preset) runs tests/windows on that checker.exe and its driver. Other native builds
# with tests configure the test program outside the default build, so that it is in their
# compilation database for the static checks.
if(WIN32)
  add_executable(verdict_driver tests/verdict_driver.cpp convention/native.cpp)
  target_link_libraries(verdict_driver PRIVATE checker_core)
  target_compile_definitions(verdict_driver PRIVATE CHECKER_CONVENTION=native
                             CHECKER_CONVENTION_HEADER="convention/native.h")
endif()

if(CHECKER_WINDOWS_EXE AND NOT WIN32)
  enable_testing()
endif()
if(NOT WIN32 AND (CHECKER_WINDOWS_EXE OR CHECKER_TESTS))
  add_subdirectory(tests/windows)
endif()
