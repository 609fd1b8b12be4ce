#!/usr/bin/env bash
# Runs norvik-cli.exe under Wine and the Linux build's norvik-cli on the same missions,
# briefings and libraries, made by our own encoders, and fails on any difference in what they
# print, write or end with. Printed text ends its lines with CR LF on Windows; that alone is
# taken out before comparing.
#   compare_with_linux.sh WINE_RUN WINE_PREFIX WINDOWS_CLI SAMPLE_WRITER LINUX_CLI WORK_FOLDER
set -euo pipefail
wine_run="$1" prefix="$2" windows_cli="$3" sample_writer="$4" linux_cli="$5" work="$6"
if [ ! -x "$linux_cli" ]; then
    echo "no Linux norvik-cli at $linux_cli: build the Linux suite first (./test.sh)" >&2
    exit 1
fi
rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$wine_run" "$prefix" "$sample_writer" .
# Both read the same settings, none, through a relative name each system takes alike.
export NORVIK_SETTINGS=no-settings.ini

differences=0
compared=0
# compare ARGUMENTS...: one command, run by both programs; relative names print alike.
compare() {
    local linux_status=0 windows_status=0
    "$linux_cli" "$@" >linux.out 2>linux.err || linux_status=$?
    "$wine_run" "$prefix" "$windows_cli" "$@" >windows.out 2>windows.err || windows_status=$?
    tr -d '\r' <windows.out >windows.lf.out
    tr -d '\r' <windows.err >windows.lf.err
    compared=$((compared + 1))
    if [ "$linux_status" != "$windows_status" ] || ! cmp -s linux.out windows.lf.out || ! cmp -s linux.err windows.lf.err; then
        echo "differs: norvik-cli $* (exit $linux_status on Linux, $windows_status on Windows)"
        diff linux.out windows.lf.out | head -20 || true
        diff linux.err windows.lf.err | head -20 || true
        differences=$((differences + 1))
    fi
}

# compare_written ARGUMENTS... -o: the picture written to a file, byte for byte.
compare_written() {
    "$linux_cli" "$@" -o linux.svg
    "$wine_run" "$prefix" "$windows_cli" "$@" -o windows.svg
    compared=$((compared + 1))
    if ! cmp -s linux.svg windows.svg; then
        echo "differs: norvik-cli $* -o FILE"
        differences=$((differences + 1))
    fi
}

missions=(norvik_fuzz_mission_reader/*.xwi)
briefings=(norvik_fuzz_briefing_reader/*.brf)
libraries=(norvik_fuzz_library_reader/*.xfg)
for file in "${missions[@]}" "${briefings[@]}" "${libraries[@]}"; do
    compare info "$file"
    compare info "$file" --json
done
for file in "${missions[@]}"; do
    compare check "$file"
    compare render "$file" --view XY -o -
    compare render "$file" --view YZ --zoom 8 --centre 160,-320 --size 400x300 -o -
done
for file in "${briefings[@]}"; do
    compare render "$file" --page 1 --at 6.2 --names -o -
done
compare render --model destroyer --view YZ -o -
compare render --model corvette --version dos --view XZ -o -
compare_written render "${missions[2]}" --view XZ
compare_written render "${briefings[0]}" --page 1 --at 0 --low-res
compare resave "${missions[2]}" linux-copy.xwi
echo "$compared commands compared on ${#missions[@]} missions, ${#briefings[@]} briefings and ${#libraries[@]} libraries"
[ "$differences" -eq 0 ]
