# What find_package(checker) gives a problem setter's project: the framework's libraries, built
# from the installed sources with the options every checker takes, and checker_add_checker, one
# call that builds a check for every judge (cmake/Checker.cmake).
# A checker is built optimised unless the project asks for another build type: a judge runs it
# once per test.
get_property(checker_multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
if(NOT checker_multi_config AND NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "The build type" FORCE)
endif()
if(NOT DEFINED CHECKER_SINGLE_SOURCES)
  set(CHECKER_SINGLE_SOURCES ON)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/CheckerLibraries.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Checker.cmake)
