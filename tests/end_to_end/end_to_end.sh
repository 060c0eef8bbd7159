#!/usr/bin/env bash
# Tries the built Quelloc as a user would: in its own Xvfb server, driven by real X input events
# (xdotool), its boxes read through the clipboard (xclip) and its looks checked in screenshots.
# With --openbox the openbox window manager runs on that server too, as on a desktop: the windows
# get frames, and the checks of framed windows run as well (centred frame and all, the main window
# brought in front of the splash window by activation).
# Usage: end_to_end.sh [--openbox] QUELLOC_BINARY [OUTPUT_DIR]
set -euo pipefail

window_manager=""
if [ "${1:-}" = --openbox ]; then
    window_manager=openbox
    shift
fi
quelloc=$(realpath "$1")
out=$(realpath -m "${2:-$(mktemp -d)}")
mkdir -p "$out"
failures=0
passes=0
source "$(dirname "$0")/own_x_server.sh"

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

screen_width=1280
screen_height=1024
start_own_x_server "$screen_width" "$screen_height" "$out/xvfb.log"

if [ -n "$window_manager" ]; then
    # Its settings and log stay in the output folder, out of the user's home.
    XDG_CONFIG_HOME="$out/config" XDG_CACHE_HOME="$out/cache" openbox --sm-disable \
        >"$out/openbox.log" 2>&1 &
    pids+=($!)
    # Running once it names its check window on the root window.
    managed=0
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && managed=1 && break
        sleep 0.1
    done
    check "openbox manages the display" 1 "$managed"
fi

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

# A window's true place and size on the screen, "X Y WIDTH HEIGHT" (xdotool reports framed
# windows shifted).
place_of()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

# That the window's frame, as the window manager draws it (none without one), is centred on the
# screen: exactly where Qt centres without a window manager, within 2 pixels under one.
check_centred()
{
    local what=$1 x y width height left=0 right=0 top=0 bottom=0 extents dx dy
    read -r x y width height <<<"$(place_of "$2")"
    extents=$(xprop -id "$2" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d , || true)
    [ -n "$extents" ] && read -r left right top bottom <<<"$extents"
    dx=$((x - left - (screen_width - width - left - right) / 2))
    dy=$((y - top - (screen_height - height - top - bottom) / 2))
    if [ -z "$window_manager" ]; then
        check "$what is centred" "0,0" "$dx,$dy"
    else
        check "$what is centred frame and all (within 2 px)" "yes" \
            "$([ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && echo yes || echo "off by $dx,$dy")"
    fi
}

# Waits up to $1 seconds for a window of the program's other than the main window: the splash
# window's id is left in $splash, empty when none showed.
wait_for_splash()
{
    local window
    splash=""
    for _ in $(seq $(($1 * 10))); do
        for window in $(xdotool search --onlyvisible --pid "$quelloc_pid" 2>/dev/null); do
            [ "$window" != "$main" ] && splash=$window
        done
        [ -n "$splash" ] && return
        sleep 0.1
    done
}

main=$(xdotool search --sync --onlyvisible --name '^Tarnwell 1\.0 - Freeware$' | head -n 1)
check "the main window appears with its caption" "Tarnwell 1.0 - Freeware" "$(xdotool getwindowname "$main")"
first_place=$(place_of "$main")
sleep 0.5
check "the main window stays where it appeared" "$first_place" "$(place_of "$main")"

# Client area: 461 x 300 at the bottom of the window, below the menu bar.
read -r main_x main_y main_width main_height <<<"$(place_of "$main")"
client_x=$main_x
client_y=$((main_y + main_height - 300))
check "client area width" 461 "$main_width"
check_centred "the main window" "$main"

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
    count_screen_pixels "$1" $((client_x + $2)) $((client_y + $3)) "$4" "$5" "$6"
}

# The same for a rectangle given in screen pixels.
count_screen_pixels()
{
    convert "$out/$1.png" -crop "$4x$5+$2+$3" +repage \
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
# The caption fits its label (129 x 17 at 320, 264): no ink in the label's first or last column,
# where a caption wider than the label would be cut off.
check "the link caption's ink lies inside its label" "0 0" \
    "$(count_pixels plain 320 264 1 17 'r<0.6') $(count_pixels plain 448 264 1 17 'r<0.6')"

# A click on the link asks the desktop to open the maker's address.
click_at "${link[@]}"
sleep 1
check "the link click opens the maker's address" "http://tarnwell.example/" "$(head -n 1 "$opened")"

# Help opens the splash window, centred, its 692 x 588 client area in a 3-pixel border of its
# own; a key closes it.
xdotool mousemove --sync $((main_x + 16)) $((client_y - 8)) click 1
wait_for_splash 5
if [ -n "$splash" ]; then
    read -r splash_x splash_y splash_width splash_height <<<"$(place_of "$splash")"
    check "the splash window is 698 x 594" "698x594" "${splash_width}x${splash_height}"
    check_centred "the splash window" "$splash"
    sleep 0.3
    shot splash
    # Raised: at the top and left a white line inside a light grey one, at the bottom and right
    # two darker grey lines (counted in the middle 500 and 400 pixels of each side's two lines).
    white='r>0.98&&g>0.98&&b>0.98'
    grey='r>0.35&&r<0.7&&abs(r-g)<0.05&&abs(r-b)<0.05'
    check "the splash border shows, raised" "500 400 1000 800" "$(
        count_screen_pixels splash $((splash_x + 100)) "$splash_y" 500 2 "$white") $(
        count_screen_pixels splash "$splash_x" $((splash_y + 100)) 2 400 "$white") $(
        count_screen_pixels splash $((splash_x + 100)) $((splash_y + 592)) 500 2 "$grey") $(
        count_screen_pixels splash $((splash_x + 696)) $((splash_y + 100)) 2 400 "$grey")"
    if [ -n "$window_manager" ]; then
        # Activating the main window brings it in front; the splash window stays open behind.
        xdotool windowactivate --sync "$main"
        sleep 0.3
        shot activated
        check "activation brings the main window in front of the splash window" 0 "$(
            compare -metric AE -extract "422x46+$((client_x + 24))+$((client_y + 192))" \
                "$out/plain.png" "$out/activated.png" null: 2>&1 || true)"
        check "the splash window stays open behind it" "IsViewable 500" "$(
            xwininfo -id "$splash" | awk '/Map State/ { print $3 }') $(
            count_screen_pixels activated $((splash_x + 100)) "$splash_y" 500 2 "$white")"
        xdotool windowactivate --sync "$splash"
    fi
    xdotool windowfocus --sync "$splash" 2>/dev/null || true
    xdotool key x
    sleep 0.5
    still_open=$(xdotool search --onlyvisible --pid "$quelloc_pid" 2>/dev/null | grep -cx "$splash" || true)
    check "a key closes the splash window" 0 "$still_open"
else
    check "Help opens the splash window" "shown" "not found"
fi

# A 10 MB paste through the clipboard, then Enter: the box keeps the paste's first characters, as
# many as it holds, and the program still answers a click on Help.
max_length=$(sed -n 's/.*kMaxLength = \([0-9]*\);.*/\1/p' "$(dirname "$0")/../../main_window/number_box.h")
head -c $((10 * 1024 * 1024)) < <(yes '4111 1111 1111 1111' | tr '\n' ' ') >"$out/paste.txt"
xclip -selection clipboard -i -quiet "$out/paste.txt" >/dev/null 2>&1 &
pids+=($!)
sleep 0.3
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key ctrl+v Return
xdotool mousemove --sync $((main_x + 16)) $((client_y - 8)) click 1
# A minute at most: under AddressSanitizer, Qt's cutting of the paste alone takes some 16 s.
wait_for_splash 60
check "after a 10 MB paste and Enter, Help still opens" 1 "$([ -n "$splash" ] && echo 1 || echo 0)"
if [ -n "$splash" ]; then
    xdotool windowfocus --sync "$splash" 2>/dev/null || true
    xdotool key x
    sleep 0.5
fi
xdotool windowfocus --sync "$main" 2>/dev/null || true
printf 'nothing copied' | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
pids+=($!)
sleep 0.1
xdotool key --clearmodifiers ctrl+a ctrl+c
for _ in $(seq 50); do
    sleep 0.2
    xclip -selection clipboard -o >"$out/kept.txt"
    [ "$(head -c 14 "$out/kept.txt")" != "nothing copied" ] && break
done
check "the box keeps the paste's first $max_length characters" 1 \
    "$(head -c "$max_length" "$out/paste.txt" | cmp -s - "$out/kept.txt" && echo 1 || echo 0)"

kill -0 "$quelloc_pid" 2>/dev/null && running=1 || running=0
check "the program is still running with its main window" 1 "$running"
echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
