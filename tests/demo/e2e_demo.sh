#!/usr/bin/env bash
# End to end: starts the real demo program on a private Xvfb display and checks
# its window from the outside: one top-level window with the demo's title, a
# client area of 558 x 417 that cannot be resized, and the page drawn. Then it
# works the demo as a user does, with the X server's own mouse and keyboard
# (xdotool): it visits every page with Ctrl+Tab, uses one control of each
# family and checks what the page reports. With E2E_SHOTS set, the picture of
# each page is kept in that folder.
set -euo pipefail
demo=$1
work=$(mktemp -d)
xvfb_pid=
demo_pid=
cleanup() {
    [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "e2e: $*" >&2; exit 1; }

source "$(dirname "$0")/../../tools/xvfb.sh"
start_xvfb 91 140 1024x768 "$work/xvfb.log" || fail "Xvfb did not start"

"$demo" >"$work/demo.log" 2>&1 &
demo_pid=$!
title='Demo ( ZKVCtrl ) '
status=0
id=$(wait_for_window "$title" "$demo_pid") || status=$?
[ "$status" -ne 2 ] || { cat "$work/demo.log" >&2; fail "the demo ended early"; }
[ -n "$id" ] || fail "no window titled '$title'"
sleep 1

windows=$(xwininfo -root -children | grep -c -F "\"$title\"" || true)
[ "$windows" -eq 1 ] || fail "$windows windows titled '$title', expected one"
info=$(xwininfo -id "$id")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
[ "$width" = 558 ] && [ "$height" = 417 ] || fail "client area ${width}x${height}, expected 558x417"
hints=$(xprop -id "$id" WM_NORMAL_HINTS)
grep -q "minimum size: 558 by 417" <<<"$hints" || fail "no fixed minimum size: $hints"
grep -q "maximum size: 558 by 417" <<<"$hints" || fail "no fixed maximum size: $hints"

# The first page shows: its face colour fills the gap between its two groups.
import -window "$id" "$work/shot.png"
pixel=$(convert "$work/shot.png" -format '%[pixel:p{268,200}]' info:)
case "$pixel" in
    "srgb(212,208,200)" | "rgb(212,208,200)") ;;
    *) fail "the page is not drawn (pixel $pixel)" ;;
esac
echo "e2e: the demo window is up, titled '$title', 558x417, fixed size"

# Positions below are in the window's client area: a page's own (0,0) is at
# (4,42), inside the page control's frame and under its two rows of tabs.
page_x=4
page_y=42
shot() { import -window "$id" "$work/$1.png"; }
# The signature of a rectangle (x y w h, in page coordinates) of a picture.
region() {
    convert "$work/$1.png" -crop "$4x$5+$((page_x + $2))+$((page_y + $3))" +repage -format '%#' info:
}
pixel() { convert "$work/$1.png" -format "%[pixel:p{$((page_x + $2)),$((page_y + $3))}]" info:; }
click() { xdotool mousemove --window "$id" $((page_x + $1)) $((page_y + $2)) click --repeat "${3:-1}" 1; sleep 0.4; }
key() { xdotool key "$@"; sleep 0.4; }
changed() { # name, then the rectangle; fails when the two pictures agree there
    [ "$(region "$2" "${@:4}")" != "$(region "$3" "${@:4}")" ] || fail "$1: nothing changed"
}

xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
click 300 10 # the empty middle of the first page
declare -A seen
captions=(new-style edits editdate color-and-font drive-and-folders imagechecklists
          comboboxs listboxs check-and-radiobutton about)
for i in $(seq 0 9); do
    shot "page$i"
    [ -n "${E2E_SHOTS:-}" ] && mkdir -p "$E2E_SHOTS" && cp "$work/page$i.png" "$E2E_SHOTS/page$((i + 1))-${captions[$i]}.png"
    sig=$(region "page$i" 0 0 540 340)
    [ -z "${seen[$sig]:-}" ] || fail "page $i looks like page ${seen[$sig]}: Ctrl+Tab did not turn the page"
    seen[$sig]=$i
    key ctrl+Tab
done
echo "e2e: ten different pages, turned with Ctrl+Tab"

# Edits: typing into the flat edit changes what it shows.
key ctrl+Tab
shot edits-before
click 170 26
key End x y z
shot edits-after
changed "typing into ZKVEdit3" edits-before edits-after 112 16 121 21

# EditDate: the date edit's button drops the calendar down over the page.
key ctrl+Tab
shot date-before
click 148 26
shot date-after
changed "the calendar pop-up" date-before date-after 12 40 160 150
# A press outside closes the pop-up (and goes no further, as with any pop-up).
click 400 330

# Color and Font: a pick in the colour list box colours the panel below it.
key ctrl+Tab
shot colour-before
click 20 135
shot colour
swatch=$(pixel colour 20 135)
[ "$(pixel colour 60 270)" = "$swatch" ] && [ "$(pixel colour-before 60 270)" != "$swatch" ] ||
    fail "Panel2 shows $(pixel colour 60 270) after picking $swatch"

# Drive and Folders: opening the root moves the list there, and its label says so.
key ctrl+Tab
shot folders-before
click 60 58 2
shot folders-after
changed "the folder label after opening /" folders-before folders-after 16 268 190 13

# ImageCheckLists: a press in the check column of the first item is reported.
key ctrl+Tab
shot checks-before
click 14 54
shot checks-after
changed "the check report in Label5" checks-before checks-after 124 24 120 13

# ComboBoxs: a pick in the first image box with the keyboard is reported.
key ctrl+Tab
shot boxes-before
click 60 110
key Escape
key Down
shot boxes-after
changed "the image box report" boxes-before boxes-after 96 80 200 13

# ListBoxs: a click on a row of the image list box is reported.
key ctrl+Tab
shot lists-before
click 60 72
shot lists-after
changed "the image list box report" lists-before lists-after 86 8 180 13

# Check and RadioButton: a click on the first check box checks it.
key ctrl+Tab
shot toggles-before
click 27 36
shot toggles-after
changed "ZKVCheckBox6" toggles-before toggles-after 20 28 17 17

kill -0 "$demo_pid" 2>/dev/null || { cat "$work/demo.log" >&2; fail "the demo ended while used"; }
echo "e2e: one control of each family answered real input on its page"
