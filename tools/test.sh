#!/usr/bin/env bash
# Sets up, builds and runs every test. Usage: tools/test.sh [--sanitize]
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup-deps.sh
tools/build.sh "$@"

dir=build
[ "${1:-}" = "--sanitize" ] && dir=build-asan

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
# A tree built without its tests must not pass as green.
ctest --test-dir "$dir" --output-on-failure --no-tests=error --parallel "$(nproc)"
