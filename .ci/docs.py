#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
"""Runs every command block of the README and the documents it links, as
written, so that what a reader copies keeps working.

A ```sh block is a command block. Each document's blocks run in order, in a
scratch clone of this repository of its own, with bash -euo pipefail; the
word DIR stands for a scratch folder. An HTML comment on the line before a
block says more:

    <!-- not run in CI: REASON -->   the block is skipped, and REASON printed
    <!-- file: NAME -->              the block (of any language) is written to
                                     NAME in every scratch clone first

    python3 .ci/docs.py [DOCUMENT...]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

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
    documents = sys.argv[1:] or DOCUMENTS
    files = {}
    for document in DOCUMENTS:
        for _, text, kind, said, _ in blocks(document):
            if kind == "file":
                files[said] = text

    ran = skipped = 0
    for document in documents:
        commands = [b for b in blocks(document) if b[0] == "sh"]
        if not commands:
            continue
        scratch = tempfile.mkdtemp(prefix="docs-")
        clone = os.path.join(scratch, "clone")
        folder = os.path.join(scratch, "dir")
        os.mkdir(folder)
        subprocess.run(["git", "clone", "-q", top, clone], check=True)
        for name, text in files.items():
            with open(os.path.join(clone, name), "w", encoding="utf-8") as out:
                out.write(text)
        for _, text, kind, said, line in commands:
            where = f"{document}:{line}"
            if kind == "not run in CI":
                print(f"docs: {where}: skipped: {said}", flush=True)
                skipped += 1
                continue
            script = re.sub(r"\bDIR\b", folder, text)
            print(f"docs: {where}: running\n{script}", end="", flush=True)
            result = subprocess.run(["bash", "-euo", "pipefail", "-c", script], cwd=clone,
                                    stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                    stderr=subprocess.STDOUT, text=True)
            if result.returncode != 0:
                print(result.stdout)
                print(f"docs: {where}: failed with {result.returncode}; "
                      f"the scratch clone is kept in {clone}", file=sys.stderr)
                return 1
            ran += 1
        shutil.rmtree(scratch)
    print(f"docs: {ran} blocks ran, {skipped} skipped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
