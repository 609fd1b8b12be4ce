#!/usr/bin/env bash
# Runs a Windows program under Wine, headless and quiet, in the Wine prefix named by the first
# argument (made on first use): wine-run.sh PREFIX PROGRAM.exe [ARGUMENTS...]
# The build's toolchain file makes this ctest's emulator for the Windows build.
set -euo pipefail
export WINEPREFIX="$1"
shift
export WINEDEBUG=-all
# No Mono or Gecko installer on first start, and no window of any kind.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    # Several tests may start at once; the first makes the prefix while the others wait.
    (
        flock 9
        [ -f "$WINEPREFIX/system.reg" ] || { wineboot -i >/dev/null 2>&1; wineserver -w; }
    ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
