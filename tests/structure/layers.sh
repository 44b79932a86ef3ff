#!/usr/bin/env bash
# The source folders form layers: a file may include its own folder's
# headers and those of folders below it, never those above or beside it, so
# that no two folders depend on each other.
set -euo pipefail
src=$(cd "$(dirname "$0")/../../src" && pwd)

rank() {
    case $1 in
    app) echo 5 ;;
    casting) echo 4 ;;
    tarot) echo 3 ;;
    links) echo 2 ;;
    widgets | catalogue) echo 1 ;;
    platform) echo 0 ;;
    *) echo "unknown folder $1" >&2; exit 1 ;;
    esac
}

faults=0
while IFS=: read -r file _ included; do
    from=${file#"$src"/}
    from=${from%%/*}
    to=$(sed -E 's/^#include "([a-z]+)\/.*/\1/' <<<"$included")
    [ "$from" = "$to" ] && continue
    if [ "$(rank "$to")" -ge "$(rank "$from")" ]; then
        echo "FAIL: ${file#"$src"/} includes ${included#\#include } from $to, which is not below $from"
        faults=$((faults + 1))
    fi
done < <(grep -rnE '^#include "[a-z]+/' "$src" | sed -E 's/^([^:]+):[0-9]+:/\1::/')
[ "$faults" = 0 ] || exit 1
echo "PASS layers"
