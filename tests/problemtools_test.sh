#!/bin/sh
# The problem package of examples/package verified by problemtools, the package format's own
# client, with checker-package as its output validator: no errors (the judges' answers accepted,
# the accepted submissions accepted, the wrong ones rejected), and the submission that cuts the
# distance to two decimals rejected first on the test where it is exactly 0.001 off.
#   problemtools_test.sh <checker-package> <problem package> <problemtools archive>
# Given checker-package.cpp, the single-file source, the validator is that file alone in a copy of
# the package, and problemtools compiles it by its own command.
# Exits with 77, a skip, where the archive or what problemtools needs is missing.
set -u
checker=$(realpath "$1")  # the validator's build script runs in a directory of its own
package=$(realpath "$2")
archive=$3

skip() {
  echo "SKIPPED: $*"
  exit 77
}
[ -f "$archive" ] || skip "no problemtools archive at $archive (it comes in ../shared/tools)"
[ -x /usr/bin/python3 ] || skip "problemtools needs /usr/bin/python3 (Debian's python3)"
/usr/bin/python3 -c 'import yaml' 2>/dev/null ||
  skip "problemtools needs Python's yaml module (Debian's python3-yaml)"
[ -x /usr/bin/gcc ] || skip "problemtools compiles the C programs with /usr/bin/gcc (Debian's gcc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xzf "$archive" -C "$work" || exit 1
cd "$work"/problemtools-* || exit 1
case $checker in
  *.cpp)
    cp -R "$package" "$work/package" || exit 1
    package=$work/package
    validator=$package/output_validators/checker
    rm -rf "$validator" && mkdir "$validator" && cp "$checker" "$validator/" || exit 1
    ;;
esac
CHECKER_PACKAGE=$checker PYTHONPATH=. TMPDIR=$work /usr/bin/python3 -m problemtools.verifyproblem \
  "$package" -p config validators data submissions -j 4 >"$work/report" 2>&1
status=$?
cat "$work/report"

failed=0
if [ "$status" -ne 0 ] || ! grep -q ' tested: 0 errors,' "$work/report"; then
  echo "FAILED: verifyproblem exited with $status and did not report 0 errors"
  failed=1
fi
if ! grep -q 'WA submission two_decimals.c (C) OK: WA \[testcase: testcase secret/02-at-tolerance' \
  "$work/report"; then
  echo "FAILED: two_decimals.c was not rejected first on secret/02-at-tolerance"
  failed=1
fi
exit "$failed"
