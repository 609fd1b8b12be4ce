#!/usr/bin/env bash
# Installs what is missing, builds in build/ and runs every test.
set -euo pipefail
source "$(dirname "$0")/tools/prepare.sh"
cd "$norvik_build_dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
