#!/usr/bin/env bash
# Sets up what is missing, builds, and prints tacview's figures beside their floors.
# Extra arguments go to bench.py, e.g. --runs 25.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh" test
cmake --build "$build" --target tacview firstframe barewindow formation_bench paintregion \
    dragregion playframes tacdump readfloor fillin_bench
exec python3 "$root/bench/bench.py" "$build" "$@"
