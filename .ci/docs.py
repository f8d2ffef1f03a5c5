#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
"""Runs a document's ```sh blocks in order, as written, by bash -euo pipefail,
in a scratch tree unpacked from the source archive of the commit, so that
what a reader copies keeps working; DIR stands for a scratch folder.
<!-- not run in CI: REASON --> before a block skips it; <!-- file: NAME -->
writes the block, from any of the DOCUMENTS, to NAME in the tree first.

    python3 .ci/docs.py DOCUMENT
    python3 .ci/docs.py --print DOCUMENT FIRST-LINE   prints the block that
                                                      begins so, for a script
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


def git(*args):
    return subprocess.run(["git", *args], check=True, capture_output=True).stdout


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--print":
        found = [text for _, text, _, _, _ in blocks(sys.argv[2]) if text.startswith(sys.argv[3])]
        print(found[0] if found else "", end="")
        return 0 if found else 1
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    document = sys.argv[1]
    top = git("rev-parse", "--show-toplevel").decode().strip()
    os.chdir(top)
    # Below build/, so that the compiler cache serves its builds too.
    scratch = os.path.join(top, "build", "docs", document.replace("/", "-"))
    shutil.rmtree(scratch, ignore_errors=True)
    tree = os.path.join(scratch, "tree")
    folder = os.path.join(scratch, "dir")
    os.makedirs(folder)
    os.makedirs(tree)
    commit = git("log", "-1", "--format=%H", "--", ".", ":(exclude)debian").decode().strip()
    archive = git("-c", "tar.umask=022", "archive", commit)
    subprocess.run(["tar", "-xf", "-", "-C", tree], input=archive, check=True)
    for other in DOCUMENTS:
        for _, text, kind, said, _ in blocks(other):
            if kind == "file":
                os.makedirs(os.path.dirname(os.path.join(tree, said)), exist_ok=True)
                with open(os.path.join(tree, said), "w", encoding="utf-8") as out:
                    out.write(text)
    ran = skipped = 0
    for language, text, kind, said, line in blocks(document):
        where = f"{document}:{line}"
        if language != "sh":
            continue
        if kind == "not run in CI":
            print(f"docs: {where}: skipped: {said}", flush=True)
            skipped += 1
            continue
        script = re.sub(r"\bDIR\b", folder, text)
        print(f"docs: {where}: running\n{script}", end="", flush=True)
        start = time.monotonic()
        run = subprocess.run(["bash", "-euo", "pipefail", "-c", script], cwd=tree,
                             stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            print(run.stdout, end="")
            print(f"docs: {where}: failed with {run.returncode}; the scratch tree is kept in {tree}")
            return 1
        print(f"docs: {where}: took {time.monotonic() - start:.0f} s", flush=True)
        ran += 1
    shutil.rmtree(scratch)
    print(f"docs: {document}: {ran} blocks ran, {skipped} skipped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
