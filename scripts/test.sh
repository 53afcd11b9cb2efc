#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: once as built for use, and once
# more built with AddressSanitizer and UndefinedBehaviorSanitizer. Both halves run even when
# the first fails; their summaries come last, and the exit status is not 0 if either failed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" test

summaries=()
failed=0

# Runs ctest on a build tree and keeps its summary: the lines from "% tests passed" on.
run_half() {
    local name=$1 tree=$2 timeout=$3 log status=0
    log=$(mktemp)
    ctest --test-dir "$tree" --output-on-failure --timeout "$timeout" 2>&1 | tee "$log" \
        || status=$?
    summaries+=("== $name: $(sed -n '/% tests passed/,$p' "$log")")
    if ((status)); then
        summaries+=("== $name: FAILED (ctest exit status $status)")
        failed=1
    fi
    rm -f "$log"
}

run_half "As built for use" "$build" 300

sanitized="$root/build-sanitize"
# Built with clang, whose libFuzzer the fuzz test needs, and with Ninja where the first half
# used make, so that the build stays sound with both generators. A tree that an earlier run
# configured for make starts afresh, as CMake keeps a tree's generator.
if [ -f "$sanitized/CMakeCache.txt" ] \
    && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$sanitized/CMakeCache.txt"; then
    rm -rf "$sanitized"
fi
if cmake -S "$root" -B "$sanitized" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTACVIEW_SANITIZE=ON \
    -DCMAKE_CXX_COMPILER=clang++ >/dev/null \
    && cmake --build "$sanitized" --parallel "$(nproc)"; then
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
    run_half "Sanitized" "$sanitized" 600
else
    summaries+=("== Sanitized: FAILED (the sanitized build failed)")
    failed=1
fi

echo
printf '%s\n' "${summaries[@]}"
exit "$failed"
