#!/usr/bin/env bash
# Installs what is missing, builds in build/ and starts the editor: ./run.sh [mission.xwi]
set -euo pipefail
source "$(dirname "$0")/tools/prepare.sh"
exec "$norvik_build_dir/norvik" "$@"
