#!/usr/bin/env bash
# Builds everything and runs every test, without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --preset default -j "$(nproc)"
