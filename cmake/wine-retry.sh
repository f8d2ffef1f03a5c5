#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# wine-retry.sh LOG COMMAND...
#
# Runs COMMAND (a Windows program under Wine), and runs it once more only if
# it failed without printing anything on standard output: Wine has been
# seen, rarely, to fail to start one of many programs that start at once,
# and a program that started prints at least its first line. Each retry is
# added to LOG, with what the failed run wrote on standard error, and to
# nothing else: tests compare the program's output byte for byte, standard
# error included.
set -u
log=$1
shift
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

"$@" >"$out" 2>"$err"
status=$?
if [[ $status -ne 0 && ! -s $out ]]; then
    {
        echo "wine-retry: printed nothing and ended with $status, so run once more: $*"
        sed 's/^/    /' "$err"
    } >>"$log"
    "$@" >"$out" 2>"$err"
    status=$?
fi
cat "$out"
cat "$err" >&2
exit "$status"
