#!/usr/bin/env bash
# Builds the Debian package build/package/vorlin_<version>_<arch>.deb from a
# release build installed under /usr (Debian 12, as root).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-debian-packages.sh package
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build/package
(cd build/package && cpack -G DEB)
