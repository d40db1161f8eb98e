#!/usr/bin/env bash
# Installs what the build needs (Debian 12, as root) and builds one preset:
# "default" (build/) unless another is named, e.g. "asan" (build-asan/),
# which is built by clang with the address and undefined-behaviour checks.
# Further packages named after the preset are installed too (the tests add
# the X server, window manager and key tools they drive the windows with).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true

packages=(cmake ninja-build g++ qt6-base-dev qt6-5compat-dev libbenchmark-dev
          fonts-liberation2 fonts-dejavu-core fonts-lato qt6-translations-l10n "$@")
if [ "$preset" = asan ]; then
    packages+=(clang libclang-rt-dev)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
