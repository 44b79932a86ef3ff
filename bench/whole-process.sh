#!/usr/bin/env bash
# Whole-process start-up: starts the real binary and the floor under Xvfb and
# openbox, in turns, and times each from the start command until the window
# manager maps its window, then reads the peak memory of the process. Prints
# medians over the runs and the ratios.
#   bash bench/whole-process.sh [build folder] [runs]   (build/bench, 15)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/bench}")
runs=${2:-15}
export VORLIN="$build/src/vorlin"
floor="$build/bench/vorlin_floor"
[ -x "$VORLIN" ] && [ -x "$floor" ] || {
    echo "build $build first (-DVORLIN_BUILD_BENCH=ON)" >&2
    exit 1
}
# A private X server, window manager, home and runtime folder: the lock and
# the settings of the program stay out of the user's.
source "$here/../tests/e2e/xsession.sh"

# The window manager lists every window it manages in _NET_CLIENT_LIST on the
# root window and maps it in the same step; xprop prints the list each time
# it changes. Waiting on that costs nothing while the program starts and
# times the map to the millisecond, where starting xdotool in a loop would
# take tens of milliseconds a try on a busy machine.
coproc SPY { exec xprop -spy -root _NET_CLIENT_LIST 2>/dev/null; }
e2e_pids+=("$SPY_PID")

# windows_in LINE: how many windows an xprop line lists.
windows_in() {
    local ids=${1#*:}
    ids=${ids//[^x]/}
    echo "${#ids}"
}

# start_and_map TITLE COMMAND...: starts the command, waits until the window
# manager lists one more window, checks that a visible window of that title
# exists, and prints "microseconds pid window".
start_and_map() {
    local title=$1 started mapped id pid line listed=0
    shift
    # The list as it stands, with any change still queued from the last run.
    while read -r -t 0.2 line <&"${SPY[0]}"; do listed=$(windows_in "$line"); done
    started=${EPOCHREALTIME/./}
    "$@" >>"$E2E_TMP/bench.log" 2>&1 &
    pid=$!
    e2e_pids+=("$pid")
    mapped=
    while read -r -t 20 line <&"${SPY[0]}"; do
        if [ "$(windows_in "$line")" -gt "$listed" ]; then
            mapped=${EPOCHREALTIME/./}
            break
        fi
    done
    id=$(wait_window "$title" 5) || {
        echo "no window '$title' from $*" >&2
        return 1
    }
    [ -n "$mapped" ] || return 1
    echo "$((mapped - started)) $pid $id"
}

peak_kib() {
    awk '/^VmHWM:/ {print $2}' "/proc/$1/status"
}

median() {
    sort -n | awk '{v[NR] = $1} END {
        if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

program_ms=() floor_ms=() program_kib=() floor_kib=()
# The first start of each fills the disk cache and writes the settings file.
for run in $(seq 0 "$runs"); do
    read -r us pid win < <(start_and_map "Vorlin v1.15" "$VORLIN")
    sleep 0.3 # let the first frame finish before the peak is read
    kib=$(peak_kib "$pid")
    keys "$win" alt+f e # File, Exit: the lock is released as it is in use
    wait_gone "$pid" || kill -9 "$pid"
    if [ "$run" -gt 0 ]; then
        program_ms+=("$((us / 1000))") program_kib+=("$kib")
    fi

    read -r us pid win < <(start_and_map "Vorlin floor" "$floor")
    sleep 0.3
    kib=$(peak_kib "$pid")
    kill "$pid"
    wait_gone "$pid" || kill -9 "$pid"
    if [ "$run" -gt 0 ]; then
        floor_ms+=("$((us / 1000))") floor_kib+=("$kib")
    fi
    sleep 0.2
done

p_ms=$(printf '%s\n' "${program_ms[@]}" | median)
f_ms=$(printf '%s\n' "${floor_ms[@]}" | median)
p_kib=$(printf '%s\n' "${program_kib[@]}" | median)
f_kib=$(printf '%s\n' "${floor_kib[@]}" | median)
echo "Whole process under Xvfb and openbox, $runs starts each, start command to window mapped"
echo "  times (ms), program: ${program_ms[*]}"
echo "  times (ms), floor:   ${floor_ms[*]}"
awk -v p="$p_ms" -v f="$f_ms" -v pk="$p_kib" -v fk="$f_kib" 'BEGIN {
    printf "  %-42s %8.1f ms\n", "the program, median", p
    printf "  %-42s %8.1f ms\n", "the floor, median", f
    r = p / f
    printf "  %-42s %8.2f x   goal <= 1.2 x: %s\n", "start-up against the floor", r, r <= 1.2 ? "met" : "MISSED"
    printf "  %-42s %8.1f MiB\n", "peak memory, program, median", pk / 1024
    printf "  %-42s %8.1f MiB\n", "peak memory, floor, median", fk / 1024
    d = (pk - fk) / 1024
    printf "  %-42s %8.1f MiB  goal <= 10 MB: %s\n", "peak memory above the floor", d, d * 1048576 <= 10e6 ? "met" : "MISSED"
}'
