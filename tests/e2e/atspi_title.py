#!/usr/bin/python3
"""Prints the hexagram's title as the reading form shows it beside "The
Judgement:", read over the accessibility bus as a screen reader would."""
import re

import pyatspi
from atspi_tree import fail, vorlin_nodes

for node in vorlin_nodes():
    if node.getRole() == pyatspi.ROLE_LABEL and re.match(r"[1-9][0-9]? \S", node.name or ""):
        print(node.name)
        break
else:
    fail("no title on the reading form")
