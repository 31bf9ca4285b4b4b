#!/usr/bin/env bash
# Configures and builds one tree, showing the build's progress.
# Usage: tools/build.sh [--sanitize] [build-dir] [--target NAME ...]
# Without --target everything is built: the plug-in, the demo, tests and
# benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=OFF
dir=
targets=()
while [ $# -gt 0 ]; do
    case "$1" in
    --sanitize) sanitize=ON ;;
    --target)
        [ $# -ge 2 ] || { echo "build.sh: --target needs a name" >&2; exit 2; }
        targets+=(--target "$2")
        shift
        ;;
    *) dir=$1 ;;
    esac
    shift
done
[ -n "$dir" ] || { [ "$sanitize" = ON ] && dir=build-asan || dir=build; }

if [ ! -f "$dir/CMakeCache.txt" ]; then
    echo "Configuring a new build tree in $dir ..."
fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DROSTER_WERROR=ON -DROSTER_SANITIZE="$sanitize" >/dev/null
# Ninja shows one status line on a terminal and a line per step elsewhere.
cmake --build "$dir" --parallel "$(nproc)" ${targets[@]+"${targets[@]}"}
