#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
"""Runs every command block of the README and the documents it links, as
written, so that what a reader copies keeps working.

A ```sh block is a command block. Each document's blocks run in order, in a
scratch clone of this repository of its own in build/docs/, with bash -euo
pipefail; the word DIR stands for a scratch folder. An HTML comment
on the line before a block says more:

    <!-- not run in CI: REASON -->   the block is skipped, and REASON printed
    <!-- file: NAME -->              the block (of any language) is written to
                                     NAME in every scratch clone first

    python3 .ci/docs.py [--here] [DOCUMENT...]
    python3 .ci/docs.py --block DOCUMENT TEXT

With --here, the blocks run in this tree rather than in a clone, no file
is written, and what each prints is shown: so a document's commands make
what the tree's checks use. With --block, the ```sh block of DOCUMENT that
holds TEXT is printed, for a script of .ci/ that runs it as written: its
note, "not run in CI", names that script.
"""
import os
import re
import shutil
import subprocess
import sys
import time

DOCUMENTS = ["README.md", "docs/library.md", "docs/packaging.md", "CONTRIBUTING.md"]
FENCE = re.compile(r"^```(\w*)\s*$")
NOTE = re.compile(r"^<!--\s*(not run in CI|file):\s*(.*?)\s*-->\s*$")


def blocks(path):
    """(language, text, note kind, note text, line) for each fenced block."""
    lines = open(path, encoding="utf-8").read().splitlines()
    found = []
    i = 0
    while i < len(lines):
        fence = FENCE.match(lines[i])
        if not fence:
            i += 1
            continue
        note = NOTE.match(lines[i - 1]) if i > 0 else None
        start = i + 1
        i += 1
        while i < len(lines) and lines[i] != "```":
            i += 1
        text = "\n".join(lines[start:i]) + "\n"
        kind, said = (note.group(1), note.group(2)) if note else (None, None)
        found.append((fence.group(1), text, kind, said, start))
        i += 1
    return found


def main():
    top = subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True,
                         capture_output=True, text=True).stdout.strip()
    os.chdir(top)
    if sys.argv[1:2] == ["--block"] and len(sys.argv) == 4:
        return print_block(*sys.argv[2:])
    here = sys.argv[1:2] == ["--here"]
    documents = sys.argv[1 + here:] or DOCUMENTS
    files = {}
    for document in DOCUMENTS:
        for _, text, kind, said, _ in blocks(document):
            if kind == "file":
                files[said] = text

    results = [run_document(top, document, files, here) for document in documents]
    failed = [d for d, r in zip(documents, results) if not r.passed]
    if failed:
        print(f"docs: failed in {', '.join(failed)}", file=sys.stderr)
        return 1
    print(f"docs: {sum(r.ran for r in results)} blocks ran, "
          f"{sum(r.skipped for r in results)} skipped")
    return 0


def print_block(document, text):
    """Prints the ```sh block of `document` that holds `text`."""
    for language, body, _, _, _ in blocks(document):
        if language == "sh" and text in body:
            print(body, end="")
            return 0
    print(f"{document} has no block that runs {text}", file=sys.stderr)
    return 1


class Result:
    """What running one document's blocks did."""

    def __init__(self):
        self.ran = self.skipped = 0
        self.passed = True


def say(text):
    print(text, end="", flush=True)


def run_document(top, document, files, here):
    """Runs the command blocks of `document`, in order, in a clone of its own
    or, `here`, in the tree."""
    result = Result()
    commands = [b for b in blocks(document) if b[0] == "sh"]
    if not commands:
        return result
    # Below the tree's build folder, so that a compiler cache that takes the
    # tree's paths relative to it serves the clone's builds too.
    scratch = os.path.join(top, "build", "docs", document.replace("/", "-"))
    shutil.rmtree(scratch, ignore_errors=True)
    clone = top if here else os.path.join(scratch, "clone")
    folder = os.path.join(scratch, "dir")
    os.makedirs(folder)
    if not here:
        subprocess.run(["git", "clone", "-q", top, clone], check=True)
        for name, text in files.items():
            with open(os.path.join(clone, name), "w", encoding="utf-8") as out:
                out.write(text)
    for _, text, kind, said, line in commands:
        where = f"{document}:{line}"
        if kind == "not run in CI":
            say(f"docs: {where}: skipped: {said}\n")
            result.skipped += 1
            continue
        script = re.sub(r"\bDIR\b", folder, text)
        say(f"docs: {where}: running\n{script}")
        start = time.monotonic()
        run = subprocess.run(["bash", "-euo", "pipefail", "-c", script], cwd=clone,
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            say(run.stdout)
            kept = "" if here else f"; the scratch clone is kept in {clone}"
            say(f"docs: {where}: failed with {run.returncode}{kept}\n")
            result.passed = False
            return result
        if here:
            say(run.stdout)
        say(f"docs: {where}: took {time.monotonic() - start:.0f} s\n")
        result.ran += 1
    shutil.rmtree(scratch)
    return result


if __name__ == "__main__":
    sys.exit(main())
