#!/usr/bin/env bash
# End to end: starts the real demo program on a private Xvfb display and checks
# its window from the outside: one top-level window with the demo's title, a
# client area of 558 x 417 that cannot be resized, and the page drawn.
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

for n in $(seq 91 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$n"
unset QT_QPA_PLATFORM
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
xwininfo -root >/dev/null 2>&1 || fail "Xvfb did not start"

"$demo" >"$work/demo.log" 2>&1 &
demo_pid=$!
title='Demo ( ZKVCtrl ) '
id=
for _ in $(seq 300); do
    id=$(xwininfo -root -children | grep -F "\"$title\"" | awk '{print $1}' | head -n 1 || true)
    [ -n "$id" ] && break
    kill -0 "$demo_pid" 2>/dev/null || { cat "$work/demo.log" >&2; fail "the demo ended early"; }
    sleep 0.1
done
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
