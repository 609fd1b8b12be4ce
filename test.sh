#!/usr/bin/env bash
# Installs what is missing, builds in build/ and runs every test.
set -euo pipefail
source "$(dirname "$0")/tools/prepare.sh"
cd "$norvik_build_dir"
retry=()
# Under Wine a test program now and then fails to start at all, printing nothing; such a test
# runs once more. A test that really fails, fails both times.
[ "${NORVIK_WINDOWS:-OFF}" = "ON" ] && retry=(--repeat until-pass:2)
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" "${retry[@]}"
