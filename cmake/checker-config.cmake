# What find_package(checker) gives a problem setter's project: the framework's libraries, built
# from the installed sources with the options every checker takes, and checker_add_checker, one
# call that builds a check for every judge (cmake/Checker.cmake).
if(NOT DEFINED CHECKER_SINGLE_SOURCES)
  set(CHECKER_SINGLE_SOURCES ON)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/CheckerLibraries.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Checker.cmake)
