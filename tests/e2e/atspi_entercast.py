#!/usr/bin/python3
"""Reads the Enter a Cast dialog over the accessibility bus, as a screen
reader would: each of the six line fields is there, labelled by its name,
and holds the value given for it on the command line, line 1 first.
A screen reader on Linux names a combo box by the label it is labelled by
and reads its current item as the box's own text."""
import sys

import pyatspi
from atspi_tree import fail, vorlin_nodes

NAMES = ["Line 1 (bottom)", "Line 2", "Line 3", "Line 4", "Line 5", "Line 6 (top)"]


def labels_of(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for index in range(relation.getNTargets()):
                names.append(relation.getTarget(index).name)
    return names


def main(expected):
    fields = {}
    for node in vorlin_nodes():
        if node.getRole() == pyatspi.ROLE_COMBO_BOX:
            for name in labels_of(node):
                fields[name] = node
    missing = [name for name in NAMES if name not in fields]
    if missing:
        fail("no line field labelled %s (found %s)" % (missing, sorted(fields)))
    for name, want in zip(NAMES, expected):
        got = fields[name].name
        print("%s: %s" % (name, got))
        if got != want:
            fail("%s reads %r, not %r" % (name, got, want))


main(sys.argv[1:7])
