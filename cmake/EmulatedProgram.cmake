# add_emulated_program(<target> <variable>): where a cross build runs its programs under an
# emulator, builds with the host compiler a program that carries <target> and starts it under
# CMAKE_CROSSCOMPILING_EMULATOR (tests/emulated_program.cpp), and sets <variable> to its path;
# elsewhere <variable> is the target's own file. Tests and examples run the result like the real
# program, without the system's help in starting foreign executables.
function(add_emulated_program target variable)
  if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(${variable} $<TARGET_FILE:${target}> PARENT_SCOPE)
    return()
  endif()
  find_program(HOST_CXX NAMES c++ g++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
  list(POP_FRONT emulator emulator_program)
  find_program(EMULATOR_PATH ${emulator_program} REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  list(PREPEND emulator ${EMULATOR_PATH})
  list(JOIN emulator "\", \"" emulator)
  set(header ${PROJECT_BINARY_DIR}/${target}_emulated.h)
  set(program ${PROJECT_BINARY_DIR}/${target}-emulated)
  file(GENERATE OUTPUT ${header} CONTENT
    "#define EMBEDDED_PROGRAM \"$<TARGET_FILE:${target}>\"\n#define EMULATOR_COMMAND \"${emulator}\"\n")
  add_custom_command(OUTPUT ${program}
    COMMAND ${HOST_CXX} -std=c++20 -O2 -Wall -Wextra -Werror -include ${header}
            ${PROJECT_SOURCE_DIR}/tests/emulated_program.cpp -o ${program}
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/tests/emulated_program.cpp ${header}
    VERBATIM)
  add_custom_target(${target}_emulated ALL DEPENDS ${program})
  set(${variable} ${program} PARENT_SCOPE)
endfunction()
