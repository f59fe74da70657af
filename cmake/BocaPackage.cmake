# The problem of examples/package as a BOCA problem zip, laid out as BOCA's sample package
# (doc/problemexamples/problemtemplate of BOCA), for every language the sample package has a run
# script for (run/<ext>: c and cpp in the sample at judgekit's commit; java, py3, ... as well in a
# sample that has them): compare/<ext> is the executable checker-boca itself, and compile/<ext>,
# run/<ext> and limits/<ext> are BOCA's own scripts from the sample package named by
# CHECKER_BOCA_SAMPLE; description/ holds problem.info and the statement, input/ and output/ the
# test cases of data/sample and data/secret as <group>-<name>. Written by every build that finds
# the sample package:
#   <build dir>/boca/       the package as a directory
#   <build dir>/boca.zip    the same files at the top of a zip, made from inside the folder as
#                           BOCA's own packages are, to import in BOCA
# Included after ProblemPackage.cmake, whose list of the example's files it reads.
set(CHECKER_BOCA_SAMPLE
    ${PROJECT_SOURCE_DIR}/../shared/tools/judgekit/boca/upstream/doc/problemexamples/problemtemplate
    CACHE PATH "BOCA's sample package, whose compile/, run/ and limits/ scripts the zip takes")
set(CHECKER_BOCA_PACKAGE_DIR ${PROJECT_BINARY_DIR}/boca)
set(CHECKER_BOCA_PACKAGE_ZIP ${PROJECT_BINARY_DIR}/boca.zip)
if(NOT IS_DIRECTORY ${CHECKER_BOCA_SAMPLE}/run OR CMAKE_CROSSCOMPILING)
  message(STATUS "No BOCA problem zip: no BOCA sample package at CHECKER_BOCA_SAMPLE")
  return()
endif()

# A language BOCA runs needs its run/<ext> (without it BOCA gives up on the run: "problem
# package file is invalid (9)"); compile/<ext> and limits/<ext> come with it.
file(GLOB boca_languages CONFIGURE_DEPENDS RELATIVE ${CHECKER_BOCA_SAMPLE}/run
     ${CHECKER_BOCA_SAMPLE}/run/*)
list(SORT boca_languages)
foreach(language IN LISTS boca_languages)
  foreach(step compile limits)
    if(NOT EXISTS ${CHECKER_BOCA_SAMPLE}/${step}/${language})
      message(FATAL_ERROR "BOCA's sample package ${CHECKER_BOCA_SAMPLE} has run/${language} "
                          "but no ${step}/${language}, which BOCA needs as well")
    endif()
  endforeach()
endforeach()
# The languages of a new BOCA contest (fcontest.php, insertlanguages) that the sample cannot give.
set(boca_missing c cpp java kt py3)
list(REMOVE_ITEM boca_missing ${boca_languages})
message(STATUS "BOCA problem zip for the languages ${boca_languages}")
if(boca_missing)
  message(STATUS "BOCA problem zip: no scripts in the sample package for ${boca_missing}, "
                 "languages of BOCA's default contest; runs in them are not judged")
endif()
set(boca_source ${PROJECT_SOURCE_DIR}/examples/boca)
set(boca_commands)
set(boca_files description/problem.info description/problem.ru.tex)
set(boca_depends ${boca_source}/description/problem.info
                 ${package_source}/problem_statement/problem.ru.tex)
foreach(language IN LISTS boca_languages)
  foreach(step compile run limits)
    list(APPEND boca_commands COMMAND ${CMAKE_COMMAND} -E copy
         ${CHECKER_BOCA_SAMPLE}/${step}/${language} ${CHECKER_BOCA_PACKAGE_DIR}/${step}/${language})
    list(APPEND boca_files ${step}/${language})
    list(APPEND boca_depends ${CHECKER_BOCA_SAMPLE}/${step}/${language})
  endforeach()
  list(APPEND boca_commands
       COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:checker-boca>
               ${CHECKER_BOCA_PACKAGE_DIR}/compare/${language})
  list(APPEND boca_files compare/${language})
endforeach()
foreach(file IN LISTS package_files)
  if(file MATCHES "^data/([^/]+)/(.+)\\.(in|ans)$")
    set(name ${CMAKE_MATCH_1}-${CMAKE_MATCH_2})
    set(folder input)
    if(CMAKE_MATCH_3 STREQUAL "ans")
      set(folder output)
    endif()
    list(APPEND boca_commands COMMAND ${CMAKE_COMMAND} -E copy ${package_source}/${file}
                                      ${CHECKER_BOCA_PACKAGE_DIR}/${folder}/${name})
    list(APPEND boca_files ${folder}/${name})
    list(APPEND boca_depends ${package_source}/${file})
  endif()
endforeach()
list(SORT boca_files)

add_custom_command(OUTPUT ${CHECKER_BOCA_PACKAGE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${CHECKER_BOCA_PACKAGE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${boca_source}/description
          ${CHECKER_BOCA_PACKAGE_DIR}/description
  COMMAND ${CMAKE_COMMAND} -E copy ${package_source}/problem_statement/problem.ru.tex
          ${CHECKER_BOCA_PACKAGE_DIR}/description/problem.ru.tex
  ${boca_commands}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${CHECKER_BOCA_PACKAGE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${CHECKER_BOCA_PACKAGE_DIR}
          ${CMAKE_COMMAND} -E tar cf ${CHECKER_BOCA_PACKAGE_ZIP} --format=zip ${boca_files}
  DEPENDS ${boca_depends} checker-boca
  COMMENT "Writing the BOCA problem zip boca.zip"
  VERBATIM)
add_custom_target(boca-package ALL DEPENDS ${CHECKER_BOCA_PACKAGE_ZIP})
