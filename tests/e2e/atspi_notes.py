#!/usr/bin/python3
"""Reads the reading form over the accessibility bus, as a screen reader
would, and checks the notes of a complete cast: each changing row of the
cast hexagram describes its line, the changing-lines box lists those lines
and the hexagram they lead to, and the second frame describes that hexagram.
Exit status: 0 when all holds, 1 on a fault, 3 when the cast has no
changing line (the caller casts again)."""
import re
import sys

import pyatspi
from atspi_tree import fail, vorlin_nodes


def main():
    nodes = vorlin_nodes()

    cast_rows = {}
    changed_frame = None
    box = None
    for node in nodes:
        match = re.match(r"Cast hexagram, line (\d): ", node.name or "")
        if match:
            cast_rows[int(match.group(1))] = node
        if (node.name or "").startswith("Changed hexagram, line 1: "):
            changed_frame = node.parent
        if node.name == "Changing Lines" and node.getRole() != pyatspi.ROLE_LABEL:
            box = node
    if sorted(cast_rows) != [1, 2, 3, 4, 5, 6] or changed_frame is None or box is None:
        fail("rows %s, frame %s, box %s" % (sorted(cast_rows), changed_frame, box))

    text = box.queryText()
    listed = re.findall(r"Line (\d) Changed", text.getText(0, text.characterCount))
    changing = [int(line) for line in listed]
    if not changing:
        sys.exit(3)

    for line, row in sorted(cast_rows.items()):
        described = row.description or ""
        if line in changing:
            if not described.startswith("Line %d: " % line) or len(described) < 48:
                fail("cast row %d describes %r" % (line, described))
        elif described:
            fail("row %d does not change but describes %r" % (line, described))

    notes = (box.description or "").split("\n")
    expected = ["Line %d: " % line for line in changing]
    if len(notes) < len(expected) + 1:
        fail("the box describes %r" % box.description)
    for note, start, line in zip(notes, expected, changing):
        if note != cast_rows[line].description or not note.startswith(start):
            fail("the box lists %r where line %d describes %r"
                 % (note, line, cast_rows[line].description))
    changes_into = notes[len(expected)]
    if not re.match(r"Changes into [1-9][0-9]? \S", changes_into):
        fail("after the lines the box says %r" % changes_into)

    frame_notes = (changed_frame.description or "").split("\n")
    if frame_notes[0] != changes_into[len("Changes into "):] or len(frame_notes) < 2:
        fail("the second frame describes %r, the box %r" % (changed_frame.description, changes_into))
    print("read %d changing lines, %s" % (len(changing), changes_into))


main()
