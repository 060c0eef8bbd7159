#!/usr/bin/env bash
# Measures Quelloc's start-up against a bare Qt window program, in the same run and X server:
# the time from starting each until its window is mapped, and its resident memory once idle.
# Usage: tools/startup_benchmark.sh [BUILD_DIR] [RUNS]   (after `make build`)
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-15}
programs=("$build/Quelloc" "$build/tests/bare_window")
titles=('^Tarnwell 1\.0 - Freeware$' '^Bare Qt window$')

exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
read -r -t 10 -u "$display_fd" display_number
export DISPLAY=":$display_number"

# One start: prints milliseconds until the window is mapped, then resident kB after 1 s idle.
measure()
{
    local program=$1 title=$2 start pid
    start=$(date +%s%N)
    "$program" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do :; done
    echo $((($(date +%s%N) - start) / 1000000))
    sleep 1
    awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

median()
{
    sort -n | awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }'
}

declare -A startup memory
for ((run = 0; run < runs; ++run)); do
    for i in 0 1; do
        mapfile -t figures < <(measure "${programs[i]}" "${titles[i]}")
        startup[$i]+="${figures[0]} "
        memory[$i]+="${figures[1]} "
    done
done

for i in 0 1; do
    ms[$i]=$(tr ' ' '\n' <<<"${startup[$i]}" | grep . | median)
    kb[$i]=$(tr ' ' '\n' <<<"${memory[$i]}" | grep . | median)
done
printf '%-12s %8s %10s\n' program "start ms" "RSS kB"
printf '%-12s %8s %10s\n' Quelloc "${ms[0]}" "${kb[0]}" bare_window "${ms[1]}" "${kb[1]}"
awk -v a="${ms[0]}" -v b="${ms[1]}" -v c="${kb[0]}" -v d="${kb[1]}" \
    'BEGIN { printf "ratio        %8.2f %10.2f   (medians of '"$runs"' runs)\n", a / b, c / d }'
