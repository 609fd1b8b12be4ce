#!/usr/bin/env bash
# Runs a Windows program under Wine, headless and quiet, in the Wine prefix named by the first
# argument (made on first use): wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
# The build's toolchain file makes this ctest's emulator for the Windows build.
set -euo pipefail
mkdir -p "$1"
WINEPREFIX="$(cd "$1" && pwd)"  # Wine takes only an absolute one
export WINEPREFIX
shift
export WINEDEBUG=-all
# No Mono or Gecko installer on first start, and no window of any kind.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
# Several tests may start at once; the first makes the prefix while the others wait, and the
# mark is set only once it is whole.
ready="$WINEPREFIX/.made-by-wineboot"
if [ ! -f "$ready" ]; then
    (
        flock 9
        [ -f "$ready" ] || { wineboot -i >/dev/null 2>&1 && touch "$ready"; }
    ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
