#!/usr/bin/env bash
# Measures Quelloc's start-up against two baselines, in the same run and X server: a main window
# with a one-item menu bar (the least a window with Quelloc's menu must do: it shows text, so it
# pays for the fonts and the widget style) and a bare window (no text at all). For each, the time
# from starting it until its window is mapped, the processor time it spent until then (which
# other work on the machine changes far less), and its resident memory once idle.
# Usage: tools/startup_benchmark.sh [BUILD_DIR] [RUNS]   (after `make build`)
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-21}
names=(Quelloc menu_bar_window bare_window)
programs=("$build/Quelloc" "$build/tests/menu_bar_window" "$build/tests/bare_window")
timer="$build/tests/map_timer"

samples="${TMPDIR:-/tmp}/startup.$$"
source "$(dirname "$0")/../tests/end_to_end/own_x_server.sh"
trap 'end_own_processes; rm -f "$samples"' EXIT
start_own_x_server 1280 1024 /dev/null

# Prints the lower quartile, the median and the upper quartile of the numbers read, one a line.
quartiles()
{
    sort -n | awk '{ values[NR] = $1 } END {
        print values[int((NR + 3) / 4)], values[int((NR + 1) / 2)], values[int((3 * NR + 1) / 4)] }'
}

# The programs take turns, so that a change in the machine's load falls on all of them alike.
: >"$samples"
for ((run = 0; run < runs; ++run)); do
    for i in "${!programs[@]}"; do
        sample=$("$timer" 1000 "${programs[i]}")
        echo "$i $sample" >>"$samples"
    done
done

printf '%-28s %8s %9s %8s %10s\n' program "start ms" quartiles "CPU ms" "RSS kB"
for i in "${!programs[@]}"; do
    read -r low "ms[i]" high < <(awk -v i="$i" '$1 == i { print $2 }' "$samples" | quartiles)
    read -r _ "kb[i]" _ < <(awk -v i="$i" '$1 == i { print $3 }' "$samples" | quartiles)
    read -r _ "cpu[i]" _ < <(awk -v i="$i" '$1 == i { print $4 }' "$samples" | quartiles)
    printf '%-28s %8s %9s %8s %10s\n' "${names[i]}" "${ms[i]}" "$low-$high" "${cpu[i]}" "${kb[i]}"
done
for i in 1 2; do
    awk -v name="Quelloc / ${names[i]}" -v a="${ms[0]}" -v b="${ms[i]}" -v c="${cpu[0]}" \
        -v d="${cpu[i]}" -v e="${kb[0]}" -v f="${kb[i]}" \
        'BEGIN { printf "%-28s %8.2f %9s %8.2f %10.2f\n", name, a / b, "", c / d, e / f }'
done
echo "(medians of $runs runs)"
