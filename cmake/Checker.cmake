# One call builds a problem's checker for every judge: checker_add_checker makes one executable per
# calling convention of convention/ (the list cmake/Sources.cmake reads from it), each the same
# check. Included by this project's CMakeLists.txt after Sources.cmake and the libraries
# checker_core (the framework and the platform) and checker_jury (the jury's message).
#
#   checker_add_checker(NAME <name> FUNCTION <function> SOURCES <file>...
#                       [ANSWER_MAY_BE_MISSING] [PROGRAMS <variable>] [DESCRIPTION <text>]
#                       [REPORT_ANSWERS <function> REPORT_SOURCES <file>...]
#                       [PACKAGE <folder>])
#
# NAME names the executables: <name> for the checker's own convention, <name>-package,
# <name>-testlib and so on for the judges' (this problem's are checker, checker-package, ...).
# FUNCTION is the check, a function of namespace checker taking the Judging and returning the
# Decision (framework/author.h), defined in SOURCES, which become the library <name>_check.
# ANSWER_MAY_BE_MISSING reads a missing answer file as an empty one instead of failing. PROGRAMS
# names a variable that receives the executables' target names, in the conventions' order.
# On POSIX systems <name>-report is the problem's checker-report: its test set judged with the same
# check, each answer file first judged as its own output unless REPORT_ANSWERS names a function of
# namespace checker::jury that checks the answer files instead (jury/reported_check.h), defined in
# REPORT_SOURCES (this problem's is its answer lint).
# For another problem than this one, with the single-file sources on (CHECKER_SINGLE_SOURCES), the
# target <name>-single writes one self-contained source per executable into <name>-single/ of the
# current build directory, their first comment saying DESCRIPTION (one line: what it checks).
# PACKAGE names the setter's problem package folder, from which the target <name>-packages writes
# the problem's packages with its checker into <name>-packages/ (cmake/CheckerPackages.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/CheckerPackages.cmake)
function(checker_add_checker)
  cmake_parse_arguments(PARSE_ARGV 0 arg "ANSWER_MAY_BE_MISSING"
                        "NAME;FUNCTION;PROGRAMS;DESCRIPTION;REPORT_ANSWERS;PACKAGE"
                        "SOURCES;REPORT_SOURCES")
  if(NOT arg_NAME OR NOT arg_FUNCTION OR NOT arg_SOURCES)
    message(FATAL_ERROR "checker_add_checker needs NAME, FUNCTION and SOURCES")
  endif()
  get_filename_component(root "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/.." ABSOLUTE)
  set(answer_file Required)
  if(arg_ANSWER_MAY_BE_MISSING)
    set(answer_file MayBeMissing)
  endif()
  set(check ${arg_NAME}_check)
  add_library(${check} STATIC ${arg_SOURCES})
  target_link_libraries(${check} PUBLIC checker_core)
  target_compile_options(${check} PRIVATE ${CHECKER_PRODUCT_COMPILE_OPTIONS})
  set(programs)
  foreach(convention IN LISTS CHECKER_CONVENTIONS)
    string(REGEX REPLACE "^checker" "${arg_NAME}" program "${CHECKER_EXECUTABLE_${convention}}")
    set(extra_sources ${CHECKER_SOURCES_${convention}})
    list(TRANSFORM extra_sources PREPEND ${root}/)
    add_executable(${program} ${root}/${CHECKER_ENTRY_POINT} ${root}/convention/${convention}.cpp
                              ${extra_sources})
    target_link_libraries(${program} PRIVATE ${check})
    if(NOT convention STREQUAL "native")
      target_link_libraries(${program} PRIVATE checker_jury)
    endif()
    target_compile_definitions(${program} PRIVATE CHECKER_CONVENTION=${convention}
      CHECKER_CONVENTION_HEADER="convention/${convention}.h" CHECKER_CHECK=${arg_FUNCTION}
      CHECKER_ANSWER_FILE=${answer_file})
    target_compile_options(${program} PRIVATE ${CHECKER_PRODUCT_COMPILE_OPTIONS})
    target_link_options(${program} PRIVATE ${CHECKER_PRODUCT_LINK_OPTIONS})
    list(APPEND programs ${program})
  endforeach()
  if(arg_PROGRAMS)
    set(${arg_PROGRAMS} ${programs} PARENT_SCOPE)
  endif()
  if(TARGET checker_report)
    set(report ${arg_NAME}-report)
    add_executable(${report} ${root}/${CHECKER_REPORT_ENTRY_POINT} ${arg_REPORT_SOURCES})
    target_link_libraries(${report} PRIVATE ${check} checker_report)
    target_compile_definitions(${report} PRIVATE CHECKER_CHECK=${arg_FUNCTION}
      CHECKER_ANSWER_FILE=${answer_file} CHECKER_REPORT_NAME="${report}")
    if(arg_REPORT_ANSWERS)
      target_compile_definitions(${report} PRIVATE CHECKER_REPORT_ANSWERS=${arg_REPORT_ANSWERS})
    endif()
    if(arg_DESCRIPTION)
      target_compile_definitions(${report} PRIVATE
                                 "CHECKER_REPORT_DESCRIPTION=\"${arg_DESCRIPTION}\"")
    endif()
    target_link_options(${report} PRIVATE ${CHECKER_REPORT_LINK_OPTIONS})
  endif()
  if(NOT arg_NAME STREQUAL "checker" AND CHECKER_SINGLE_SOURCES)
    set(sources)
    foreach(source IN LISTS arg_SOURCES)
      get_filename_component(source ${source} ABSOLUTE)
      list(APPEND sources ${source})
    endforeach()
    list(JOIN sources "|" sources)
    set(directory ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}-single)
    # The files it writes, named so that a rule may depend on them (the packages' validator).
    set(single_files ${programs})
    list(TRANSFORM single_files PREPEND ${directory}/)
    list(TRANSFORM single_files APPEND .cpp)
    add_custom_target(${arg_NAME}-single ALL
      COMMAND ${CMAKE_COMMAND} -DCHECKER_ROOT=${root} -DCHECKER_SINGLE_DIR=${directory}
              -DCHECKER_VERSION=${PROJECT_VERSION} -DCHECKER_SINGLE_NAME=${arg_NAME}
              "-DCHECKER_SINGLE_CHECK_SOURCES=${sources}"
              -DCHECKER_SINGLE_CHECK_FUNCTION=${arg_FUNCTION}
              -DCHECKER_SINGLE_ANSWER_FILE=${answer_file}
              "-DCHECKER_SINGLE_DESCRIPTION=${arg_DESCRIPTION}"
              -P ${root}/cmake/SingleSource.cmake
      BYPRODUCTS ${single_files}
      COMMENT "Writing ${arg_NAME}'s single-file sources to ${directory}"
      VERBATIM)
    file(MAKE_DIRECTORY ${directory})
  endif()
  if(arg_PACKAGE)
    checker_add_packages(NAME ${arg_NAME} FOLDER ${arg_PACKAGE})
  endif()
endfunction()
