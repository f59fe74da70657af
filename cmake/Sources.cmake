# The product's sources, relative to the project's root: one list for the checker's build, the
# fuzz targets and the single-file sources.
#   CHECKER_PORTABLE_SOURCES   the framework and the platform, the same on every system
#   CHECKER_CHECK_SOURCES      the number parser and the answer check, without the entry point
#   CHECKER_JURY_SOURCES       the jury's message, for the judge executables alone
#   CHECKER_SOURCES_<name>     a convention's sources besides convention/<name>.cpp (read from it)
#   CHECKER_REPORT_SOURCES     the jury's tool, any problem's checker-report, without its entry
#                              point (CHECKER_REPORT_ENTRY_POINT), which takes the problem's check
#   CHECKER_REPORT_ANSWER_LINT_SOURCES  this problem's answer lint over a set, in its report
#   CHECKER_ANSWER_VALIDATOR_SOURCES  its answer checks as a package's answer validator, and
#                              the portable sources it takes (its single-file source has no more)
#   CHECKER_SYSTEM_SOURCES     per system: each name takes _posix.cpp or _win.cpp
#   CHECKER_CONVENTIONS        one executable each: convention/<name>.cpp (read from convention/)
#   CHECKER_EXECUTABLE_<name>  the executable's file name for each convention (from its header)
#   CHECKER_JUDGES_<name>      the judges it is for, named in its single-file source (the same)
set(CHECKER_PORTABLE_SOURCES
  framework/short_string.cpp
  platform/code_page.cpp
  platform/hidden_characters.cpp
  framework/reason.cpp
  framework/line_place.cpp
  framework/stream.cpp
  framework/judging.cpp
  framework/startup.cpp
  framework/verdict.cpp
  framework/decision.cpp
  framework/report.cpp
  framework/decimal.cpp
  framework/decimal_value.cpp
  framework/token_reader.cpp
  framework/real_comparison.cpp
  platform/extended_x87.cpp
)
set(CHECKER_CHECK_SOURCES check/number_parser.cpp check/answer_check.cpp)
set(CHECKER_JURY_SOURCES convention/jury_message.cpp)
set(CHECKER_REPORT_SOURCES
  jury/report_run.cpp
  jury/test_set.cpp
  jury/package_flags.cpp
  jury/pair_check.cpp
  jury/answer_self_judging.cpp
  jury/file_pieces.cpp
  jury/report.cpp
  jury/quoting.cpp
  jury/terminal_report.cpp
  jury/html_report.cpp
  jury/json_report.cpp
  jury/expectation.cpp
  jury/safe_file.cpp
  jury/zip_set.cpp
)
set(CHECKER_REPORT_ENTRY_POINT jury/report_main.cpp)
set(CHECKER_REPORT_ANSWER_LINT_SOURCES jury/answer_lint.cpp jury/set_answer_lint.cpp)
set(CHECKER_ANSWER_VALIDATOR_SOURCES
  jury/quoting.cpp
  jury/answer_lint.cpp
  jury/answer_validator.cpp
)
set(CHECKER_ANSWER_VALIDATOR_PORTABLE_SOURCES
  framework/short_string.cpp
  platform/code_page.cpp
  platform/hidden_characters.cpp
  framework/reason.cpp
  framework/decimal.cpp
  framework/decimal_value.cpp
  platform/extended_x87.cpp
  check/number_parser.cpp
)
set(CHECKER_SYSTEM_SOURCES
  platform/console
  platform/tone
  platform/file
  platform/report_file
  platform/process
  platform/system_error
)
# The entry point of every checker's executables, and this problem's check in it: the function
# and whether it takes a missing answer file for an empty one.
set(CHECKER_ENTRY_POINT framework/main.cpp)
set(CHECKER_CHECK_FUNCTION CheckAnswer)
set(CHECKER_CHECK_ANSWER_FILE MayBeMissing)

# The one list of the judges, read from the conventions themselves: every convention/<name>.h
# whose first comment has the lines "// Executable: <file name>" and "// Judges: <who runs it>"
# (the judges' text going on in lines that begin "//   ")
# is one executable, built from convention/<name>.cpp with whatever else of convention/ it
# includes (a part it shares with another convention, as PC^2's judgement names). The checker's
# own convention comes first, the judges' after it by name. A new judge is its own files.
get_filename_component(checker_sources_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(GLOB convention_headers RELATIVE ${checker_sources_root}/convention
     ${checker_sources_root}/convention/*.h)
list(SORT convention_headers)
set(CHECKER_CONVENTIONS)
foreach(header IN LISTS convention_headers)
  file(STRINGS ${checker_sources_root}/convention/${header} executable
       REGEX "^// Executable: " LIMIT_COUNT 1)
  if(NOT executable)
    continue()
  endif()
  string(REGEX REPLACE "\\.h$" "" name "${header}")
  # The judges' line, and the lines that go on with it ("//   " and more).
  file(READ ${checker_sources_root}/convention/${header} text)
  string(REGEX MATCH "\n// Judges: [^\n]*(\n//   [^\n]*)*" judges "\n${text}")
  string(REGEX REPLACE "^\n// Judges: " "" judges "${judges}")
  string(REGEX REPLACE "\n//  +" " " judges "${judges}")
  string(REGEX REPLACE "^// Executable: " "" CHECKER_EXECUTABLE_${name} "${executable}")
  set(CHECKER_JUDGES_${name} "${judges}")
  if(name STREQUAL "native")
    list(PREPEND CHECKER_CONVENTIONS ${name})
  else()
    list(APPEND CHECKER_CONVENTIONS ${name})
  endif()
endforeach()
# What each convention includes of convention/ besides its own files and the jury's message.
foreach(name IN LISTS CHECKER_CONVENTIONS)
  set(CHECKER_SOURCES_${name})
  foreach(file IN ITEMS ${name}.h ${name}.cpp)
    file(STRINGS ${checker_sources_root}/convention/${file} includes
         REGEX "^#include \"convention/[a-z0-9_]+\\.h\"")
    foreach(include IN LISTS includes)
      string(REGEX REPLACE "^#include \"convention/([a-z0-9_]+)\\.h\".*" "\\1" part
             "${include}")
      if(part STREQUAL name OR part IN_LIST CHECKER_CONVENTIONS OR part STREQUAL "jury_message"
         OR NOT EXISTS ${checker_sources_root}/convention/${part}.cpp)
        continue()
      endif()
      list(APPEND CHECKER_SOURCES_${name} convention/${part}.cpp)
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES CHECKER_SOURCES_${name})
endforeach()

# The system sources for `system` (posix or win), as paths under `root`, into `variable`.
function(checker_system_sources variable system root)
  set(sources)
  foreach(source IN LISTS CHECKER_SYSTEM_SOURCES)
    list(APPEND sources ${root}/${source}_${system}.cpp)
  endforeach()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
