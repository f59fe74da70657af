# GoogleTest for a cross build with tests (the aarch64 preset), which finds none for its target:
# built here from Debian's sources in /usr/src/googletest, standing in for find_package(GTest),
# not installed, and compiled without warnings, which are not the project's to fix.
include(FetchContent)
FetchContent_Declare(GTest SOURCE_DIR /usr/src/googletest OVERRIDE_FIND_PACKAGE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
FetchContent_MakeAvailable(GTest)
foreach(library gtest gtest_main gmock gmock_main)
  set_target_properties(${library} PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
  target_compile_options(${library} PRIVATE -w)
endforeach()
