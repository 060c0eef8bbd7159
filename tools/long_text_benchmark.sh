#!/usr/bin/env bash
# Measures how the built Quelloc copes with very long texts in its number box, used as a person
# would in its own Xvfb server (xdotool input, xclip clipboard):
#   - a 10 MB paste, then Enter: how long until a click on Help opens the splash window, after
#     each; the peak resident memory;
#   - the box then full (cursor blinking at its end): the idle CPU use, in % of one core;
#   - Backspace at the end of the full box, then the same character typed back: how long until
#     the screen shows each (medians and worst of REPEATS);
#   - with LENGTHS set, the same idle CPU use and Backspace/typing times for boxes filled with
#     those numbers of characters, one fresh program each, to see where the cost grows.
# CPU use is utime + stime from /proc/PID/stat over IDLE_SECONDS. Response times come from
# answer_timer (tests/end_to_end/answer_timer.cpp), which starts the xdotool call itself and
# polls the screen until it changes where the answer shows, so they include xdotool's start-up;
# -1 stands for no answer within two minutes.
# Usage: tools/long_text_benchmark.sh [BUILD_DIR]   (after `make build`)
#   QUELLOC=path/to/Quelloc   another build of the program (say, an older one), same tools
#   LENGTHS="65536 262144"    also measure these lengths; IDLE_SECONDS=10, REPEATS=5,
#   PASTE_BYTES=10485760      the size of the first paste
set -euo pipefail

build=$(realpath "${1:-build}")
quelloc=$(realpath "${QUELLOC:-$build/Quelloc}")
timer="$build/tests/answer_timer"
idle_seconds=${IDLE_SECONDS:-10}
repeats=${REPEATS:-5}
paste_bytes=${PASTE_BYTES:-$((10 * 1024 * 1024))}
work=$(mktemp -d)
source "$(dirname "$0")/../tests/end_to_end/own_x_server.sh"
trap 'end_own_processes; rm -rf "$work"' EXIT

screen_width=1280
screen_height=1024
start_own_x_server "$screen_width" "$screen_height" /dev/null

# answer_timer's -1 (no answer within two minutes) sorts after every time.
median()
{
    sed 's/^-1$/999999/' | sort -n |
        awk '{ values[NR] = $1 } END { print values[int((NR + 1) / 2)] }' | sed 's/^999999$/-1/'
}

maximum()
{
    sed 's/^-1$/999999/' | sort -n | tail -n 1 | sed 's/^999999$/-1/'
}

# The text pasted: the ten digits over and over, so that a box shifted by one character looks
# different everywhere, and the number of characters asked for.
text_of_length()
{
    local digits=0123456789
    head -c "$1" < <(yes "$digits$digits$digits$digits$digits$digits$digits" | tr -d '\n')
}

# Owns the clipboard with a file's contents, as our own child until the program copies.
hold_clipboard()
{
    xclip -selection clipboard -i -quiet "$1" >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.3
}

start_quelloc()
{
    "$quelloc" >/dev/null 2>&1 &
    quelloc_pid=$!
    pids+=("$quelloc_pid")
    main=$(xdotool search --sync --onlyvisible --pid "$quelloc_pid" --name '^Tarnwell' | head -n 1)
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The client area is the bottom 300 pixels of the window, below the menu bar.
    client_x=$X
    client_y=$((Y + HEIGHT - 300))
    help_x=$((X + 16))
    help_y=$((client_y - 8))
    # The splash window (692 x 588, centred) where it rises above the main window: its picture
    # shows there once the program has answered a click on Help.
    splash_region=($(((screen_width - 692) / 2 + 4)) $(((screen_height - 588) / 2 + 4)) 684
        $((Y - (screen_height - 588) / 2 - 8)))
    # Inside the number box (24, 24, 217 x 29 in the client area), leaving out its right end,
    # where the blinking cursor sits.
    box_region=($((client_x + 28)) $((client_y + 30)) 180 17)
    xdotool windowfocus --sync "$main"
}

stop_quelloc()
{
    kill "$quelloc_pid" 2>/dev/null || true
    wait "$quelloc_pid" 2>/dev/null || true
}

# Closes the splash window that a click on Help opened, and gives the main window the keys back.
close_splash()
{
    local window
    for window in $(xdotool search --onlyvisible --pid "$quelloc_pid"); do
        if [ "$window" != "$main" ]; then
            xdotool windowfocus --sync "$window" key x
        fi
    done
    for _ in $(seq 600); do
        [ "$(xdotool search --onlyvisible --pid "$quelloc_pid" | wc -l)" -le 1 ] && break
        sleep 0.2
    done
    xdotool windowfocus --sync "$main"
}

# Milliseconds from the keys in "$@" until a click on Help that follows them shows the splash
# window's picture (-1: not within two minutes).
answer_after()
{
    "$timer" "${splash_region[@]}" xdotool key "$@" mousemove "$help_x" "$help_y" click 1 || true
    close_splash
}

cpu_ticks()
{
    awk '{ print $14 + $15 }' "/proc/$quelloc_pid/stat"
}

idle_cpu_percent()
{
    local before after
    before=$(cpu_ticks)
    sleep "$idle_seconds"
    after=$(cpu_ticks)
    awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$idle_seconds" \
        'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

peak_rss_mb()
{
    awk '/^VmHWM:/ { printf "%.0f", $2 / 1024 }' "/proc/$quelloc_pid/status"
}

# The number of characters in the box, copied out as a user would (once the program has answered
# a click after the copy, the clipboard is its own); leaves the cursor at the end, nothing selected.
box_length()
{
    answer_after ctrl+a ctrl+c >/dev/null
    xclip -selection clipboard -o | wc -c
    xdotool key End
}

# Medians and worst times for Backspace at the end of the box and the character typed back.
# The box holds text_of_length's digits, so the character is the last digit of its length.
backspace_and_retype()
{
    local digit=$((($1 - 1) % 10)) i
    : >"$work/backspace" && : >"$work/retype"
    for ((i = 0; i < repeats; ++i)); do
        sleep 0.5
        "$timer" "${box_region[@]}" xdotool key BackSpace >>"$work/backspace" || true
        sleep 0.5
        "$timer" "${box_region[@]}" xdotool key "$digit" >>"$work/retype" || true
    done
    echo "$(median <"$work/backspace") $(maximum <"$work/backspace")" \
        "$(median <"$work/retype") $(maximum <"$work/retype")"
}

echo "Quelloc: $quelloc"
echo "load average before: $(cut -d ' ' -f 1-3 /proc/loadavg)"

# A 10 MB paste, then Enter, each followed by a click on Help.
text_of_length "$paste_bytes" >"$work/paste.txt"
start_quelloc
hold_clipboard "$work/paste.txt"
paste_ms=$(answer_after ctrl+v)
enter_ms=$(answer_after Return)
full=$(box_length)
sleep 1
full_idle=$(idle_cpu_percent)
read -r bs_median bs_worst type_median type_worst < <(backspace_and_retype "$full")
peak=$(peak_rss_mb)
stop_quelloc

printf '%s-byte paste: Help opens after %s ms; Enter: Help opens after %s ms; peak RSS %s MB\n' \
    "$paste_bytes" "$paste_ms" "$enter_ms" "$peak"
printf 'box full (%s characters), focused: idle CPU %s%% of a core\n' "$full" "$full_idle"
printf 'Backspace at its end shows after %s ms (worst %s); a character typed back %s ms (worst %s)\n' \
    "$bs_median" "$bs_worst" "$type_median" "$type_worst"

if [ -n "${LENGTHS:-}" ]; then
    printf '\n%10s %9s %8s %13s %13s %8s\n' length "idle CPU%" "paste ms" "Backspace ms" \
        "typed ms" "RSS MB"
    for length in $LENGTHS; do
        text_of_length "$length" >"$work/paste.txt"
        start_quelloc
        hold_clipboard "$work/paste.txt"
        paste_ms=$(answer_after ctrl+v)
        held=$(box_length)
        sleep 1
        idle=$(idle_cpu_percent)
        read -r bs_median bs_worst type_median type_worst < <(backspace_and_retype "$held")
        rss=$(awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$quelloc_pid/status")
        stop_quelloc
        printf '%10s %9s %8s %13s %13s %8s\n' "$held" "$idle" "$paste_ms" \
            "$bs_median ($bs_worst)" "$type_median ($type_worst)" "$rss"
    done
fi
echo "load average after: $(cut -d ' ' -f 1-3 /proc/loadavg)"
