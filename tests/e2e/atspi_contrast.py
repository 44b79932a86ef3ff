#!/usr/bin/python3
"""Measures, from a screenshot of the real screen, the contrast of the reading
form's headings and links. The controls' rectangles come from the
accessibility bus; in each, the background is the colour most of its pixels
have and the text is the pixel that stands out most from it. Prints one line
per control; exit status 1 when one reads under 4.5:1 or shows no text.
Arguments: one for each label to measure, the start of its text; "A|B"
names whichever of two labels shows."""
import collections
import subprocess
import sys
import tempfile
import time

import pyatspi
from atspi_tree import fail, vorlin_app, walk

MINIMUM = 4.5


def luminance(rgb):
    def linear(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def shown_labels(wanted):
    """The screen rectangle of the showing label that each argument names;
    None while one is not on the screen yet."""
    app = vorlin_app()
    if app is None:
        return None
    found = {}
    for node in walk(app):
        if node.getRole() != pyatspi.ROLE_LABEL or not node.getState().contains(
                pyatspi.STATE_SHOWING):
            continue
        for argument in wanted:
            if any((node.name or "").startswith(start) for start in argument.split("|")):
                extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                if extents.width > 0 and extents.height > 0:
                    found[argument] = (extents.x, extents.y, extents.width, extents.height)
    return found if len(found) == len(wanted) else None


def screenshot():
    with tempfile.NamedTemporaryFile(suffix=".ppm") as file:
        subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:" + file.name],
                       check=True)
        data = open(file.name, "rb").read()
    # A binary PPM: "P6", width, height, maximum value, then the pixels.
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    width, height = int(fields[1]), int(fields[2])
    if fields[0] != b"P6" or fields[3] != b"255":
        fail("the screenshot is not an 8-bit PPM: %s" % fields)
    return width, height, data[position + 1:]


def measure(shot, rect):
    """The background, the text colour and their contrast within rect."""
    width, height, pixels = shot
    x0, y0, w, h = rect
    colours = []
    for y in range(max(y0, 0), min(y0 + h, height)):
        row = pixels[3 * (y * width + max(x0, 0)):3 * (y * width + min(x0 + w, width))]
        colours.extend(tuple(row[i:i + 3]) for i in range(0, len(row), 3))
    if not colours:
        return None
    ground = collections.Counter(colours).most_common(1)[0][0]
    text = max(set(colours), key=lambda colour: contrast(colour, ground))
    return ground, text, contrast(text, ground)


def main():
    wanted = sys.argv[1:]
    deadline = time.monotonic() + 30
    # Wait until every label shows and shows its text: the window grows and
    # paints after the sixth toss.
    while True:
        rects = shown_labels(wanted)
        if rects:
            shot = screenshot()
            results = {name: measure(shot, rects[name]) for name in wanted}
            if all(result and result[2] > 1.05 for result in results.values()):
                break
        if time.monotonic() > deadline:
            fail("the labels did not show their texts: %s" % (rects or "not on the screen"))
        time.sleep(0.2)

    faults = []
    for name in wanted:
        ground, text, ratio = results[name]
        print("%-45s text %-15s on %-15s %5.2f:1" % (name[:45], text, ground, ratio))
        if ratio < MINIMUM:
            faults.append("%r reads at %.2f:1" % (name, ratio))
    if faults:
        fail("; ".join(faults))


main()
