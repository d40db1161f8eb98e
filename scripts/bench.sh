#!/usr/bin/env bash
# Builds and runs every benchmark (not part of the tests). A failing
# benchmark does not stop the others; the script lists the failures at the
# end and then fails itself.
set -euo pipefail
cd "$(dirname "$0")/.."
# The start measured under a real X server needs Xvfb, openbox and the X
# client library's DAMAGE extension.
bash scripts/setup.sh default xvfb openbox libxcb-damage0-dev
export QT_QPA_PLATFORM=offscreen

mapfile -t programs < <(find build/bench -mindepth 2 -maxdepth 2 -type f -name 'bench_*' -perm -u+x | sort)
if [ ${#programs[@]} -eq 0 ]; then
    echo "no benchmark programs under build/bench" >&2
    exit 1
fi
failed=()
for b in "${programs[@]}"; do
    echo "== $b"
    "$b" || failed+=("$b (exit status $?)")
done
if [ ${#failed[@]} -gt 0 ]; then
    printf 'failed: %s\n' "${failed[@]}" >&2
    exit 1
fi
