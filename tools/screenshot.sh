#!/usr/bin/env bash
# Takes docs/main_window.png: Quelloc under a private Xvfb server, after validating a Visa test
# number with Enter, so the picture shows a verdict, a brand, its highlight frame and the tick.
# Usage: tools/screenshot.sh [BUILD_DIR] [OUTPUT]   (after `make build`)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != --inside-xvfb ]; then
    build=$(realpath "${1:-build}")
    output=$(realpath -m "${2:-docs/main_window.png}")
    mkdir -p "$(dirname "$output")"
    xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' \
        "$0" --inside-xvfb "$build" "$output"
    echo "wrote $output"
    exit 0
fi

# From here on, inside xvfb-run: start the program, wait for its window, type, capture, stop it.
build=$2
output=$3
"$build/Quelloc" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --name '^Tarnwell 1\.0 - Freeware$' | head -n 1)
# Without a window manager nothing gives the window the focus by itself.
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool type --delay 30 '4111 1111 1111 1111'
xdotool key Return
sleep 0.5
import -window "$window" "$output"
