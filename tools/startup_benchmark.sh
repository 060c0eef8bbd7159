#!/usr/bin/env bash
# Measures Quelloc's start-up against a bare Qt window program, in the same run and X server:
# the time from starting each until its window is mapped, and its resident memory once idle.
# Usage: tools/startup_benchmark.sh [BUILD_DIR] [RUNS]   (after `make build`)
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-21}
names=(Quelloc bare_window)
programs=("$build/Quelloc" "$build/tests/bare_window")
timer="$build/tests/map_timer"

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
read -r -t 10 -u "$display_fd" display_number
export DISPLAY=":$display_number"

median()
{
    sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'
}

# The two programs take turns, so that a change in the machine's load falls on both alike.
: >"${TMPDIR:-/tmp}/startup.$$"
for ((run = 0; run < runs; ++run)); do
    for i in 0 1; do
        echo "$i $("$timer" 1000 "${programs[i]}")" >>"${TMPDIR:-/tmp}/startup.$$"
    done
done

printf '%-12s %8s %10s\n' program "start ms" "RSS kB"
for i in 0 1; do
    ms[i]=$(awk -v i="$i" '$1 == i { print $2 }' "${TMPDIR:-/tmp}/startup.$$" | median)
    kb[i]=$(awk -v i="$i" '$1 == i { print $3 }' "${TMPDIR:-/tmp}/startup.$$" | median)
    printf '%-12s %8s %10s\n' "${names[i]}" "${ms[i]}" "${kb[i]}"
done
rm -f "${TMPDIR:-/tmp}/startup.$$"
awk -v a="${ms[0]}" -v b="${ms[1]}" -v c="${kb[0]}" -v d="${kb[1]}" -v runs="$runs" \
    'BEGIN { printf "ratio        %8.2f %10.2f   (medians of %d runs)\n", a / b, c / d, runs }'
