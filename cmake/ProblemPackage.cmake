# The problem package of examples/package as a judge imports it: a copy whose output validator is
# the single-file checker-package.cpp beside the `build` script that compiles it, both in
# output_validators/checker/, so that problemtools and DOMjudge build the validator themselves
# (DOMjudge keeps the executable bit of no file but `build` and `run`: a prebuilt validator would
# arrive unable to run). Written by every build:
#   <build dir>/package/       the package as a directory (problemtools verifies it)
#   <build dir>/package.zip    the same files at the top of a zip, to import in DOMjudge
# Included from the top-level CMakeLists.txt after the `single` target, whose source it copies.
set(CHECKER_PROBLEM_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)
set(CHECKER_PROBLEM_PACKAGE_ZIP ${PROJECT_BINARY_DIR}/package.zip)

set(package_source ${PROJECT_SOURCE_DIR}/examples/package)
file(GLOB_RECURSE package_files RELATIVE ${package_source} CONFIGURE_DEPENDS ${package_source}/*)
list(SORT package_files)
list(FILTER package_files EXCLUDE REGEX "^output_validators/")
set(package_copies)
foreach(file IN LISTS package_files)
  list(APPEND package_copies ${package_source}/${file})
endforeach()
# The validator: the build script of examples/package and the generated source, nothing else
# (no executable a checkout may have left there).
list(APPEND package_files output_validators/checker/build)
set(package_validator output_validators/checker/checker-package.cpp)

add_custom_command(OUTPUT ${CHECKER_PROBLEM_PACKAGE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CHECKER_PROBLEM_PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${package_source} ${CHECKER_PROBLEM_PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CHECKER_PROBLEM_PACKAGE_DIR}/output_validators
  COMMAND ${CMAKE_COMMAND} -E make_directory
          ${CHECKER_PROBLEM_PACKAGE_DIR}/output_validators/checker
  COMMAND ${CMAKE_COMMAND} -E copy ${package_source}/output_validators/checker/build
          ${CHECKER_PROBLEM_PACKAGE_DIR}/output_validators/checker/build
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/single/checker-package.cpp
          ${CHECKER_PROBLEM_PACKAGE_DIR}/${package_validator}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${CHECKER_PROBLEM_PACKAGE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CHECKER_PROBLEM_PACKAGE_DIR}
          ${CMAKE_COMMAND} -E tar cf ${CHECKER_PROBLEM_PACKAGE_ZIP} --format=zip
          ${package_files} ${package_validator}
  DEPENDS ${package_copies} ${package_source}/output_validators/checker/build
          ${PROJECT_BINARY_DIR}/single/checker-package.cpp
  COMMENT "Writing the problem package package.zip"
  VERBATIM)
add_custom_target(problem-package ALL DEPENDS ${CHECKER_PROBLEM_PACKAGE_ZIP})
add_dependencies(problem-package single)

# The same problem in the format's version 2025-09, for BAPCtools and DOMjudge HEAD: the legacy
# package's files with its folders under their new names (output_validator/, statement/; the
# input validators keep input_validators/, where BAPCtools looks for them), and from examples/package-2025-09 the problem.yaml of that version, the test
# group's test_group.yaml and the validator's own test cases, data/valid_output and
# data/invalid_output; the answer validator answer_validators/checker/ (its build script, and the
# single-file source answer-validator.cpp of checker-report's answer checks) for BAPCtools.
# Written by every build:
#   <build dir>/package-2025-09/roads/  the package as a directory (BAPCtools validates it), in a
#                                       folder named as BAPCtools wants a problem's: [a-z0-9]+
#   <build dir>/package-2025-09.zip     the same files at the top of a zip, to import in DOMjudge
set(package_2025_parent ${PROJECT_BINARY_DIR}/package-2025-09)
set(CHECKER_PROBLEM_PACKAGE_2025_DIR ${package_2025_parent}/roads)
set(CHECKER_PROBLEM_PACKAGE_2025_ZIP ${PROJECT_BINARY_DIR}/package-2025-09.zip)

set(package_2025_source ${PROJECT_SOURCE_DIR}/examples/package-2025-09)
file(GLOB_RECURSE package_2025_overlay RELATIVE ${package_2025_source} CONFIGURE_DEPENDS
     ${package_2025_source}/*)
set(package_2025_files)
foreach(file IN LISTS package_files)
  if(file STREQUAL "problem.yaml" OR file MATCHES "^output_validators/")
    continue()
  endif()
  string(REGEX REPLACE "^problem_statement/" "statement/" file ${file})
  list(APPEND package_2025_files ${file})
endforeach()
list(APPEND package_2025_files ${package_2025_overlay})
list(SORT package_2025_files)
set(package_2025_copies)
foreach(file IN LISTS package_2025_overlay)
  list(APPEND package_2025_copies ${package_2025_source}/${file})
endforeach()
list(APPEND package_2025_files output_validator/build output_validator/checker-package.cpp
     answer_validators/checker/answer-validator.cpp)

add_custom_command(OUTPUT ${CHECKER_PROBLEM_PACKAGE_2025_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${package_2025_parent}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${package_source} ${CHECKER_PROBLEM_PACKAGE_2025_DIR}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CHECKER_PROBLEM_PACKAGE_2025_DIR}
          ${CMAKE_COMMAND} -E rm -rf output_validators problem.yaml
  COMMAND ${CMAKE_COMMAND} -E chdir ${CHECKER_PROBLEM_PACKAGE_2025_DIR}
          ${CMAKE_COMMAND} -E rename problem_statement statement
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${package_2025_source}
          ${CHECKER_PROBLEM_PACKAGE_2025_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CHECKER_PROBLEM_PACKAGE_2025_DIR}/output_validator
  COMMAND ${CMAKE_COMMAND} -E copy ${package_source}/output_validators/checker/build
          ${PROJECT_BINARY_DIR}/single/checker-package.cpp
          ${CHECKER_PROBLEM_PACKAGE_2025_DIR}/output_validator
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/single/answer-validator.cpp
          ${CHECKER_PROBLEM_PACKAGE_2025_DIR}/answer_validators/checker
  COMMAND ${CMAKE_COMMAND} -E rm -f ${CHECKER_PROBLEM_PACKAGE_2025_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CHECKER_PROBLEM_PACKAGE_2025_DIR}
          ${CMAKE_COMMAND} -E tar cf ${CHECKER_PROBLEM_PACKAGE_2025_ZIP} --format=zip
          ${package_2025_files}
  DEPENDS ${package_copies} ${package_2025_copies}
          ${package_source}/output_validators/checker/build
          ${PROJECT_BINARY_DIR}/single/checker-package.cpp
          ${PROJECT_BINARY_DIR}/single/answer-validator.cpp
  COMMENT "Writing the problem package package-2025-09.zip"
  VERBATIM)
add_custom_target(problem-package-2025-09 ALL DEPENDS ${CHECKER_PROBLEM_PACKAGE_2025_ZIP})
add_dependencies(problem-package-2025-09 single)
