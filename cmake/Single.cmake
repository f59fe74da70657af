# The single-file sources in the build: one self-contained source per executable in single/, for
# judges that compile an uploaded checker themselves. The target single writes them with
# SingleSource.cmake from the sources each time it is built, a file rewritten only when it
# changes. single-programs compiles each alone as a judge does (`c++ -O2 FILE`, fully static where
# the product is) into single/bin/ (CHECKER_SINGLE_BIN); with CHECKER_TEST_SINGLE the end-to-end
# tests run those executables in place of the ones linked here.
set(CHECKER_SINGLE_BIN ${PROJECT_BINARY_DIR}/single/bin)
file(MAKE_DIRECTORY ${CHECKER_SINGLE_BIN})
set(single_link_options)
if("-static" IN_LIST CHECKER_PRODUCT_LINK_OPTIONS)
  set(single_link_options -static)
endif()
set(single_sources)
set(single_programs)
foreach(convention IN LISTS CHECKER_CONVENTIONS)
  set(program ${CHECKER_EXECUTABLE_${convention}})
  set(source ${PROJECT_BINARY_DIR}/single/${program}.cpp)
  set(binary ${CHECKER_SINGLE_BIN}/${program}${CMAKE_EXECUTABLE_SUFFIX})
  add_custom_command(OUTPUT ${binary}
    COMMAND ${CMAKE_CXX_COMPILER} -O2 ${single_link_options} ${source} -o ${binary}
    DEPENDS ${source}
    COMMENT "Compiling single/${program}.cpp alone"
    VERBATIM)
  list(APPEND single_sources ${source})
  list(APPEND single_programs ${binary})
endforeach()
# The answer validator a problem package carries, compiled alone as BAPCtools compiles it.
set(source ${PROJECT_BINARY_DIR}/single/answer-validator.cpp)
set(binary ${CHECKER_SINGLE_BIN}/answer-validator${CMAKE_EXECUTABLE_SUFFIX})
add_custom_command(OUTPUT ${binary}
  COMMAND ${CMAKE_CXX_COMPILER} -O2 -std=gnu++20 ${single_link_options} ${source} -o ${binary}
  DEPENDS ${source}
  COMMENT "Compiling single/answer-validator.cpp alone"
  VERBATIM)
list(APPEND single_sources ${source})
list(APPEND single_programs ${binary})
add_custom_target(single
  COMMAND ${CMAKE_COMMAND} -DCHECKER_ROOT=${PROJECT_SOURCE_DIR}
          -DCHECKER_SINGLE_DIR=${PROJECT_BINARY_DIR}/single -DCHECKER_VERSION=${PROJECT_VERSION}
          -P ${PROJECT_SOURCE_DIR}/cmake/SingleSource.cmake
  BYPRODUCTS ${single_sources}
  COMMENT "Writing the single-file sources to ${PROJECT_BINARY_DIR}/single"
  VERBATIM)
add_custom_target(single-programs DEPENDS ${single_programs})
add_dependencies(single-programs single)
