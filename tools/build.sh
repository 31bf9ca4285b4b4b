#!/usr/bin/env bash
# Configures and builds one tree. Usage: tools/build.sh [--sanitize] [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=OFF
dir=build
if [ "${1:-}" = "--sanitize" ]; then
    sanitize=ON
    dir=build-asan
    shift
fi
dir=${1:-$dir}

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DROSTER_WERROR=ON -DROSTER_SANITIZE="$sanitize" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
