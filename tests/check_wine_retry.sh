#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# check_wine_retry.sh SCRIPT WORK
#
# The script that runs Windows programs under Wine, with stand-ins for them:
# a run that fails silently is retried once, and told in the log alone; one
# that hangs is ended and shows what it had printed; none leaves a file.
set -u
script=$1
work=$2
rm -rf "$work"
mkdir -p "$work/tmp"
export TMPDIR=$work/tmp
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Fails silently the first time, then prints.
cat >"$work/flaky.sh" <<'STANDIN'
if [ ! -e "$1" ]; then : >"$1"; echo "could not start" >&2; exit 53; fi
echo started; echo "its own error" >&2
STANDIN
out=$(bash "$script" "$work/log" sh "$work/flaky.sh" "$work/once" 2>"$work/err")
status=$?
[[ $status -eq 0 && $out == started && $(cat "$work/err") == "its own error" ]] ||
    fail "a silent failure is run once more, and only the second run shows: $status, $out"
grep -q "could not start" "$work/log" || fail "the retry is told in the log, with what Wine said"

out=$(bash "$script" "$work/log" sh -c 'echo printed; exit 3' 2>/dev/null)
[[ $? -eq 3 && $out == printed ]] || fail "a failure that printed is not run again"

out=$(WINE_RETRY_LIMIT=1 bash "$script" "$work/log" sh -c 'echo so far; sleep 30' 2>"$work/err")
[[ $? -eq 124 && $out == "so far" ]] || fail "a run that hangs is ended, and shows what it printed"
grep -q "ended after 1 s" "$work/err" || fail "and says that it was ended"
# One that hangs silently is ended once, not run again past ctest's limit.
: >"$work/hang-log"
start=$SECONDS
WINE_RETRY_LIMIT=2 bash "$script" "$work/hang-log" sleep 30 2>/dev/null
[[ $? -eq 124 && ! -s $work/hang-log && $((SECONDS - start)) -lt 4 ]] ||
    fail "a run that hangs silently is run again"

bash "$script" "$work/log" sleep 30 &
sleep 1
kill -KILL $!
wait $! 2>/dev/null
[[ -z $(ls -A "$work/tmp") ]] || fail "a script that is killed leaves files: $(ls "$work/tmp")"

echo "$failures failed"
[[ $failures -eq 0 ]]
