# The product's sources, relative to the project's root: one list for the checker's build, the
# fuzz targets and the single-file sources.
#   CHECKER_PORTABLE_SOURCES   the framework and the platform, the same on every system
#   CHECKER_CHECK_SOURCES      the number parser and the answer check, without the entry point
#   CHECKER_JURY_SOURCES       the jury's message, for the judge executables alone
#   CHECKER_SOURCES_<name>     a convention's sources besides convention/<name>.cpp
#   CHECKER_REPORT_SOURCES     the jury's tool checker-report, over the answer check
#   CHECKER_ANSWER_VALIDATOR_SOURCES  its answer checks as a package's answer validator, and
#                              the portable sources it takes (its single-file source has no more)
#   CHECKER_SYSTEM_SOURCES     per system: each name takes _posix.cpp or _win.cpp
#   CHECKER_CONVENTIONS        one executable each: convention/<name>.cpp
#   CHECKER_EXECUTABLE_<name>  the executable's file name for each convention
#   CHECKER_JUDGES_<name>      the judges it is for, named in its single-file source
set(CHECKER_PORTABLE_SOURCES
  framework/short_string.cpp
  platform/code_page.cpp
  framework/reason.cpp
  framework/line_place.cpp
  framework/stream.cpp
  framework/judging.cpp
  framework/startup.cpp
  framework/verdict.cpp
  framework/conclusion.cpp
  framework/report.cpp
  framework/decimal.cpp
  platform/extended_x87.cpp
)
set(CHECKER_CHECK_SOURCES check/number_parser.cpp check/answer_check.cpp)
set(CHECKER_JURY_SOURCES convention/jury_message.cpp)
# CHECKER_SOURCES_<name>: what a convention shares with another one alone: PC^2's judgement names,
# for the PC2 interface's executable and the problem package's CLICS interface; ejudge's argument
# in the answer's place, for checker-ejudge and checker-testlib, which ejudge starts in its
# testlib mode.
set(CHECKER_SOURCES_package convention/pc2_judgement.cpp)
set(CHECKER_SOURCES_pc2 convention/pc2_judgement.cpp)
set(CHECKER_SOURCES_testlib convention/ejudge_call.cpp)
set(CHECKER_SOURCES_ejudge convention/ejudge_call.cpp)
set(CHECKER_REPORT_SOURCES
  jury/main.cpp
  jury/test_set.cpp
  jury/answer_lint.cpp
  jury/pair_check.cpp
  jury/report.cpp
  jury/quoting.cpp
  jury/terminal_report.cpp
  jury/html_report.cpp
  jury/json_report.cpp
)
set(CHECKER_ANSWER_VALIDATOR_SOURCES
  jury/quoting.cpp
  jury/answer_lint.cpp
  jury/answer_validator.cpp
)
set(CHECKER_ANSWER_VALIDATOR_PORTABLE_SOURCES
  framework/short_string.cpp
  platform/code_page.cpp
  framework/reason.cpp
  framework/decimal.cpp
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
set(CHECKER_ENTRY_POINT check/main.cpp)
set(CHECKER_CONVENTIONS native package testlib cms ejudge pc2 boca)
set(CHECKER_EXECUTABLE_native checker)
set(CHECKER_EXECUTABLE_package checker-package)
set(CHECKER_EXECUTABLE_testlib checker-testlib)
set(CHECKER_EXECUTABLE_cms checker-cms)
set(CHECKER_EXECUTABLE_ejudge checker-ejudge)
set(CHECKER_EXECUTABLE_pc2 checker-pc2)
set(CHECKER_EXECUTABLE_boca checker-boca)
set(CHECKER_JUDGES_native
    "judges that call it by its own convention (input, output, answer, result file)")
set(CHECKER_JUDGES_package
    "problemtools and DOMjudge, as the output validator of a problem package")
set(CHECKER_JUDGES_testlib
    "Polygon and Codeforces, Yandex.Contest, DMOJ and ejudge in testlib mode (a testlib checker)")
set(CHECKER_JUDGES_cms "CMS, as the task's checker (output comparison by a checker)")
set(CHECKER_JUDGES_ejudge "ejudge, as the problem's check_cmd with use_corr = 1")
set(CHECKER_JUDGES_pc2 "PC^2, as a problem's custom validator in its PC2 validator interface")
set(CHECKER_JUDGES_boca "BOCA, as the compare step of a problem package (compare/<language>)")

# The system sources for `system` (posix or win), as paths under `root`, into `variable`.
function(checker_system_sources variable system root)
  set(sources)
  foreach(source IN LISTS CHECKER_SYSTEM_SOURCES)
    list(APPEND sources ${root}/${source}_${system}.cpp)
  endforeach()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
