# Writes each executable as one self-contained source file, for the judges that take a checker as
# a single upload and compile it themselves:
#   cmake -DCHECKER_ROOT=<project root> -DCHECKER_SINGLE_DIR=<directory> -DCHECKER_VERSION=<v>
#         -P SingleSource.cmake
# answer-validator.cpp is checker-report's answer checks as a problem package's answer validator.
# One <executable>.cpp per convention, from the lists in Sources.cmake: the portable sources, the
# POSIX sources under #if !defined(_WIN32), the Windows ones under #if defined(_WIN32), the
# convention and the entry point, which runs the convention CHECKER_CONVENTION names;
# checker-testlib.cpp holds the cms and the ejudge conventions as well, chosen by -DCMS and
# -DEJUDGE, with which CMS and ejudge compile a Polygon package's checker (-DCMS wins where both
# are given). Every project header is inlined once, before the first source that includes it and outside any system guard; one first included
# inside a preprocessor conditional is inlined there under an include guard, and again under that
# guard where it is next included, until it is inlined outside any conditional, as the
# preprocessor would include it. System headers stay where they are. The texts of u8
# literals are written as \u escapes, so the file means the same to a compiler whatever character
# set it reads the source in. A file is rewritten only when its contents change.
# For the tests, -DCHECKER_ESCAPE_IN=<file> -DCHECKER_ESCAPE_OUT=<file> writes the one file with
# its u8 literals escaped, and nothing else.
cmake_minimum_required(VERSION 3.25)

# Before any code: below C++17 one #error, the rest of the file skipped so that nothing else is
# said (the file ends with the #endif); 64-bit file offsets before the first system header, so
# that a 32-bit build reads judged files of 2 GiB or more (platform/large_files.h checks it).
string(CONCAT prologue
  "#if __cplusplus < 201703L && (!defined(_MSVC_LANG) || _MSVC_LANG < 201703L)\n"
  "#error \"this checker needs C++17 or later: compile with -std=c++17 (MSVC: /std:c++17)\"\n"
  "#else\n"
  "#if !defined(_WIN32) && !defined(_FILE_OFFSET_BITS)\n"
  "#define _FILE_OFFSET_BITS 64\n"
  "#endif\n")
set(epilogue "#endif  // C++17 or later\n")

# What the first comment says of -DCMS and -DEJUDGE, in checker-testlib.cpp only.
string(CONCAT cms_note_testlib
  "// Compiled with -DCMS, as CMS compiles the checker of a Polygon package, it is\n"
  "// checker-cms.cpp instead: CMS's arguments, the score on standard output.\n"
  "// Compiled with -DEJUDGE, as ejudge builds the checker of a Polygon package, it is\n"
  "// checker-ejudge.cpp instead: ejudge's arguments and exit statuses.\n")

# In checker-testlib.cpp only, before any code: a testlib.h forced in ahead of the file (CMS 1.5.1's
# Polygon loader compiles check.cpp with -include and its testlib.h) declares a global object
# named checker, which this file's namespace would clash with; the namespace then takes another
# name.
string(CONCAT testlib_prelude_testlib
  "#if defined(_TESTLIB_H_)\n"
  "// testlib.h came first (-include testlib.h): its global object is named checker.\n"
  "#define checker checker_beside_testlib\n"
  "#endif\n")

# The quoted #include lines of `content`, each with its line end, in order, into `variable`.
function(quoted_includes variable content)
  string(REGEX MATCHALL "#include \"[^\"]+\"[^\n]*\n" lines "${content}")
  set(${variable} ${lines} PARENT_SCOPE)
endfunction()

# The header's text with its own project headers inlined in place and #pragma once dropped; empty
# when the header is already in outside any conditional. `conditional` says that this place is
# inside a preprocessor conditional: the header is then inlined under an include guard, and so is
# every later copy of it, while no copy stands outside a conditional (single_inlined lists those
# that do, single_conditional those inlined only inside one so far).
function(inline_header variable header conditional)
  get_property(inlined GLOBAL PROPERTY single_inlined)
  if(header IN_LIST inlined)
    set(${variable} "" PARENT_SCOPE)
    return()
  endif()
  get_property(guarded GLOBAL PROPERTY single_conditional)
  set(guard FALSE)
  if(conditional OR header IN_LIST guarded)
    set(guard TRUE)
  endif()
  if(conditional)
    set_property(GLOBAL APPEND PROPERTY single_conditional ${header})
  else()
    set_property(GLOBAL APPEND PROPERTY single_inlined ${header})
  endif()
  file(READ ${CHECKER_ROOT}/${header} content)
  string(REPLACE "#pragma once\n" "" content "${content}")
  quoted_includes(lines "${content}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#include \"([^\"]+)\".*" "\\1" name "${line}")
    # Inside a conditional when more #if lines than #endif lines stand before it.
    string(FIND "${content}" "${line}" at)
    string(SUBSTRING "\n${content}" 0 ${at} before)
    string(REGEX MATCHALL "\n[ \t]*#[ \t]*if" opened "${before}")
    string(REGEX MATCHALL "\n[ \t]*#[ \t]*endif" closed "${before}")
    list(LENGTH opened opened)
    list(LENGTH closed closed)
    set(inner ${conditional})
    if(opened GREATER closed)
      set(inner TRUE)
    endif()
    inline_header(text ${name} ${inner})
    string(REPLACE "${line}" "${text}" content "${content}")
  endforeach()
  if(guard)
    string(MAKE_C_IDENTIFIER "CHECKER_SINGLE_${header}" macro)
    string(TOUPPER "${macro}" macro)
    set(content "#if !defined(${macro})\n#define ${macro}\n${content}#endif\n")
  endif()
  set(${variable} "// ---- ${header}\n${content}" PARENT_SCOPE)
endfunction()

# A source file: the project headers it includes first, not yet inlined ones only, then its own
# text without those includes, inside `guard` when one is given.
function(inline_source variable source guard)
  if(IS_ABSOLUTE ${source})
    file(READ ${source} content)
  else()
    file(READ ${CHECKER_ROOT}/${source} content)
  endif()
  quoted_includes(lines "${content}")
  set(headers "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#include \"([^\"]+)\".*" "\\1" name "${line}")
    inline_header(text ${name} FALSE)
    string(APPEND headers "${text}")
    string(REPLACE "${line}" "" content "${content}")
  endforeach()
  if(guard)
    set(content "${guard}\n${content}#endif\n")
  endif()
  set(${variable} "${headers}// ---- ${source}\n${content}" PARENT_SCOPE)
endfunction()

# A u8 literal with every character beyond ASCII as a \u escape (\U beyond the basic plane).
function(escape_literal variable literal)
  string(HEX "${literal}" hex)
  string(LENGTH "${hex}" length)
  set(escaped "")
  set(i 0)
  while(i LESS length)
    string(SUBSTRING "${hex}" ${i} 2 byte)
    math(EXPR i "${i} + 2")
    math(EXPR lead "0x${byte}")
    if(lead LESS 128)
      string(ASCII ${lead} character)
      string(APPEND escaped "${character}")
      continue()
    elseif(lead GREATER_EQUAL 240)
      math(EXPR point "${lead} & 7")
      set(continuation 3)
    elseif(lead GREATER_EQUAL 224)
      math(EXPR point "${lead} & 15")
      set(continuation 2)
    else()
      math(EXPR point "${lead} & 31")
      set(continuation 1)
    endif()
    foreach(k RANGE 1 ${continuation})
      string(SUBSTRING "${hex}" ${i} 2 byte)
      math(EXPR i "${i} + 2")
      math(EXPR point "(${point} << 6) | (0x${byte} & 63)")
    endforeach()
    math(EXPR hexadecimal "${point}" OUTPUT_FORMAT HEXADECIMAL)
    string(SUBSTRING "${hexadecimal}" 2 -1 digits)
    string(TOUPPER "${digits}" digits)
    if(point GREATER 65535)
      set(width 8)
      set(prefix "\\U")
    else()
      set(width 4)
      set(prefix "\\u")
    endif()
    string(LENGTH "${digits}" count)
    while(count LESS width)
      string(PREPEND digits "0")
      math(EXPR count "${count} + 1")
    endwhile()
    string(APPEND escaped "${prefix}${digits}")
  endwhile()
  set(${variable} "${escaped}" PARENT_SCOPE)
endfunction()

# Every u8 literal of the code escaped, however many a line holds; those in comments (after a //
# on their line) are left as they are. The text is walked from literal to literal rather than
# split into a list, which would break it at every semicolon.
function(escape_literals variable content)
  set(done "")
  set(rest "${content}")
  while(TRUE)
    string(FIND "${rest}" "u8\"" start)
    if(start EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${rest}" 0 ${start} before)
    string(APPEND done "${before}")
    string(SUBSTRING "${rest}" ${start} -1 rest)
    string(REGEX MATCH "^u8\"([^\"\\\n]|\\\\.)*\"" literal "${rest}")
    if(literal STREQUAL "")
      set(literal "u8\"")
    endif()
    string(LENGTH "${literal}" length)
    string(SUBSTRING "${rest}" ${length} -1 rest)
    string(FIND "${done}" "\n" line_start REVERSE)
    math(EXPR line_start "${line_start} + 1")
    string(SUBSTRING "${done}" ${line_start} -1 line)
    if(NOT line MATCHES "//")
      escape_literal(literal "${literal}")
    endif()
    string(APPEND done "${literal}")
  endwhile()
  set(${variable} "${done}${rest}" PARENT_SCOPE)
endfunction()

if(CHECKER_ESCAPE_IN)
  file(READ ${CHECKER_ESCAPE_IN} text)
  escape_literals(text "${text}")
  file(WRITE ${CHECKER_ESCAPE_OUT} "${text}")
  return()
endif()

if(NOT CHECKER_ROOT OR NOT CHECKER_SINGLE_DIR)
  message(FATAL_ERROR "SingleSource.cmake needs CHECKER_ROOT and CHECKER_SINGLE_DIR")
endif()
include(${CHECKER_ROOT}/cmake/Sources.cmake)

# Another problem's check, as checker_add_checker builds it (cmake/Checker.cmake): its name for
# the executables (checker by default: this problem), its sources (absolute paths), its function,
# whether it reads a missing answer as empty, and what its first comment says it checks.
if(NOT CHECKER_SINGLE_NAME)
  set(CHECKER_SINGLE_NAME checker)
endif()
if(CHECKER_SINGLE_CHECK_SOURCES)
  string(REPLACE "|" ";" CHECKER_CHECK_SOURCES "${CHECKER_SINGLE_CHECK_SOURCES}")
  set(CHECKER_CHECK_FUNCTION ${CHECKER_SINGLE_CHECK_FUNCTION})
  set(CHECKER_CHECK_ANSWER_FILE ${CHECKER_SINGLE_ANSWER_FILE})
endif()
set(single_target single)
if(NOT CHECKER_SINGLE_NAME STREQUAL "checker")
  string(REPLACE "checker-" "${CHECKER_SINGLE_NAME}-" cms_note_testlib "${cms_note_testlib}")
  set(single_target ${CHECKER_SINGLE_NAME}-single)
endif()
if(CHECKER_SINGLE_DESCRIPTION)
  set(description "// ${CHECKER_SINGLE_DESCRIPTION}\n")
else()
  string(CONCAT description
    "// It compares the first line of the output with the jury's answer: a real number within\n"
    "// 0.001 in 80-bit extended precision, or the phrase that the destination cannot be reached.\n")
endif()

# Where the file comes from: the commit, when the sources are a git checkout.
if(NOT CHECKER_VERSION)
  message(FATAL_ERROR "SingleSource.cmake needs CHECKER_VERSION")
endif()
set(origin "")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${CHECKER_ROOT} describe --always
                          "--dirty= with local changes"
                  RESULT_VARIABLE git_result OUTPUT_VARIABLE commit ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(git_result EQUAL 0 AND commit)
    set(origin " at commit ${commit}")
  endif()
endif()

foreach(convention IN LISTS CHECKER_CONVENTIONS)
  string(REGEX REPLACE "^checker" "${CHECKER_SINGLE_NAME}" program
         "${CHECKER_EXECUTABLE_${convention}}")
  set_property(GLOBAL PROPERTY single_inlined "")
  set_property(GLOBAL PROPERTY single_conditional "")
  string(CONCAT text
    "// ${program}.cpp: the contest checker as one self-contained source file, for\n"
    "// ${CHECKER_JUDGES_${convention}}.\n"
    "${description}"
    "// Version ${CHECKER_VERSION}, generated from the project's sources${origin}.\n"
    "// Edit those, not this file: `cmake --build <build dir> --target ${single_target}` writes it anew.\n"
    "// Compile it alone, with no other file and no definitions: g++ -O2 ${program}.cpp (C++17 or\n"
    "// later; clang++ and MinGW-w64 alike). Where long double is not the x87's 80-bit format the\n"
    "// file computes that format in software by itself; -DCHECKER_SOFT_EXTENDED=1 chooses the\n"
    "// software type on x86 too. A line it could not be exact under (-ffast-math, -Ofast,\n"
    "// -ffinite-math-only and the like) stops it with one error naming the flag.\n"
    "${cms_note_${convention}}"
    "${prologue}"
    "${testlib_prelude_${convention}}")
  foreach(source IN LISTS CHECKER_PORTABLE_SOURCES)
    inline_source(part ${source} "")
    string(APPEND text "${part}")
  endforeach()
  foreach(source IN LISTS CHECKER_SYSTEM_SOURCES)
    inline_source(part ${source}_posix.cpp "#if !defined(_WIN32)")
    string(APPEND text "${part}")
    inline_source(part ${source}_win.cpp "#if defined(_WIN32)")
    string(APPEND text "${part}")
  endforeach()
  foreach(source IN LISTS CHECKER_CHECK_SOURCES)
    inline_source(part ${source} "")
    string(APPEND text "${part}")
  endforeach()
  if(NOT convention STREQUAL "native")
    foreach(source IN LISTS CHECKER_JURY_SOURCES CHECKER_SOURCES_${convention})
      inline_source(part ${source} "")
      string(APPEND text "${part}")
    endforeach()
  endif()
  if(convention STREQUAL "testlib")
    inline_source(part convention/testlib.cpp "#if !defined(CMS) && !defined(EJUDGE)")
    string(APPEND text "${part}")
    inline_source(part convention/cms.cpp "#if defined(CMS)")
    string(APPEND text "${part}")
    inline_source(part convention/ejudge.cpp "#if defined(EJUDGE) && !defined(CMS)")
    string(APPEND text "${part}")
    string(APPEND text "#if defined(CMS)\n#define CHECKER_CONVENTION cms\n"
                       "#elif defined(EJUDGE)\n#define CHECKER_CONVENTION ejudge\n"
                       "#else\n#define CHECKER_CONVENTION testlib\n#endif\n")
  else()
    inline_source(part convention/${convention}.cpp "")
    string(APPEND text "${part}#define CHECKER_CONVENTION ${convention}\n")
  endif()
  # The entry point last, once the convention and the check it runs are there.
  string(APPEND text "#define CHECKER_CHECK ${CHECKER_CHECK_FUNCTION}\n"
                     "#define CHECKER_ANSWER_FILE ${CHECKER_CHECK_ANSWER_FILE}\n")
  inline_source(part ${CHECKER_ENTRY_POINT} "")
  string(APPEND text "${part}${epilogue}")
  escape_literals(text "${text}")
  if(text MATCHES "#include \"")
    message(FATAL_ERROR "${program}.cpp: a project header was left uninlined")
  endif()

  set(file ${CHECKER_SINGLE_DIR}/${program}.cpp)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endforeach()

# The answer validator, this problem's alone: the sources it takes, the system's error texts under
# their guards.
if(NOT CHECKER_SINGLE_NAME STREQUAL "checker")
  return()
endif()
set_property(GLOBAL PROPERTY single_inlined "")
set_property(GLOBAL PROPERTY single_conditional "")
string(CONCAT text
  "// answer-validator.cpp: the contest checker's answer checks as one self-contained source file,\n"
  "// for BAPCtools, as a problem package's answer validator (answer_validators/NAME/), run as\n"
  "// `answer-validator input < answer` on every answer file: each fault that makes the checker\n"
  "// misjudge a test's outputs on standard error in the jury's words, exit status 43; none, 42.\n"
  "// Version ${CHECKER_VERSION}, generated from the project's sources${origin}.\n"
  "// Edit those, not this file: `cmake --build <build dir> --target single` writes it anew.\n"
  "// Compile it alone: g++ -O2 -std=gnu++20 answer-validator.cpp.\n")
foreach(source IN LISTS CHECKER_ANSWER_VALIDATOR_PORTABLE_SOURCES)
  inline_source(part ${source} "")
  string(APPEND text "${part}")
endforeach()
inline_source(part platform/system_error_posix.cpp "#if !defined(_WIN32)")
string(APPEND text "${part}")
inline_source(part platform/system_error_win.cpp "#if defined(_WIN32)")
string(APPEND text "${part}")
foreach(source IN LISTS CHECKER_ANSWER_VALIDATOR_SOURCES)
  inline_source(part ${source} "")
  string(APPEND text "${part}")
endforeach()
escape_literals(text "${text}")
if(text MATCHES "#include \"")
  message(FATAL_ERROR "answer-validator.cpp: a project header was left uninlined")
endif()
set(file ${CHECKER_SINGLE_DIR}/answer-validator.cpp)
set(old "")
if(EXISTS ${file})
  file(READ ${file} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${file} "${text}")
endif()
