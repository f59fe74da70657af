# This problem's packages, made by checker_add_packages (cmake/CheckerPackages.cmake) from
# examples/package, with examples/package-2025-09 over its 2025-09 package (that version's
# problem.yaml, the test groups' arguments, the validator's own cases in data/valid_output and
# data/invalid_output, the answer validator's build script) and examples/boca's problem.info. The
# single-file sources come from the target single, which also writes answer-validator.cpp,
# checker-report's answer checks as the 2025-09 package's answer validator, for BAPCtools.
# Written by every build into the build directory (the target checker-packages):
#   package/, package.zip                  problemtools verifies the folder, DOMjudge imports the zip
#   package-2025-09/roads/, package-2025-09.zip   BAPCtools validates the folder
#   boca/, boca.zip                        where the build finds BOCA's sample package
checker_add_packages(NAME checker FOLDER examples/package FOLDER_2025_09 examples/package-2025-09
                     BOCA_INFO examples/boca/description/problem.info PROBLEM roads
                     DIRECTORY ${PROJECT_BINARY_DIR}
                     ANSWER_VALIDATOR ${PROJECT_BINARY_DIR}/single/answer-validator.cpp
                     SINGLE_TARGET single SINGLE_DIR ${PROJECT_BINARY_DIR}/single)
# Where the tests find them.
set(CHECKER_PROBLEM_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)
set(CHECKER_PROBLEM_PACKAGE_ZIP ${PROJECT_BINARY_DIR}/package.zip)
set(CHECKER_PROBLEM_PACKAGE_2025_DIR ${PROJECT_BINARY_DIR}/package-2025-09/roads)
set(CHECKER_PROBLEM_PACKAGE_2025_ZIP ${PROJECT_BINARY_DIR}/package-2025-09.zip)
set(CHECKER_BOCA_PACKAGE_ZIP ${PROJECT_BINARY_DIR}/boca.zip)
