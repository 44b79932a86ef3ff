#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12 (as root), builds
# everything and runs every test: unit and form tests without a display, and
# end-to-end tests of the real program under Xvfb and openbox. Then it runs
# the same suite again in a build with the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-debian-packages.sh test

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DVORLIN_BUILD_BENCH=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j 2

# The whole suite once more with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; the build sets their options for CTest.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
    -DVORLIN_BUILD_BENCH=ON -DVORLIN_SANITIZE=ON
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j 2
