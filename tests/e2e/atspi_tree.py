"""What the end-to-end scripts share to read Vorlin over the accessibility
bus (AT-SPI), as a screen reader would."""
import sys

import pyatspi


def walk(node, depth=0):
    yield node
    if depth > 30:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def vorlin_nodes():
    """Every node of the running Vorlin's accessible tree."""
    desktop = pyatspi.Registry.getDesktop(0)
    apps = [app for app in desktop if app is not None and app.name.lower() == "vorlin"]
    if not apps:
        fail("no Vorlin on the accessibility bus (found %s)" % [a.name for a in desktop if a])
    return list(walk(apps[0]))
