#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
"""Writes an ABI of abidw's in one fixed form: its translation units made
one, each declaration in it once, and the declarations of each scope sorted
by kind and name. abidw keeps a unit for each source file, with the types
each one sees, in the order of the debug information, which move with the
code around the interface, so that an unchanged interface would read as
changed. abidiff reads the ABI in this form as in the other.

    python3 sort_abi.py IN OUT
"""
import copy
import sys
import xml.etree.ElementTree as ET

# Only scopes are merged and sorted: within a type or a function, order is
# meaning.
SCOPES = {"abi-instr", "namespace-decl"}


def key(element):
    return (element.tag, element.get("name", ""), element.get("mangled-name", ""),
            element.get("id", ""))


def merge(target, source):
    """Adds what `source` declares to `target`: scopes by name, the rest once."""
    seen = {ET.tostring(child) for child in target if child.tag not in SCOPES}
    for child in source:
        if child.tag in SCOPES:
            same = [scope for scope in target
                    if scope.tag == child.tag and scope.get("name") == child.get("name")]
            merge(same[0] if same else ET.SubElement(target, child.tag, child.attrib), child)
        elif ET.tostring(child) not in seen:
            seen.add(ET.tostring(child))
            target.append(copy.deepcopy(child))


def sort(scope):
    for child in scope:
        if child.tag in SCOPES:
            sort(child)
    scope[:] = sorted(scope, key=key)


def main(source, target):
    tree = ET.parse(source)
    corpus = tree.getroot()
    units = corpus.findall("abi-instr")
    whole = ET.Element("abi-instr", dict(units[0].attrib, path="paced"))
    for unit in units:
        merge(whole, unit)
        corpus.remove(unit)
    sort(whole)
    corpus.append(whole)
    ET.indent(tree, "  ")
    with open(target, "w", encoding="utf-8") as out:
        tree.write(out, encoding="unicode")
        out.write("\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
