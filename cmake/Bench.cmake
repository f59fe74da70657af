# The benchmarks' hookup (CHECKER_BENCH, as bench/build.sh configures build/bench): the C
# language for the floor the checker is measured against, a C program, and the programs of
# bench/. None of them is part of the test suite.
enable_language(C)
add_subdirectory(bench)
