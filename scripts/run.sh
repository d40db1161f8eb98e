#!/usr/bin/env bash
# Builds the program and starts it in run/, a working directory that holds
# the shipped data files (copied once; the learner's settings and statistics
# stay there between runs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
mkdir -p run
for f in data/molvex.ini data/txtLekcje.txt data/txtTesty.txt data/txtMolvex.txt data/txtMolvexUklad.txt; do
    [ -e "run/$(basename "$f")" ] || cp "$f" run/
done
cd run
exec ../build/src/molvex
