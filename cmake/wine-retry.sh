#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
# wine-retry.sh LOG COMMAND...
#
# Runs COMMAND (a Windows program under Wine), and runs it once more only if
# it failed without printing anything: Wine has been seen, rarely, to fail
# to start one of many programs that start at once, and a program that
# started prints at least its first line. Each retry is told on standard
# error and added to LOG, so that a run can list them.
set -u
log=$1
shift
out=$(mktemp)
trap 'rm -f "$out"' EXIT

"$@" >"$out"
status=$?
if [[ $status -ne 0 && ! -s $out ]]; then
    line="wine-retry: printed nothing and ended with $status, so run once more: $*"
    echo "$line" >&2
    echo "$line" >>"$log"
    "$@" >"$out"
    status=$?
fi
cat "$out"
exit "$status"
