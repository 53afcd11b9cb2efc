#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the viewer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" run
exec "$build/viewer/tacview"
