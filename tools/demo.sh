#!/usr/bin/env bash
# Sets up, builds and runs the demo classroom with the roster plug-in.
# On a display it opens the windows; without one it writes a screenshot.
# Usage: tools/demo.sh [demo options ...]   (tools/demo.sh --help lists them)
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup-deps.sh
tools/build.sh >/dev/null

demo=build/bin/classroom-demo
plugin=build/plugins/RosterPlugin.so

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$demo" --plugin "$plugin" "$@"
fi

shot=${ROSTER_SCREENSHOT:-$PWD/build/roster-demo.png}
rm -f "$shot"
QT_QPA_PLATFORM=offscreen "$demo" --plugin "$plugin" --screenshot "$shot" "$@"
# --help writes no picture.
if [ -s "$shot" ]; then
    echo "No display found: the roster was rendered offscreen to $shot"
fi
