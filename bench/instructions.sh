#!/usr/bin/env bash
# Instructions to the first finished frame, counted by callgrind: the
# program's start-up probe against the floor's, under Qt's offscreen platform
# and under Xvfb with openbox. A count does not depend on the machine's load,
# so this is the start-up figure that stays put from run to run.
#   bash bench/instructions.sh [build folder] [runs]   (build/bench, 3)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/bench}")
runs=${2:-3}
program="$build/bench/vorlin_bench"
floor="$build/bench/vorlin_floor"
[ -x "$program" ] && [ -x "$floor" ] || {
    echo "build $build first (-DVORLIN_BUILD_BENCH=ON)" >&2
    exit 1
}
command -v valgrind >/dev/null || {
    echo "valgrind is not installed" >&2
    exit 1
}

# The same hash seed each time, so that Qt's hash tables, and with them the
# count, do not change from run to run.
export QT_HASH_SEED=0

# count PROGRAM: instructions until the probe's first finished frame; the
# probe stops callgrind's counting there.
count() {
    local out
    out=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$out" "$1" --probe >/dev/null 2>&1 || {
        echo "$1 --probe failed under callgrind" >&2
        rm -f "$out"
        return 1
    }
    awk '/^summary:/ {print $2; found = 1} END {exit !found}' "$out"
    rm -f "$out"
}

# smallest PROGRAM: the smallest count of several runs, in millions.
smallest() {
    local run least=
    for run in $(seq "$runs"); do
        n=$(count "$1")
        if [ -z "$least" ] || [ "$n" -lt "$least" ]; then least=$n; fi
    done
    awk -v n="$least" 'BEGIN {printf "%.1f", n / 1e6}'
}

report() {
    local p f
    p=$(smallest "$program")
    f=$(smallest "$floor")
    awk -v p="$p" -v f="$f" -v where="$1" 'BEGIN {
        printf "  %-26s program %7.1f M   floor %7.1f M   %.2f x\n", where, p, f, p / f }'
}

echo "Instructions to the first finished frame (callgrind, least of $runs runs)"
(
    # A private home and runtime folder: the probe's lock and settings are its own.
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    export HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config" XDG_RUNTIME_DIR="$scratch/run"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    QT_QPA_PLATFORM=offscreen report "offscreen"
)
(
    export VORLIN="$program"
    source "$here/../tests/e2e/xsession.sh"
    report "Xvfb and openbox"
)
