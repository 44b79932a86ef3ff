#!/usr/bin/env bash
# Rebuilds every picture under assets/ from the drawing code in tools/drawassets.
set -euo pipefail

tools_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
assets_dir=$(dirname "$tools_dir")/assets
build_dir=$(mktemp -d)
trap 'rm -rf "$build_dir"' EXIT

cmake -S "$tools_dir/drawassets" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" --parallel >/dev/null
QT_QPA_PLATFORM=offscreen "$build_dir/vorlin-drawassets" "$assets_dir"
echo "Pictures written to $assets_dir"
