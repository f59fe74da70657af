# The Debian package, made by `cpack -G DEB` in a build directory: checker_<version>_<arch>.deb
# with every executable in /usr/bin, the manual page checker(1) (and the other executables' names
# linked to it) and the README with its docs/ as documentation. The executables are static and
# need nothing at run time; checker-report, where it reads zips, needs the shared libzip.

# The manual pages with the project's version, compressed as Debian keeps manual pages: the
# checker's, and checker-report's.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(manual_pages)
foreach(page checker checker-report)
  set(manual_page ${PROJECT_BINARY_DIR}/man/${page}.1)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.1.in ${manual_page} @ONLY)
  add_custom_command(OUTPUT ${manual_page}.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -f -k ${manual_page}
    DEPENDS ${manual_page}
    VERBATIM)
  list(APPEND manual_pages ${manual_page}.gz)
  install(FILES ${manual_page}.gz DESTINATION share/man/man1)
endforeach()
add_custom_target(manual_page ALL DEPENDS ${manual_pages})
foreach(program IN LISTS CHECKER_PROGRAMS)
  if(NOT program STREQUAL "checker")
    file(CREATE_LINK checker.1.gz ${PROJECT_BINARY_DIR}/man/${program}.1.gz SYMBOLIC)
    install(FILES ${PROJECT_BINARY_DIR}/man/${program}.1.gz DESTINATION share/man/man1)
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/checker)
# The framework for a problem setter's own checker: its sources and the CMake files that build a
# check for every judge, found by find_package(checker) (share/checker/cmake/checker-config.cmake).
foreach(folder IN ITEMS framework platform convention jury)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} DESTINATION share/checker
          FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/cmake/checker-config.cmake
              ${PROJECT_SOURCE_DIR}/cmake/CheckerLibraries.cmake
              ${PROJECT_SOURCE_DIR}/cmake/Checker.cmake ${PROJECT_SOURCE_DIR}/cmake/Sources.cmake
              ${PROJECT_SOURCE_DIR}/cmake/SingleSource.cmake
              ${PROJECT_SOURCE_DIR}/cmake/CheckerPackages.cmake
        DESTINATION share/checker/cmake)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION share/doc/checker/docs)

set(CPACK_PACKAGE_NAME checker)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "contest checker for answers that are a real number or a fixed phrase")
set(CPACK_PACKAGE_DESCRIPTION [[
A programming-contest judging system runs the checker once per test: it compares the first line
of the contestant's output with the jury's answer, a real number to within 0.001 in 80-bit
extended precision or the phrase that says the destination cannot be reached, and reports one
verdict. One executable for each calling convention: the checker's own (console report or result
file), the problem package format, testlib, CMS, ejudge, PC^2 and BOCA. Statically linked, so it
runs in an empty chroot. For the jury, checker-report checks a whole test set's answer files
before the contest and judges folders of outputs with the same check.]])
set(CHECKER_PACKAGE_MAINTAINER "checker maintainers <maintainers@checker.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CHECKER_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# checker-report reads zips with the shared libzip; the judge executables need nothing.
if(LIBZIP_FOUND)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libzip4")
endif()
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The architecture the executables are built for: this machine's, or the cross build's.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
else()
  find_program(DPKG_PROGRAM dpkg)
  if(DPKG_PROGRAM)
    execute_process(COMMAND ${DPKG_PROGRAM} --print-architecture
      OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
endif()
set(CPACK_GENERATOR DEB)
include(CPack)
