#!/bin/sh
# A problem package verified by problemtools, the package format's own client, every part of it:
# no errors (the statement typeset by pdflatex and converted to HTML by plasTeX, the judges'
# answers accepted, the accepted submissions accepted, the wrong ones rejected), and the
# submission that cuts the distance to two decimals (this problem's) rejected first on the test
# where it is exactly 0.001 off.
#   problemtools_test.sh <problem package> <problemtools archive> [<checker-package>]
# The package is one the build writes (this problem's, from examples/package with
# checker-package.cpp and the `build` script that compiles it, or a kit example's), verified as it
# is; given an executable checker-package, a copy of this problem's whose validator runs that
# executable instead.
# Exits with 77, a skip, where the archive is missing (a clone without ../shared) or, outside CI,
# where what problemtools needs is missing; under CI=true the latter fails.
set -u
package=$(realpath "$1")
archive=$2
checker=${3:+$(realpath "$3")}

skip() {
  if [ "${CI:-}" = true ]; then
    echo "FAILED: $* (CI=true with ../shared present: no skips)"
    exit 1
  fi
  echo "SKIPPED: $*"
  exit 77
}
if [ ! -f "$archive" ]; then
  echo "SKIPPED: no problemtools archive at $archive (it comes with ../shared/tools)"
  exit 77
fi
[ -x /usr/bin/python3 ] || skip "problemtools needs /usr/bin/python3 (Debian's python3)"
/usr/bin/python3 -c 'import yaml' 2>/dev/null ||
  skip "problemtools needs Python's yaml module (Debian's python3-yaml)"
[ -x /usr/bin/gcc ] || skip "problemtools compiles the C programs with /usr/bin/gcc (Debian's gcc)"
/usr/bin/python3 -c 'import plasTeX' 2>/dev/null ||
  skip "problemtools converts the statement to HTML with plasTeX (Debian's python3-plastex)"
command -v tidy >/dev/null || skip "problemtools tidies the statement's HTML with tidy (Debian's tidy)"
command -v pdflatex >/dev/null && command -v kpsewhich >/dev/null ||
  skip "problemtools typesets the statement with pdflatex (Debian's texlive-latex-base)"
# What problemtools' LaTeX class loads: Times (texlive-fonts-recommended), its packages
# (texlive-latex-extra, texlive-pictures, texlive-plain-generic) and the Cyrillic encoding OT2
# that the Russian statement uses (texlive-lang-cyrillic).
for file in ptmr8t.tfm subfigure.sty wrapfig.sty import.sty listingsutf8.sty xstring.sty \
  pgffor.sty ulem.sty ot2enc.def wncyr10.tfm; do
  [ -n "$(kpsewhich "$file")" ] || skip "problemtools' LaTeX class needs $file (Debian's TeX Live)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xzf "$archive" -C "$work" || exit 1
cd "$work"/problemtools-* || exit 1
if [ -n "$checker" ]; then
  cp -R "$package" "$work/package" || exit 1
  package=$work/package
  validator=$package/output_validators/checker
  rm -rf "$validator" && mkdir "$validator" || exit 1
  printf '#!/bin/sh\ncp "%s" checker-package\n' "$checker" >"$validator/build"
  printf '#!/bin/sh\nexec "$(dirname "$0")/checker-package" "$@"\n' >"$validator/run"
  chmod 755 "$validator/build" "$validator/run"
fi
PYTHONPATH=. TMPDIR=$work /usr/bin/python3 -m problemtools.verifyproblem \
  "$package" -j 4 >"$work/report" 2>&1
status=$?
cat "$work/report"

failed=0
if [ "$status" -ne 0 ] || ! grep -q ' tested: 0 errors,' "$work/report"; then
  echo "FAILED: verifyproblem exited with $status and did not report 0 errors"
  failed=1
fi
if ! grep -q '^Checking statement' "$work/report"; then
  echo "FAILED: verifyproblem did not check the statement"
  failed=1
fi
# Every submission judged as its folder says.
for submission in "$package"/submissions/accepted/* "$package"/submissions/wrong_answer/*; do
  expected=AC
  case $submission in */wrong_answer/*) expected=WA ;; esac
  if ! grep -q "^ *$expected submission $(basename "$submission") (.*) OK: $expected" \
    "$work/report"; then
    echo "FAILED: $(basename "$submission") was not judged $expected"
    failed=1
  fi
done
if [ -f "$package/submissions/wrong_answer/two_decimals.c" ] &&
  ! grep -q 'WA submission two_decimals.c (C) OK: WA \[testcase: testcase secret/02-at-tolerance' \
    "$work/report"; then
  echo "FAILED: two_decimals.c was not rejected first on secret/02-at-tolerance"
  failed=1
fi
exit "$failed"
