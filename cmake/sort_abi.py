#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
"""Writes an ABI of abidw's in a fixed order: the declarations of each
translation unit and namespace sorted by kind and name. abidw keeps the
order of the debug information, which moves with the code around the
interface, so that an unchanged interface would read as changed.

    python3 sort_abi.py IN OUT
"""
import sys
import xml.etree.ElementTree as ET

# Only scopes are sorted: within a type or a function, order is meaning.
SCOPES = {"abi-instr", "namespace-decl"}


def key(element):
    return (element.tag, element.get("name", ""), element.get("mangled-name", ""),
            element.get("id", ""))


def sort(scope):
    for child in scope:
        if child.tag in SCOPES:
            sort(child)
    scope[:] = sorted(scope, key=key)


def main(source, target):
    tree = ET.parse(source)
    for unit in tree.getroot().iter("abi-instr"):
        sort(unit)
    ET.indent(tree, "  ")
    with open(target, "w", encoding="utf-8") as out:
        tree.write(out, encoding="unicode")
        out.write("\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
