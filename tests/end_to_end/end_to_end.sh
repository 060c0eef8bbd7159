#!/usr/bin/env bash
# Tries the built Quelloc as a user would: in its own Xvfb server, driven by real X input events
# (xdotool), its boxes read through the clipboard (xclip) and its looks checked in screenshots.
# Usage: end_to_end.sh QUELLOC_BINARY [OUTPUT_DIR]
set -euo pipefail

quelloc=$(realpath "$1")
out=$(realpath -m "${2:-$(mktemp -d)}")
mkdir -p "$out"
failures=0
passes=0
pids=()

cleanup()
{
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

check()
{
    local what=$1 expected=$2 actual=$3
    if [ "$expected" = "$actual" ]; then
        passes=$((passes + 1))
        echo "ok: $what"
    else
        failures=$((failures + 1))
        echo "FAILED: $what: expected '$expected', got '$actual'"
    fi
}

# A server of our own, on the first free display, so the test never touches the user's desktop.
screen_width=1280
screen_height=1024
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
    -noreset >"$out/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$display_fd" display_number
export DISPLAY=":$display_number"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# A recording xdg-open first on PATH: the link click must reach the desktop, not a browser.
fake_bin="$out/bin"
mkdir -p "$fake_bin"
opened="$out/xdg-open.log"
: >"$opened"
cat >"$fake_bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$opened"
SCRIPT
chmod +x "$fake_bin/xdg-open"
export PATH="$fake_bin:$PATH"
export XDG_CURRENT_DESKTOP=none

"$quelloc" >"$out/quelloc.log" 2>&1 &
quelloc_pid=$!
pids+=("$quelloc_pid")

main=$(xdotool search --sync --onlyvisible --name '^Tarnwell 1\.0 - Freeware$' | head -n 1)
check "the main window appears with its caption" "Tarnwell 1.0 - Freeware" "$(xdotool getwindowname "$main")"
sleep 0.5

# Client area: 461 x 300 at the bottom of the window, below the menu bar (undecorated here).
eval "$(xdotool getwindowgeometry --shell "$main")"
main_x=$X main_y=$Y main_width=$WIDTH main_height=$HEIGHT
client_x=$main_x
client_y=$((main_y + main_height - 300))
check "client area width" 461 "$main_width"
check "window centred horizontally" $(((screen_width - main_width) / 2)) "$main_x"
check "window centred vertically" $(((screen_height - main_height) / 2)) "$main_y"

shot()
{
    import -window root "$out/$1.png"
}

# The colour of one pixel of the client area, as R,G,B.
pixel()
{
    convert "$out/$1.png" -crop "1x1+$((client_x + $2))+$((client_y + $3))" -depth 8 \
        -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# How many pixels of a client-area rectangle match an fx condition on r, g, b.
count_pixels()
{
    convert "$out/$1.png" -crop "$4x$5+$((client_x + $2))+$((client_y + $3))" +repage \
        -fx "$6 ? 1 : 0" -format '%[fx:round(mean*w*h)]' info:
}

click_at()
{
    xdotool mousemove --sync $((client_x + $1)) $((client_y + $2)) click 1
    sleep 0.2
}

# Reads a text box as a user copies it: click into it, select all, copy; the text lands in
# $copied. A sentinel owns the clipboard first, so an empty box reads as "nothing copied".
read_box()
{
    # In the foreground (-quiet), xclip is our own child until Qt takes the clipboard over.
    printf 'nothing copied' | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
    pids+=($!)
    sleep 0.1
    click_at "$1" "$2"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.2
    copied=$(xclip -selection clipboard -o)
}

# Centres of the controls, in client-area pixels.
ccnum=(132 38)
result=(344 108)
ctype=(132 109)

xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool type --delay 20 '4111 1111 1111 1111'
xdotool key Return
sleep 0.3
shot validated
# The README's picture of the main window.
import -window "$main" "$out/main_window.png"
check "Visa's frame shows, light blue" "192,192,255" "$(pixel validated 50 185)"
check "Master's frame stays hidden" 0 "$(count_pixels validated 96 184 62 4 'r<0.8&&g<0.8&&b>0.95')"
check "the tick shows" 1 "$([ "$(count_pixels validated 136 136 32 32 'g>r+0.25&&g>b+0.25')" -gt 20 ] && echo 1 || echo 0)"

# The validated number is selected: one typed character replaces it and clears the results.
xdotool type 5
sleep 0.3
shot retyped
check "one typed character hides the frame" "$(pixel retyped 50 178)" "$(pixel retyped 50 185)"
check "one typed character hides the tick" 0 "$(count_pixels retyped 136 136 32 32 'g>r+0.25&&g>b+0.25')"
read_box "${result[@]}"
check "one typed character empties the result box" "nothing copied" "$copied"

# The boxes, read back after a validation of the number without blanks (16 characters: a click
# into the box keeps them).
click_at "${ccnum[@]}"
xdotool key BackSpace
xdotool type '4111111111111111'
xdotool key Return
read_box "${result[@]}"
check "the result box reads Valid" Valid "$copied"
read_box "${ctype[@]}"
check "the brand box reads Visa" Visa "$copied"
read_box "${ccnum[@]}"
check "a click keeps a 16-character number" 4111111111111111 "$copied"

# A grouped number of 19 characters is emptied by a click into the box.
xdotool key BackSpace
xdotool type '5555 5555 5555 4444'
click_at "${ccnum[@]}"
read_box "${ccnum[@]}"
check "a click empties a 19-character number box" "nothing copied" "$copied"

# The link label: blue and underlined under the pointer, black over the bare surface.
link=(384 272)
xdotool mousemove --sync $((client_x + link[0])) $((client_y + link[1]))
sleep 0.3
shot hover
check "the link turns blue under the pointer" 1 \
    "$([ "$(count_pixels hover 320 264 129 17 'b>0.7&&r<0.3&&g<0.3')" -gt 30 ] && echo 1 || echo 0)"
xdotool mousemove --sync $((client_x + 445)) $((client_y + 160))
sleep 0.3
shot plain
check "the link turns plain over the bare surface" 0 "$(count_pixels plain 320 264 129 17 'b>0.7&&r<0.3&&g<0.3')"
check "the plain link is black" 1 \
    "$([ "$(count_pixels plain 320 264 129 17 'r<0.15&&g<0.15&&b<0.15')" -gt 30 ] && echo 1 || echo 0)"

# A click on the link asks the desktop to open the maker's address.
click_at "${link[@]}"
sleep 1
check "the link click opens the maker's address" "http://tarnwell.example/" "$(head -n 1 "$opened")"

# Help opens the splash window, centred, 692 x 588; a key closes it.
xdotool mousemove --sync $((main_x + 16)) $((client_y - 8)) click 1
splash=""
for _ in $(seq 50); do
    for window in $(xdotool search --onlyvisible --pid "$quelloc_pid" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [ "$WIDTH" = 692 ] && splash=$window
    done
    [ -n "$splash" ] && break
    sleep 0.1
done
if [ -n "$splash" ]; then
    eval "$(xdotool getwindowgeometry --shell "$splash")"
    check "the splash window is 692 x 588" "692x588" "${WIDTH}x${HEIGHT}"
    check "the splash window is centred" "$(((screen_width - 692) / 2)),$(((screen_height - 588) / 2))" "$X,$Y"
    xdotool windowfocus --sync "$splash" 2>/dev/null || true
    xdotool key x
    sleep 0.5
    still_open=$(xdotool search --onlyvisible --pid "$quelloc_pid" 2>/dev/null | grep -cx "$splash" || true)
    check "a key closes the splash window" 0 "$still_open"
else
    check "Help opens the splash window" "shown" "not found"
fi

kill -0 "$quelloc_pid" 2>/dev/null && running=1 || running=0
check "the program is still running with its main window" 1 "$running"
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
