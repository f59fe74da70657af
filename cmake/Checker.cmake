# One call builds a problem's checker for every judge: checker_add_checker makes one executable per
# calling convention of convention/ (the list cmake/Sources.cmake reads from it), each the same
# check. Included by this project's CMakeLists.txt after Sources.cmake and the libraries
# checker_core (the framework and the platform) and checker_jury (the jury's message).
#
#   checker_add_checker(NAME <name> FUNCTION <function> SOURCES <file>...
#                       [ANSWER_MAY_BE_MISSING] [PROGRAMS <variable>])
#
# NAME names the executables: <name> for the checker's own convention, <name>-package,
# <name>-testlib and so on for the judges' (this problem's are checker, checker-package, ...).
# FUNCTION is the check, a function of namespace checker taking the Judging and returning the
# Decision (framework/author.h), defined in SOURCES, which become the library <name>_check.
# ANSWER_MAY_BE_MISSING reads a missing answer file as an empty one instead of failing. PROGRAMS
# names a variable that receives the executables' target names, in the conventions' order.
function(checker_add_checker)
  cmake_parse_arguments(PARSE_ARGV 0 arg "ANSWER_MAY_BE_MISSING" "NAME;FUNCTION;PROGRAMS"
                        "SOURCES")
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
endfunction()
