#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every C++ file of the project, using the
# compile commands of an existing build (default build/, made by ./test.sh). Fails when it
# reports anything, so the tree stays clear of what the checks find.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build}"
[ -f "$build_dir/compile_commands.json" ] || { echo "No build in $build_dir: run ./test.sh first." >&2; exit 1; }
command -v run-clang-tidy-14 >/dev/null || { echo "run-clang-tidy-14 is missing (package clang-tidy-14)." >&2; exit 1; }
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
# The build's flags are GCC's; clang does not know all of them.
run-clang-tidy-14 -p "$build_dir" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
    "$root/(src|tests|bench|fuzz|tools)/.*\.cpp\$" >"$report" 2>&1 || true  # what it found is read below
if grep -E "(warning|error):" "$report" | sed 's/\x1b\[[0-9;]*m//g' | sort -u | grep .; then
    echo "clang-tidy found the above." >&2
    exit 1
fi
echo "clang-tidy: nothing found."
