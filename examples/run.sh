#!/bin/sh
# Runs the checker on every example here, first on the console, then with a result file, and
# shows each verdict with its exit status.
#   sh run.sh           the report on the terminal, as a user at the console sees it
#   sh run.sh --check   without a terminal and in C.UTF-8, as a judging daemon runs it: what each
#                       example gives is compared with its expected.txt (the report, the exit
#                       status, the result file); the exit status is 1 when one differs
# CHECKER names the program to run (default: ../build/release/checker).
checker=${CHECKER:-../build/release/checker}
examples="accepted wrong-answer unreachable number-instead-of-phrase extra-data missing-output
          broken-answer"
directory=$(mktemp -d)
trap 'rm -rf "$directory"' EXIT
result="$directory/result.txt"

# The example's verdicts, as expected.txt states them. The checker is started by "$run".
judge() {
  $run "$checker" "$1/input.txt" "$1/output.txt" "$1/answer.txt"
  printf '   exit status %s\n' "$?"
  rm -f "$result"
  $run "$checker" "$1/input.txt" "$1/output.txt" "$1/answer.txt" "$result"
  status=$?
  if [ -f "$result" ]; then
    printf '   with a result file: exit status %s, the file (shown in UTF-8):\n' "$status"
    iconv -f CP866 -t UTF-8 "$result" | sed 's/^/   | /; s/[ \r]*$//'
  else
    printf '   with a result file: exit status %s, no file written\n' "$status"
  fi
}

if [ "${1:-}" != --check ]; then
  run=
  for example in $examples; do
    printf '\n== %s\n' "$example"
    judge "$example"
  done
  exit 0
fi

# A session of its own has no terminal: the report goes to standard error, here with the rest.
run="setsid -w"
export LC_ALL=C.UTF-8
failed=0
for example in $examples; do
  actual=$(judge "$example" 2>&1 | sed 's/[ \r]*$//')
  if [ "$actual" = "$(cat "$example/expected.txt")" ]; then
    printf '%s: as expected\n' "$example"
  else
    printf '%s: expected\n%s\nbut got\n%s\n' "$example" "$(cat "$example/expected.txt")" "$actual"
    failed=1
  fi
done
exit $failed
