# The framework's libraries and the options every checker is built with, from the sources beside
# this folder: in this tree, or installed (share/checker/) for a problem setter's project, which
# takes them through find_package(checker) (checker-config.cmake). Included once, before
# cmake/Checker.cmake.
#   checker_core   the framework and the platform, for every executable and the test tools
#   checker_jury   the jury's message, for the judges' executables (all but the checker's own)
#   checker_report the jury's tool over a test set, below each problem's checker-report (POSIX)
#   CHECKER_REPORT_LINK_OPTIONS   what each checker-report is linked with
#   CHECKER_PRODUCT_COMPILE_OPTIONS, CHECKER_PRODUCT_LINK_OPTIONS   what every executable takes
include_guard(GLOBAL)
get_filename_component(checker_libraries_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# The extended reals run on the x87 where long double is its 80-bit format, in software elsewhere.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381);
int main() { return 0; }
]] CHECKER_LONG_DOUBLE_IS_X87)
if(CHECKER_LONG_DOUBLE_IS_X87)
  set(soft_extended_default OFF)
else()
  set(soft_extended_default ON)
endif()
option(CHECKER_SOFT_EXTENDED "Compute the 80-bit extended reals in software" ${soft_extended_default})

# Warnings everywhere; strict IEEE arithmetic (no contraction into fused operations).
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -ffp-contract=off)
if(CHECKER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The system services: Win32 on Windows, POSIX everywhere else.
if(WIN32)
  set(CHECKER_SYSTEM win)
else()
  set(CHECKER_SYSTEM posix)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/Sources.cmake)
checker_system_sources(system_sources ${CHECKER_SYSTEM} ${checker_libraries_root})
set(portable_sources ${CHECKER_PORTABLE_SOURCES})
list(TRANSFORM portable_sources PREPEND ${checker_libraries_root}/)
set(jury_sources ${CHECKER_JURY_SOURCES})
list(TRANSFORM jury_sources PREPEND ${checker_libraries_root}/)

# The libraries follow the folders: the framework over the platform, shared by every executable
# and the test tools; the jury's message for the judge executables alone (all but checker).
add_library(checker_core STATIC ${portable_sources} ${system_sources})
target_include_directories(checker_core PUBLIC ${checker_libraries_root})
target_compile_features(checker_core PUBLIC cxx_std_20)
if(CHECKER_SOFT_EXTENDED)
  target_compile_definitions(checker_core PUBLIC CHECKER_SOFT_EXTENDED=1)
else()
  target_compile_definitions(checker_core PUBLIC CHECKER_SOFT_EXTENDED=0)
endif()

# Start-up: the product throws nothing and asks no type at run time, so it needs nothing from the
# C++ runtime. On Linux every executable is linked fully static: a run loads nothing at all (no
# shared library, no code page module, no locale file, no name service), so it behaves the same
# in a judge's sandbox or chroot that holds only the program. The sanitizers need the dynamic C
# library.
set(CHECKER_PRODUCT_COMPILE_OPTIONS -fno-exceptions -fno-rtti)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CHECKER_SANITIZE)
  set(CHECKER_PRODUCT_LINK_OPTIONS -static)
else()
  set(CHECKER_PRODUCT_LINK_OPTIONS -static-libstdc++ -static-libgcc)
endif()
target_compile_options(checker_core PRIVATE ${CHECKER_PRODUCT_COMPILE_OPTIONS})
add_library(checker_jury STATIC ${jury_sources})
target_link_libraries(checker_jury PUBLIC checker_core)
target_compile_options(checker_jury PRIVATE ${CHECKER_PRODUCT_COMPILE_OPTIONS})


# The jury's tool over a whole test set, any problem's checker-report without the problem's check
# (checker_add_checker links each problem's). POSIX only. A test set in a zip is read with libzip,
# a dependency of this tool alone, linked as a shared library (Debian ships no static one); without
# it the tool says it reads no zip and is static as the executables are.
if(NOT WIN32)
  set(report_sources ${CHECKER_REPORT_SOURCES})
  list(TRANSFORM report_sources PREPEND ${checker_libraries_root}/)
  add_library(checker_report STATIC ${report_sources})
  find_package(Threads REQUIRED)
  target_link_libraries(checker_report PUBLIC checker_core Threads::Threads)
  target_compile_definitions(checker_report PRIVATE CHECKER_VERSION="${PROJECT_VERSION}")
  # g++ 12 reports false overlaps in std::string concatenation (its bug 105329).
  target_compile_options(checker_report PUBLIC -Wno-restrict)
  find_package(PkgConfig)
  if(PKG_CONFIG_FOUND AND NOT CMAKE_CROSSCOMPILING)
    pkg_check_modules(LIBZIP IMPORTED_TARGET libzip)
  endif()
  if(LIBZIP_FOUND)
    target_link_libraries(checker_report PUBLIC PkgConfig::LIBZIP)
    target_compile_definitions(checker_report PRIVATE CHECKER_REPORT_ZIP)
    set(CHECKER_REPORT_LINK_OPTIONS -static-libstdc++ -static-libgcc)
  else()
    message(STATUS "checker-report reads no zip: no libzip (libzip-dev)")
    set(CHECKER_REPORT_LINK_OPTIONS ${CHECKER_PRODUCT_LINK_OPTIONS})
  endif()
endif()
