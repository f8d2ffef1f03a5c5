#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The paced authors
# SPDX-License-Identifier: MIT
"""Writes an ABI of abidw's in one fixed form: its translation units made
one, each declaration in it once, and the declarations of each scope sorted
by kind and name. abidw keeps a unit for each source file, with the types
each one sees, in the order of the debug information, which move with the
code around the interface, so that an unchanged interface would read as
changed; a class only declared, which abidw names anew in each unit that
sees it, is named once. abidiff reads the ABI in this form as in the
other.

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


def text(element):
    """The element as XML, less the layout that each unit indents alike."""
    bare = copy.deepcopy(element)
    for part in bare.iter():
        part.text = part.text.strip() if part.text else None
        part.tail = None
    return ET.tostring(bare)


def merge(target, source):
    """Adds what `source` declares to `target`, scopes by name; deduplicate()
    then keeps each declaration once."""
    for child in source:
        if child.tag in SCOPES:
            same = [scope for scope in target
                    if scope.tag == child.tag and scope.get("name") == child.get("name")]
            merge(same[0] if same else ET.SubElement(target, child.tag, child.attrib), child)
        else:
            target.append(copy.deepcopy(child))


def unify_declarations(scope, ids):
    """Each unit that sees a class only declared gives it an id of its own;
    which of them a type names would follow the units' order. The lowest
    stands for all, in `ids`, and the others go."""
    for child in list(scope):
        if child.tag in SCOPES:
            unify_declarations(child, ids)
    declared = {}
    for child in scope:
        if child.get("is-declaration-only") == "yes" and child.get("id"):
            declared.setdefault((child.tag, child.get("name")), []).append(child)
    for same in declared.values():
        same.sort(key=lambda child: child.get("id"))
        for other in same[1:]:
            ids[other.get("id")] = same[0].get("id")
            scope.remove(other)


def rename(root, ids):
    for element in root.iter():
        for attribute in ("type-id", "id"):
            if element.get(attribute) in ids:
                element.set(attribute, ids[element.get(attribute)])


def deduplicate(scope):
    seen = set()
    for child in list(scope):
        if child.tag in SCOPES:
            deduplicate(child)
        elif text(child) in seen:
            scope.remove(child)
        else:
            seen.add(text(child))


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
    ids = {}
    unify_declarations(whole, ids)
    rename(whole, ids)
    deduplicate(whole)
    sort(whole)
    corpus.append(whole)
    ET.indent(tree, "  ")
    with open(target, "w", encoding="utf-8") as out:
        tree.write(out, encoding="unicode")
        out.write("\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
