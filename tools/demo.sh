#!/usr/bin/env bash
# Sets up, builds and runs the demo classroom with the roster plug-in.
# On a display it opens the windows; without one it writes a screenshot.
# Usage: tools/demo.sh [demo options ...]   (tools/demo.sh --help lists them)
set -euo pipefail
# The demo runs where it was called from, so that file names given to it
# (--screenshot, --plugin) mean what they say; only the build runs in the tree.
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/tools/setup-deps.sh" xvfb xauth
# Only what the demo runs: the demo host, the plug-in and its translations.
# The build's progress goes to stderr, so that the demo's own output stays
# apart.
if [ ! -x "$root/build/bin/classroom-demo" ]; then
    echo "Building the demo and the roster plug-in in $root/build;" \
        "the first build takes a minute or two, later runs rebuild only what changed." >&2
else
    echo "Bringing the demo and the roster plug-in up to date ..." >&2
fi
"$root/tools/build.sh" --target classroom-demo >&2

demo=$root/build/bin/classroom-demo
plugin=$root/build/plugins/RosterPlugin.so

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$demo" --plugin "$plugin" "$@"
fi

shot=${ROSTER_SCREENSHOT:-$root/build/roster-demo.png}
rm -f "$shot"
# A virtual screen of a common desktop's size: the controller roster scales
# with the screen's width, and on Qt's 800 px offscreen screen it is too small
# to read. --screen-width N asks for another width, 9/16 as tall; the demo
# itself checks the value and that it got that screen.
width=1920
previous=
for arg in "$@"; do
    case $arg in
        --screen-width=*|-screen-width=*) width=${arg#*=} ;;
        *) if [ "$previous" = --screen-width ] || [ "$previous" = -screen-width ]; then
               width=$arg
           fi ;;
    esac
    previous=$arg
done
case $width in
    ''|*[!0-9]*) width=1920 ;; # not a number: the demo says what is wrong
esac
height=$(( (width * 9 + 8) / 16 ))
if command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 ${width}x${height}x24" env QT_QPA_PLATFORM=xcb \
        "$demo" --plugin "$plugin" --screenshot "$shot" "$@"
else
    QT_QPA_PLATFORM=offscreen "$demo" --plugin "$plugin" --screenshot "$shot" "$@"
fi
# --help writes no picture.
if [ -s "$shot" ]; then
    echo "No display found: the roster was rendered offscreen to $shot"
fi
