#!/usr/bin/env bash
# Takes docs/main_window.png from the end-to-end run: the main window under its own Xvfb server,
# just after a Visa test number typed in groups was validated with Enter, so the picture shows a
# verdict, a brand, its highlight frame and the tick.
# Usage: tools/screenshot.sh [BUILD_DIR]   (after `make build`)
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! bash tests/end_to_end/end_to_end.sh "$build/Quelloc" "$out" >"$out/run.log" 2>&1; then
    cat "$out/run.log"
    exit 1
fi
mkdir -p docs
cp "$out/main_window.png" docs/main_window.png
echo "wrote docs/main_window.png"
