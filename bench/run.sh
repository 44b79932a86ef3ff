#!/usr/bin/env bash
# Builds the release build with the benchmarks and runs them all: in-process
# figures under Qt's offscreen platform and under Xvfb with openbox, then the
# whole-process start-up of the real binary against the floor.
#   bash bench/run.sh [build folder]        (default build/bench)
# Needs the packages that scripts/build-and-test.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORLIN_BUILD_BENCH=ON >/dev/null
cmake --build "$build"
bench_bin=$(realpath "$build/bench/vorlin_bench")

echo "=== in process, QT_QPA_PLATFORM=offscreen"
QT_QPA_PLATFORM=offscreen "$bench_bin"
echo "=== the viewer at a device pixel ratio of 2, QT_QPA_PLATFORM=offscreen"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 "$bench_bin" --viewer

echo "=== in process, Xvfb and openbox"
(
    export VORLIN="$bench_bin"
    source tests/e2e/xsession.sh
    "$bench_bin"
    echo "=== the viewer at a device pixel ratio of 2, Xvfb and openbox"
    QT_SCALE_FACTOR=2 "$bench_bin" --viewer
)

echo "=== whole process, Xvfb and openbox"
bash bench/whole-process.sh "$build"

echo "=== instructions to the first frame (callgrind)"
bash bench/instructions.sh "$build"
