# A problem's packages as judges import them, from the setter's own problem package folder, with the
# problem's checker as the output validator: checker_add_packages, which checker_add_checker calls
# for its PACKAGE <folder>. Included by cmake/Checker.cmake.
#
#   checker_add_packages(NAME <name> FOLDER <folder> [FOLDER_2025_09 <folder>] [BOCA_INFO <file>]
#                        [PROBLEM <short name>] [DIRECTORY <directory>] [ANSWER_VALIDATOR <file>]
#                        [SINGLE_TARGET <target> SINGLE_DIR <directory>])
#
# FOLDER is the problem package as the setter writes it, in the legacy layout: problem.yaml,
# data/sample/ and data/secret/ (<case>.in and <case>.ans), submissions/accepted/,
# submissions/wrong_answer/ and the rest, input_validators/ and problem_statement/ where it has
# them. Its output_validators/ is not copied: the validator is output_validators/<name>/ holding
# the single-file source <name>-package.cpp and a `build` script that compiles it (the folder's own
# output_validators/<name>/build where it has one), so that the judge builds the validator itself
# (DOMjudge keeps the executable bit of no file but `build` and `run`). Written into DIRECTORY
# (<current build directory>/<name>-packages by default) by the target <name>-packages:
#   package/, package.zip                the legacy package, and its files at the top of a zip
#   package-2025-09/<problem>/, package-2025-09.zip
#                                        the package in the format's version 2025-09, in a folder
#                                        named as BAPCtools wants a problem's ([a-z0-9]+: PROBLEM,
#                                        by default NAME without its other characters)
#   boca/, boca.zip                      BOCA's problem zip, where CHECKER_BOCA_SAMPLE names BOCA's
#                                        sample package
# The 2025-09 package is the legacy one with problem_statement/ as statement/ and the validator in
# output_validator/, then FOLDER_2025_09's files over it (its own problem.yaml, test_group.yaml
# files, data/valid_output/ and data/invalid_output/, answer_validators/, ...). Without a
# problem.yaml there, the build derives one from the legacy one: its keys but
# problem_format_version, validation, validator_flags and type, under problem_format_version
# 2025-09 and type pass-fail, and a uuid made from PROBLEM where it has none. validator_flags has no
# place in that file: the 2025-09 package takes a test_group.yaml's output_validator_args instead.
# ANSWER_VALIDATOR is a source put into answer_validators/<name>/ of the 2025-09 package, beside
# the build script FOLDER_2025_09 gives there.
# BOCA's zip is laid out as BOCA's sample package (doc/problemexamples/problemtemplate of BOCA),
# for every language the sample has a run script for (run/<ext>): compare/<ext> is the executable
# <name>-boca itself (BOCA extracts that one file and runs it), compile/<ext>, run/<ext> and
# limits/<ext> are the sample's own scripts; description/ holds BOCA_INFO as problem.info (by
# default one naming PROBLEM, the problem.yaml's name and the statement) and problem_statement/'s
# files, input/ and output/ the test cases of data/ as <group>-<case>, zipped from inside the
# folder as BOCA's own packages are.
# SINGLE_TARGET and SINGLE_DIR name the target that writes the single-file sources and their folder:
# by default those of checker_add_checker, <name>-single.
include_guard(GLOBAL)
get_filename_component(checker_boca_sample_default
  "${CMAKE_CURRENT_LIST_DIR}/../../shared/tools/judgekit/boca/upstream/doc/problemexamples/\
problemtemplate" ABSOLUTE)
set(CHECKER_BOCA_SAMPLE ${checker_boca_sample_default}
    CACHE PATH "BOCA's sample package, whose compile/, run/ and limits/ scripts the zip takes")

# The languages of BOCA's sample package in `variable`, empty where there is none: each run/<ext>,
# which a language BOCA runs needs (without it BOCA gives up on the run: "problem package file is
# invalid (9)"), with its compile/<ext> and limits/<ext>. Said once per build.
function(checker_boca_languages variable)
  set(${variable} "" PARENT_SCOPE)
  if(NOT IS_DIRECTORY ${CHECKER_BOCA_SAMPLE}/run OR CMAKE_CROSSCOMPILING)
    message(STATUS "No BOCA problem zip: no BOCA sample package at CHECKER_BOCA_SAMPLE")
    return()
  endif()
  file(GLOB languages CONFIGURE_DEPENDS RELATIVE ${CHECKER_BOCA_SAMPLE}/run
       ${CHECKER_BOCA_SAMPLE}/run/*)
  list(SORT languages)
  foreach(language IN LISTS languages)
    foreach(step compile limits)
      if(NOT EXISTS ${CHECKER_BOCA_SAMPLE}/${step}/${language})
        message(FATAL_ERROR "BOCA's sample package ${CHECKER_BOCA_SAMPLE} has run/${language} "
                            "but no ${step}/${language}, which BOCA needs as well")
      endif()
    endforeach()
  endforeach()
  get_property(said GLOBAL PROPERTY checker_boca_languages_said)
  if(NOT said)
    set_property(GLOBAL PROPERTY checker_boca_languages_said TRUE)
    # The languages of a new BOCA contest (fcontest.php, insertlanguages) the sample cannot give.
    set(missing c cpp java kt py3)
    list(REMOVE_ITEM missing ${languages})
    message(STATUS "BOCA problem zips for the languages ${languages}")
    if(missing)
      message(STATUS "BOCA problem zips: no scripts in the sample package for ${missing}, "
                     "languages of BOCA's default contest; runs in them are not judged")
    endif()
  endif()
  set(${variable} ${languages} PARENT_SCOPE)
endfunction()

function(checker_add_packages)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;FOLDER;FOLDER_2025_09;BOCA_INFO;PROBLEM;\
DIRECTORY;ANSWER_VALIDATOR;SINGLE_TARGET;SINGLE_DIR" "")
  if(NOT arg_NAME OR NOT arg_FOLDER)
    message(FATAL_ERROR "checker_add_packages needs NAME and FOLDER")
  endif()
  if(NOT CHECKER_SINGLE_SOURCES OR (DEFINED CHECKER_PACKAGES AND NOT CHECKER_PACKAGES))
    return()
  endif()
  set(name ${arg_NAME})
  get_filename_component(source ${arg_FOLDER} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT EXISTS ${source}/problem.yaml)
    message(FATAL_ERROR "checker_add_packages: ${source} holds no problem.yaml")
  endif()
  # Without it problemtools and DOMjudge judge with their default comparison, not this checker.
  file(READ ${source}/problem.yaml legacy_yaml)
  checker_yaml_value(validation "${legacy_yaml}" validation)
  if(NOT validation MATCHES "^custom")
    message(FATAL_ERROR "checker_add_packages: ${source}/problem.yaml has no \"validation: custom\" "
                        "line: problemtools and DOMjudge would judge the package with their "
                        "default comparison instead of ${name}")
  endif()
  set(problem ${arg_PROBLEM})
  if(NOT problem)
    string(TOLOWER "${name}" problem)
    string(REGEX REPLACE "[^a-z0-9]" "" problem "${problem}")
  endif()
  set(directory ${arg_DIRECTORY})
  if(NOT directory)
    set(directory ${CMAKE_CURRENT_BINARY_DIR}/${name}-packages)
  endif()
  set(single_target ${arg_SINGLE_TARGET})
  set(single_dir ${arg_SINGLE_DIR})
  if(NOT single_target)
    set(single_target ${name}-single)
    set(single_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}-single)
  endif()
  set(validator_source ${single_dir}/${name}-package.cpp)
  file(MAKE_DIRECTORY ${directory})

  # The setter's files, sorted; output_validators/ left out, the validator's two files after them.
  file(GLOB_RECURSE files RELATIVE ${source} CONFIGURE_DEPENDS ${source}/*)
  list(SORT files)
  list(FILTER files EXCLUDE REGEX "^output_validators/")
  set(copies ${files})
  list(TRANSFORM copies PREPEND ${source}/)
  set(build_script ${source}/output_validators/${name}/build)
  if(NOT EXISTS ${build_script})
    set(build_script ${directory}/validator/build)
    file(CONFIGURE OUTPUT ${build_script} CONTENT [[#!/bin/sh
# The judging system (DOMjudge, problemtools, BAPCtools) runs this once, in its own copy of this
# directory: it compiles the checker's single-file source @name@-package.cpp, which the
# checker's build puts beside this script, into the validator `run`.
exec g++ -O2 -std=gnu++20 -o run @name@-package.cpp
]] @ONLY)
    file(CHMOD ${build_script} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
         GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()

  set(legacy ${directory}/package)
  set(legacy_zip ${directory}/package.zip)
  set(validator output_validators/${name})
  add_custom_command(OUTPUT ${legacy_zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${legacy}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${legacy}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${legacy}/output_validators
    COMMAND ${CMAKE_COMMAND} -E make_directory ${legacy}/${validator}
    COMMAND ${CMAKE_COMMAND} -E copy ${build_script} ${legacy}/${validator}/build
    COMMAND ${CMAKE_COMMAND} -E copy ${validator_source} ${legacy}/${validator}/${name}-package.cpp
    COMMAND ${CMAKE_COMMAND} -E rm -f ${legacy_zip}
    COMMAND ${CMAKE_COMMAND} -E chdir ${legacy}
            ${CMAKE_COMMAND} -E tar cf ${legacy_zip} --format=zip
            ${files} ${validator}/build ${validator}/${name}-package.cpp
    DEPENDS ${copies} ${build_script} ${validator_source}
    COMMENT "Writing ${name}'s problem package ${legacy_zip}"
    VERBATIM)
  set(outputs ${legacy_zip})

  # The 2025-09 package: the legacy files renamed, the overlay's over them.
  set(parent_2025 ${directory}/package-2025-09)
  set(package_2025 ${parent_2025}/${problem})
  set(zip_2025 ${directory}/package-2025-09.zip)
  set(files_2025)
  foreach(file IN LISTS files)
    if(NOT file STREQUAL "problem.yaml")
      string(REGEX REPLACE "^problem_statement/" "statement/" file ${file})
      list(APPEND files_2025 ${file})
    endif()
  endforeach()
  set(overlay_commands)
  set(overlay_copies)
  if(arg_FOLDER_2025_09)
    get_filename_component(overlay ${arg_FOLDER_2025_09} ABSOLUTE
                           BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE overlay_files RELATIVE ${overlay} CONFIGURE_DEPENDS ${overlay}/*)
    list(APPEND files_2025 ${overlay_files})
    set(overlay_copies ${overlay_files})
    list(TRANSFORM overlay_copies PREPEND ${overlay}/)
    set(overlay_commands COMMAND ${CMAKE_COMMAND} -E copy_directory ${overlay} ${package_2025})
  endif()
  if(NOT "problem.yaml" IN_LIST files_2025)
    set(derived ${directory}/problem-2025-09.yaml)
    checker_derive_problem_yaml(${source}/problem.yaml ${derived} ${problem})
    list(APPEND overlay_commands COMMAND ${CMAKE_COMMAND} -E copy ${derived}
                                         ${package_2025}/problem.yaml)
    list(APPEND overlay_copies ${derived})
    list(APPEND files_2025 problem.yaml)
  endif()
  list(REMOVE_DUPLICATES files_2025)
  list(SORT files_2025)
  list(APPEND files_2025 output_validator/build output_validator/${name}-package.cpp)
  set(statement_commands)
  if(EXISTS ${source}/problem_statement)
    set(statement_commands COMMAND ${CMAKE_COMMAND} -E chdir ${package_2025}
                                   ${CMAKE_COMMAND} -E rename problem_statement statement)
  endif()
  set(answer_commands)
  set(answer_depends)
  if(arg_ANSWER_VALIDATOR)
    get_filename_component(answer_name ${arg_ANSWER_VALIDATOR} NAME)
    set(answer_commands COMMAND ${CMAKE_COMMAND} -E copy ${arg_ANSWER_VALIDATOR}
                                ${package_2025}/answer_validators/${name})
    set(answer_depends ${arg_ANSWER_VALIDATOR})
    list(APPEND files_2025 answer_validators/${name}/${answer_name})
  endif()
  add_custom_command(OUTPUT ${zip_2025}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${parent_2025}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${package_2025}
    COMMAND ${CMAKE_COMMAND} -E chdir ${package_2025}
            ${CMAKE_COMMAND} -E rm -rf output_validators problem.yaml
    ${statement_commands}
    ${overlay_commands}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_2025}/output_validator
    COMMAND ${CMAKE_COMMAND} -E copy ${build_script} ${validator_source}
            ${package_2025}/output_validator
    ${answer_commands}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip_2025}
    COMMAND ${CMAKE_COMMAND} -E chdir ${package_2025}
            ${CMAKE_COMMAND} -E tar cf ${zip_2025} --format=zip ${files_2025}
    DEPENDS ${copies} ${overlay_copies} ${build_script} ${validator_source} ${answer_depends}
    COMMENT "Writing ${name}'s problem package ${zip_2025}"
    VERBATIM)
  list(APPEND outputs ${zip_2025})

  # BOCA's zip.
  checker_boca_languages(languages)
  set(boca_depends)
  if(languages)
    set(boca ${directory}/boca)
    set(boca_zip ${directory}/boca.zip)
    set(info ${arg_BOCA_INFO})
    set(statements ${files})
    list(FILTER statements INCLUDE REGEX "^problem_statement/")
    if(NOT info)
      set(info ${directory}/problem.info)
      checker_derive_boca_info(${source}/problem.yaml ${info} ${problem} "${statements}" ${name})
    else()
      get_filename_component(info ${info} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(commands COMMAND ${CMAKE_COMMAND} -E copy ${info} ${boca}/description/problem.info)
    set(boca_files description/problem.info)
    set(boca_depends ${info})
    foreach(file IN LISTS statements)
      string(REGEX REPLACE "^problem_statement/" "description/" copy ${file})
      list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${source}/${file} ${boca}/${copy})
      list(APPEND boca_files ${copy})
      list(APPEND boca_depends ${source}/${file})
    endforeach()
    foreach(language IN LISTS languages)
      foreach(step compile run limits)
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy
             ${CHECKER_BOCA_SAMPLE}/${step}/${language} ${boca}/${step}/${language})
        list(APPEND boca_files ${step}/${language})
        list(APPEND boca_depends ${CHECKER_BOCA_SAMPLE}/${step}/${language})
      endforeach()
      list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${name}-boca>
                                   ${boca}/compare/${language})
      list(APPEND boca_files compare/${language})
    endforeach()
    foreach(file IN LISTS files)
      if(file MATCHES "^data/([^/]+)/(.+)\\.(in|ans)$")
        string(REPLACE "/" "-" case "${CMAKE_MATCH_1}-${CMAKE_MATCH_2}")
        set(folder input)
        if(CMAKE_MATCH_3 STREQUAL "ans")
          set(folder output)
        endif()
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${source}/${file}
                                     ${boca}/${folder}/${case})
        list(APPEND boca_files ${folder}/${case})
        list(APPEND boca_depends ${source}/${file})
      endif()
    endforeach()
    list(SORT boca_files)
    add_custom_command(OUTPUT ${boca_zip}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${boca}
      ${commands}
      COMMAND ${CMAKE_COMMAND} -E rm -f ${boca_zip}
      COMMAND ${CMAKE_COMMAND} -E chdir ${boca}
              ${CMAKE_COMMAND} -E tar cf ${boca_zip} --format=zip ${boca_files}
      DEPENDS ${boca_depends} ${name}-boca
      COMMENT "Writing ${name}'s BOCA problem zip ${boca_zip}"
      VERBATIM)
    list(APPEND outputs ${boca_zip})
  endif()

  add_custom_target(${name}-packages ALL DEPENDS ${outputs})
  add_dependencies(${name}-packages ${single_target})
endfunction()

# `content` written to `file` unless the file holds it already, so that what depends on it is not
# made again.
function(checker_write_changed file content)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${file} "${content}")
endfunction()

# The top-level `key: value` of a problem.yaml's text, empty where it has none or a value on
# lines of its own.
function(checker_yaml_value variable text key)
  set(${variable} "" PARENT_SCOPE)
  if("\n${text}" MATCHES "\n${key}:[ \t]*([^\n#]*[^\n# \t])")
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()

# The 2025-09 problem.yaml derived from a legacy one (see checker_add_packages), rewritten only
# when it changes.
function(checker_derive_problem_yaml legacy output problem)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${legacy})
  file(READ ${legacy} text)
  checker_yaml_value(flags "${text}" validator_flags)
  if(flags)
    message(WARNING "${legacy}: validator_flags has no place in the 2025-09 problem.yaml; give a "
                    "test_group.yaml with output_validator_args in FOLDER_2025_09")
  endif()
  # Each dropped key with the indented lines of its value.
  string(REGEX REPLACE
         "\n(problem_format_version|validation|validator_flags|type):[^\n]*(\n[ \t][^\n]*)*" ""
         text "\n${text}")
  string(REGEX REPLACE "^\n" "" text "${text}")
  set(head "problem_format_version: 2025-09\ntype: pass-fail\n")
  checker_yaml_value(uuid "${text}" uuid)
  if(NOT uuid)
    # The same problem gets the same uuid in every build.
    string(UUID uuid NAMESPACE 2f1e6c3a-8b47-4d0e-9c5a-7e3b1d2f4a60 NAME ${problem} TYPE SHA1)
    string(APPEND head "uuid: ${uuid}\n")
  endif()
  checker_write_changed(${output}
                        "# Derived by the build from the legacy problem.yaml.\n${head}${text}")
endfunction()

# BOCA's problem.info for a problem that gives none: its short name, the problem.yaml's name (or
# NAME) and the first statement file, rewritten only when it changes.
function(checker_derive_boca_info legacy output problem statements name)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${legacy})
  file(READ ${legacy} text)
  checker_yaml_value(full "${text}" name)
  if(NOT full)
    set(full ${name})
  endif()
  set(info "basename=${problem}\nfullname=${full}\n")
  if(statements)
    list(GET statements 0 first)
    get_filename_component(first ${first} NAME)
    string(APPEND info "descfile=${first}\n")
  endif()
  checker_write_changed(${output} "${info}")
endfunction()
