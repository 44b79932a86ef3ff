#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo that the package ships pass
# their validators without a single remark. Usage: metadata.sh PACKAGING_DIR
set -euo pipefail
dir=${1:?folder with vorlin.desktop and the metainfo}

# desktop-file-validate exits 0 on mere warnings and hints; those count too.
remarks=$(desktop-file-validate "$dir/vorlin.desktop" 2>&1) || true
[ -z "$remarks" ] || { echo "FAIL: desktop entry: $remarks" >&2; exit 1; }

metainfo=("$dir"/*.metainfo.xml)
[ "${#metainfo[@]}" = 1 ] && [ -f "${metainfo[0]}" ] || { echo "FAIL: expected one metainfo file" >&2; exit 1; }
appstreamcli validate --no-net --pedantic --strict "${metainfo[0]}"
echo "PASS metadata"
