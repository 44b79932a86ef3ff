"""What the end-to-end scripts share for reading the program over the
accessibility bus (AT-SPI)."""
import pyatspi


def walk(node, depth=0):
    """The node and everything below it, parents first."""
    yield node
    if depth > 30:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, depth + 1)


def program():
    """The program's application on the bus, or None. With the GTK platform
    theme GTK registers a second application of the same name for the
    process, with no windows: the one that has them is the program's."""
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() == "vorlin" and app.childCount > 0:
            return app
    return None


def application_names():
    """The names of all applications on the bus, for a failure message."""
    return [app.name for app in pyatspi.Registry.getDesktop(0) if app is not None]
