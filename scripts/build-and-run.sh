#!/usr/bin/env bash
# Installs what Vorlin needs on Debian 12 (as root), builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
    ca-certificates cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins \
    fonts-dejavu-core fonts-dejavu-extra xdg-utils

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release
exec ./build/release/src/vorlin
