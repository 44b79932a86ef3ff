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


def vorlin_app():
    """The running Vorlin on the bus, or None. With the GTK platform theme,
    GTK registers a second application of the same name for the process,
    with no windows: the one that has them is Vorlin's."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == "vorlin" and app.childCount > 0:
            return app
    return None


def vorlin_nodes():
    """Every node of the running Vorlin's accessible tree."""
    app = vorlin_app()
    if app is None:
        desktop = pyatspi.Registry.getDesktop(0)
        fail("no Vorlin on the accessibility bus (found %s)" % [a.name for a in desktop if a])
    return list(walk(app))
