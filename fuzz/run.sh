#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/, writes their seeds and runs one
# target with the options of fuzz/TARGET.options, plus any libFuzzer flags given:
#   fuzz/run.sh TARGET [-max_total_time=SECONDS ...]
# The corpus grows in build-fuzz/corpus/TARGET, next to the seeds in build-fuzz/seeds/TARGET;
# an input that fails is kept in build-fuzz/findings/TARGET/. Several runs may start at once.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -lt 1 ] || [ ! -f "$root/fuzz/$1.options" ]; then
    echo "usage: fuzz/run.sh TARGET [libFuzzer flags...]; TARGET is one of:" >&2
    for options in "$root"/fuzz/*.options; do echo "  $(basename "$options" .options)" >&2; done
    exit 2
fi
target="$1"
shift
build="$root/build-fuzz"

packages=(clang-14 libclang-rt-14-dev cmake ninja-build pkgconf libgtest-dev libgmock-dev)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# One build at a time, however many runs start together.
mkdir -p "$build"
exec 9>"$build/.run.lock"
flock 9
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja \
    -DNORVIK_FUZZ=ON -DNORVIK_GUI=OFF -DNORVIK_BENCH=OFF >/dev/null
cmake --build "$build" --target "$target" norvik_fuzz_seeds
"$build/fuzz/norvik_fuzz_seeds" "$build/seeds"
flock -u 9
exec 9>&-

# Each "name = value" line of the [libfuzzer] section becomes -name=value.
flags=()
while IFS= read -r line; do
    flags+=("$line")
done < <(awk '/^\[/ { inside = ($0 == "[libfuzzer]"); next }
              inside && /=/ && !/^[ \t]*[#;]/ { gsub(/[ \t]/, ""); print "-" $0 }' "$root/fuzz/$target.options")

# The targets write scratch files for every input; in memory that goes twice as fast.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
mkdir -p "$build/corpus/$target" "$build/findings/$target"
exec "$build/fuzz/$target" "${flags[@]}" -artifact_prefix="$build/findings/$target/" "$@" \
    "$build/corpus/$target" "$build/seeds/$target"
