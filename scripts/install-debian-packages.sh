#!/usr/bin/env bash
# Installs, on Debian 12 as root, what building and running Vorlin needs;
# with the argument "test", also what its tests need; with "package", what
# building its Debian package needs.
set -euo pipefail

# fonts-monapo has the characters of the hexagrams' Chinese names; the
# program shows them and the tests check that they can be shown.
packages=(ca-certificates cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins
          fonts-dejavu-core fonts-dejavu-extra fonts-monapo)
if [ "${1:-}" = test ]; then
    # End-to-end tests: a private X server, a window manager, and tools that
    # drive and read the program (ImageMagick's import takes screenshots);
    # packaging tests: cpack and the validators; the picture generator, which
    # a test runs to compare its pictures with the committed ones, needs Qt SVG.
    # The accessibility test reads the program over AT-SPI, as a screen
    # reader does: a session bus, the accessibility bus and pyatspi. The
    # start-up benchmark counts instructions with valgrind's callgrind. The
    # contrast test runs the program under GNOME's dark style, through Qt's
    # GTK 3 platform theme. The printing tests read the PDF files they print
    # with poppler's pdftotext, pdfimages and pdfinfo.
    packages+=(xvfb xauth openbox xdotool x11-utils xclip wmctrl imagemagick
               dpkg-dev file desktop-file-utils appstream qt6-svg-dev
               dbus-daemon at-spi2-core python3-pyatspi valgrind
               qt6-gtk-platformtheme poppler-utils)
elif [ "${1:-}" = package ]; then
    packages+=(dpkg-dev file)
else
    packages+=(xdg-utils) # opens the program's links in the browser
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${packages[@]}"
