#!/usr/bin/env bash
# Installs what Vorlin needs on Debian 12 (as root), builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-debian-packages.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release
exec ./build/release/src/vorlin
