#!/usr/bin/env bash
# The demo as a screen reader meets it: the real program runs on a private Xvfb
# display with a private session bus and accessibility bus, Qt's bridge to that
# bus switched on, and an accessibility client (atspi_read.py, through the
# desktop's own libatspi) reads the window's tree and checks it against what
# the pages show. Skipped (77) only where the accessibility packages are not
# installed; tools/setup-debian.sh installs them.
set -euo pipefail
demo=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# The system interpreter: the introspection bindings belong to it, not to
# whatever python3 comes first on PATH.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

skip() { echo "demo_atspi: skipped: $*"; exit 77; }
[ -x "$launcher" ] || skip "no $launcher (package at-spi2-core)"
command -v dbus-daemon >/dev/null || skip "no dbus-daemon (package dbus)"
[ -x "$python" ] || skip "no $python"
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
    skip "no libatspi for $python (packages python3-gi and gir1.2-atspi-2.0)"

work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
# Everything started here, with whatever each of them started in turn (the
# accessibility bus's own daemon and the registry), ends with the test.
descendants() {
    local child
    for child in $(pgrep -P "$1" 2>/dev/null || true); do
        descendants "$child"
        echo "$child"
    done
}
cleanup() {
    local all=() p
    for p in "${pids[@]}"; do
        mapfile -t -O "${#all[@]}" all < <(descendants "$p")
        all+=("$p")
    done
    for p in "${all[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${all[@]}"; do
        for _ in $(seq 50); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$p" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "demo_atspi: $*" >&2; exit 1; }

# Displays of its own range, so that the end-to-end test can run alongside.
source "$(dirname "$0")/../../tools/xvfb.sh"
xvfb_pid=
start_xvfb 141 190 1024x768 "$work/xvfb.log" || { pids+=("$xvfb_pid"); fail "Xvfb did not start"; }
pids+=("$xvfb_pid")

# A session bus of its own: the launcher registers org.a11y.Bus there, and the
# demo and the client both find the accessibility bus through it.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus.address" 4>"$work/bus.pid"
pids+=("$(cat "$work/bus.pid")")
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus.address")
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 || { cat "$work/launcher.log" >&2; fail "the accessibility bus did not start"; }

# The folder list shows the folder the demo starts in: one made here, with a
# subfolder, so that the client knows every row to expect.
mkdir -p "$work/start/Sub folder"
(cd "$work/start" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$demo") >"$work/demo.log" 2>&1 &
pids+=($!)
demo_pid=$!
title='Demo ( ZKVCtrl ) '
status=0
id=$(wait_for_window "$title" "$demo_pid") || status=$?
[ "$status" -ne 2 ] || { cat "$work/demo.log" "$work/xvfb.log" >&2; fail "the demo ended early"; }
[ -n "$id" ] || fail "no window titled '$title'"
# The keys the client sends to turn the pages go to the focused window, which
# takes the focus only once it is mapped.
for _ in $(seq 100); do
    xdotool windowfocus "$id" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$((id))" ] && break
    sleep 0.1
done
[ "$(xdotool getwindowfocus 2>/dev/null)" = "$((id))" ] || fail "the demo's window takes no focus"
xdotool mousemove --window "$id" 304 52 click 1 # the empty middle of the first page

status=0
"$python" "$here/atspi_read.py" --title "$title" --folder "$work/start" \
    --dump "$work/tree.txt" || status=$?
if [ "$status" -ne 0 ]; then
    echo "demo_atspi: the accessible tree as read:" >&2
    cat "$work/tree.txt" >&2 || true
    echo "demo_atspi: the demo's output:" >&2
    cat "$work/demo.log" >&2
    exit "$status"
fi
kill -0 "$demo_pid" 2>/dev/null || { cat "$work/demo.log" >&2; fail "the demo ended while read"; }
