#!/bin/sh
# Runs the checker on every example here, first on the console, then with a result file, and
# shows each verdict with its exit status.
# CHECKER names the program to run (default: ../build/release/checker).
checker=${CHECKER:-../build/release/checker}
directory=$(mktemp -d)
trap 'rm -rf "$directory"' EXIT
result="$directory/result.txt"
for example in accepted wrong-answer unreachable number-instead-of-phrase extra-data \
               missing-output broken-answer; do
  printf '\n== %s\n' "$example"
  "$checker" "$example/input.txt" "$example/output.txt" "$example/answer.txt"
  printf '   exit status %s\n' "$?"
  rm -f "$result"
  "$checker" "$example/input.txt" "$example/output.txt" "$example/answer.txt" "$result"
  status=$?
  if [ -f "$result" ]; then
    printf '   with a result file: exit status %s, the file (shown in UTF-8):\n' "$status"
    iconv -f CP866 -t UTF-8 "$result" | sed 's/^/   | /'
  else
    printf '   with a result file: exit status %s, no file written\n' "$status"
  fi
done
