#!/usr/bin/env bash
# Builds the Debian package from a build folder (default build/), makes a bare Debian 12 with
# debootstrap --variant=minbase in a folder under /tmp, installs the package there with apt as
# a user would, and runs both programs inside it: norvik-cli's help and a picture, and the
# editor offscreen, which must still be running when it is stopped.
#
# Not run by CI or ./test.sh: it takes minutes, needs root and the Debian mirror
# (MIRROR, default http://deb.debian.org/debian). KEEP=1 leaves the new system in place.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$(cd "${1:-$root/build}" && pwd)"
mirror="${MIRROR:-http://deb.debian.org/debian}"
[ "$(id -u)" -eq 0 ] || { echo "Run as root: debootstrap and chroot need it." >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "debootstrap is missing (apt-get install debootstrap)." >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB >/dev/null)
deb="$(ls -t "$build_dir"/norvik_*.deb | head -n 1)"
echo "package: $deb"

system="$(mktemp -d /tmp/norvik-fresh-debian.XXXXXX)"
cleanup() {
    for mount in dev/pts dev proc; do
        mountpoint -q "$system/$mount" && umount "$system/$mount"
    done
    if [ "${KEEP:-0}" = 1 ]; then echo "kept: $system"; else rm -rf "$system"; fi
}
trap cleanup EXIT

debootstrap --variant=minbase bookworm "$system" "$mirror" >"$system.debootstrap.log" 2>&1 \
    || { tail -n 20 "$system.debootstrap.log" >&2; exit 1; }
rm -f "$system.debootstrap.log"
mount -t proc proc "$system/proc"
mount --bind /dev "$system/dev"
mount --bind /dev/pts "$system/dev/pts"
cp "$deb" "$system/tmp/"
cp /etc/resolv.conf "$system/etc/resolv.conf"
inside() { chroot "$system" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

inside sh -c 'apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./tmp/$(basename "$1")"' \
    sh "$deb" </dev/null
inside dpkg-query -W -f='installed: ${Package} ${Version}\nDepends: ${Depends}\n' norvik

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

inside norvik-cli --help >/dev/null || fail "norvik-cli --help"
inside norvik-cli render --model destroyer --view YZ -o /tmp/destroyer.svg || fail "norvik-cli render"
grep -q '<svg' "$system/tmp/destroyer.svg" 2>/dev/null || fail "norvik-cli render wrote no picture"

# The editor has no switch that ends it by itself: it must still be running when it is stopped,
# having said nothing but the offscreen platform's notices of what it cannot do (a missing
# plugin, library or font would show here). A first run waits in Preferences.
status=0
inside install -d -m 700 /tmp/runtime
inside timeout 10 env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/runtime NORVIK_SETTINGS=/tmp/Norvik.ini \
    norvik >"$system/tmp/norvik.out" 2>&1 || status=$?
cat "$system/tmp/norvik.out"
[ "$status" -eq 124 ] || fail "norvik ended with status $status before it was stopped"
grep -v '^This plugin does not support' "$system/tmp/norvik.out" | grep -q . && fail "norvik reported a problem"

[ "$failures" -eq 0 ] && echo "The package installs and runs on a fresh Debian 12."
exit "$failures"
