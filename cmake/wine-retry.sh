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
# error included. ctest's --repeat until-pass would run again every test
# that fails, and so hide the faults that the thread tests catch only on
# some runs; this runs again only a program that never started.
#
# A run is ended after 100 s (WINE_RETRY_LIMIT), before ctest's 120 s would end this script,
# so that what it had printed is still shown, with a line that says so.
# What a run prints is held in files removed as soon as they are open, so
# that none is left behind however this script ends.
set -u
log=$1
shift
limit=${WINE_RETRY_LIMIT:-100}

# Opens a fresh file on two descriptors, $writer and $reader.
scratch() {
    local path
    path=$(mktemp) || exit 1
    exec {writer}>"$path" {reader}<"$path"
    rm -f "$path"
}

# Runs the command, its standard output readable on $out, its standard
# error on $err, and its status in $status.
run() {
    scratch
    local out_writer=$writer
    out=$reader
    scratch
    err=$reader
    timeout --kill-after=5 "$limit" "$@" >&"$out_writer" 2>&"$writer"
    status=$?
    exec {out_writer}>&- {writer}>&-
}

run "$@"
# Not a run that hung and was ended: a second would outlast ctest's limit.
if [[ $status -ne 0 && $status -ne 124 && $status -ne 137 && ! -s /dev/fd/$out ]]; then
    {
        echo "wine-retry: printed nothing and ended with $status, so run once more: $*"
        sed 's/^/    /' <&"$err"
    } >>"$log"
    run "$@"
fi
cat <&"$out"
cat <&"$err" >&2
[[ $status -eq 124 ]] && echo "wine-retry: ended after $limit s: $*" >&2
exit "$status"
