#!/usr/bin/env bash
# Builds everything and runs every test; no display of the machine is used.
# "asan" as the argument runs them in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
# Some window tests run on a private X server (Xvfb) with the openbox window
# manager (message boxes also with icewm) and the Polish layout;
# tests/support/ekran_x11.sh starts them.
bash scripts/setup.sh "$preset" xvfb openbox icewm x11-utils x11-xkb-utils xdotool libxfixes-dev
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset" -j "$(nproc)"
