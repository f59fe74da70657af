# The examples' run (target run-examples, the examples workflow): the checker on every bundled
# example, its verdicts shown on the terminal. In a cross build the checker runs under the
# emulator, through the host program that starts it there.
add_custom_target(run-examples
  COMMAND ${CMAKE_COMMAND} -E env CHECKER=${CHECKER_PROGRAM}
          sh ${CMAKE_CURRENT_SOURCE_DIR}/examples/run.sh
  DEPENDS checker
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/examples
  USES_TERMINAL)
if(CMAKE_CROSSCOMPILING_EMULATOR)
  add_dependencies(run-examples checker_emulated)
endif()
