#!/usr/bin/env bash
# Builds the Debian package from the configured build tree, checks its
# control fields and contents, unpacks it into a temporary root and starts
# its vorlin through the usr/bin link under Xvfb: the reading form appears,
# and Start Again reaches the start form, which only opens when the pics
# folder beside the binary is found.
# Usage: deb.sh CPACK_CONFIG VERSION
set -euo pipefail
config=${1:?path of CPackConfig.cmake}
version=${2:?project version}
here=$(cd "$(dirname "$0")" && pwd)

pkg_tmp=$(mktemp -d)
trap 'rm -rf "$pkg_tmp"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$config" -B "$pkg_tmp/out" >"$pkg_tmp/cpack.log" 2>&1 ||
    { cat "$pkg_tmp/cpack.log" >&2; fail "cpack"; }
deb="$pkg_tmp/out/vorlin_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$pkg_tmp/out")"

# Control fields: the libraries from dpkg-shlibdeps plus what Qt loads at
# run time (platform plugins) and the fonts the program falls back to,
# among them the one that has the Chinese names.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 qt6-qpa-plugins \
    fonts-dejavu-core fonts-dejavu-extra fonts-monapo; do
    grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = xdg-utils ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
for field in Maintainer Description; do
    [ -n "$(dpkg-deb -f "$deb" $field)" ] || fail "empty $field"
done
# Removing the package must leave nothing, so it has no maintainer scripts.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | xargs)
[ "$control" = "control md5sums" ] || fail "control archive holds: $control"

root="$pkg_tmp/root"
dpkg-deb -x "$deb" "$root"
for file in usr/lib/vorlin/pics/{heads,tails}{,@2x}.jpg usr/lib/vorlin/modules/vorlin-print.so \
    usr/share/applications/vorlin.desktop usr/share/icons/hicolor/scalable/apps/vorlin.svg \
    usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/vorlin.png; do
    [ -f "$root/$file" ] || fail "the package lacks $file"
done
[ "$(readlink "$root/usr/bin/vorlin")" = ../lib/vorlin/vorlin ] ||
    fail "usr/bin/vorlin leads to '$(readlink "$root/usr/bin/vorlin")'"
# The metainfo together with the desktop entry and icons it refers to.
appstreamcli validate-tree --no-net --pedantic --strict "$root"

export VORLIN="$root/usr/bin/vorlin"
source "$here/../e2e/xsession.sh"
trap 'e2e_cleanup; rm -rf "$pkg_tmp"' EXIT

title="Vorlin v$version"
start_vorlin
pid=$!
reading=$(wait_window "$title") || fail "no reading form"
keys "$reading" alt+f s
# The start form checks for pics/ before it shows; without it a message box
# titled "Vorlin" comes up instead and the start form never opens.
for _ in $(seq 100); do
    [ -z "$(xdotool search --onlyvisible --name '^Vorlin$' 2>/dev/null || true)" ] ||
        fail "the program did not find its pics folder"
    start=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | grep -v "^$reading\$" | head -n 1 || true)
    [ -z "$start" ] || break
    sleep 0.1
done
[ -n "$start" ] || fail "no start form after Start Again"
kill -0 "$pid" || fail "the program ended"
echo "PASS package"
