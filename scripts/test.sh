#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: once as built for use, and once
# more built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" test
ctest --test-dir "$build" --output-on-failure --timeout 300

sanitized="$root/build-sanitize"
# Built with clang, whose libFuzzer the fuzz test needs.
cmake -S "$root" -B "$sanitized" -DCMAKE_BUILD_TYPE=Debug -DTACVIEW_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$sanitized" --parallel "$(nproc)"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
ctest --test-dir "$sanitized" --output-on-failure --timeout 600
