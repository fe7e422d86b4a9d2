#!/usr/bin/env bash
# Takes the README's picture of the pack in Qt Designer: the real Designer on a
# private Xvfb display, with the built plugin, a form of every control made by
# Designer's own form editor (tests/project/designer_form.cpp), the widget box filtered to
# the pack, and a check box selected so that the property editor shows the
# pack's properties.
# Usage: tools/designer_screenshot.sh <build directory> <picture.png>
# Needs designer-qt6, Xvfb, xdotool and ImageMagick's import.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
designer=/usr/lib/qt6/bin/designer
work=$(mktemp -d)
xvfb_pid=
designer_pid=
cleanup() {
    [ -n "$designer_pid" ] && kill "$designer_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

[ -x "$designer" ] || { echo "designer_screenshot: no $designer (designer-qt6)" >&2; exit 1; }
mkdir -p "$work/plugins/designer" "$work/home"
ln -s "$build/designer/libZKVCtrlDesigner.so" "$work/plugins/designer/"

# A sanitized build needs its runtime loaded first into a program built without it.
preload=
if nm -D "$build/designer/libZKVCtrlDesigner.so" | grep -c __asan_init >/dev/null; then
    preload=$(gcc -print-file-name=libasan.so)
fi
export QT_PLUGIN_PATH=$work/plugins ASAN_OPTIONS=detect_leaks=0 HOME=$work/home
QT_QPA_PLATFORM=offscreen LD_PRELOAD=$preload "$build/tests/designer_form" \
    "$work/DesignedForm.ui" "$work/expect" >"$work/form.log" 2>&1

source "$(dirname "$0")/xvfb.sh"
start_xvfb 91 140 1280x1000 "$work/xvfb.log" || { echo "designer_screenshot: Xvfb did not start" >&2; exit 1; }

LD_PRELOAD=$preload "$designer" "$work/DesignedForm.ui" >"$work/designer.log" 2>&1 &
designer_pid=$!
window=
for _ in $(seq 200); do
    window=$(xdotool search --name "Qt Designer" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { cat "$work/designer.log" >&2; exit 1; }
sleep 3
# Without a window manager the window keeps the size given here, so the
# docks sit where the clicks below expect them.
for w in $(xdotool search --name "Qt Designer"); do
    xdotool windowsize "$w" 1280 1000 windowmove "$w" 0 0
done
sleep 1
xdotool mousemove 120 91 click 1 type --delay 30 "ZKV"    # the widget box's filter
xdotool mousemove 650 209 click 1                          # the form's check box
sleep 0.5
xdotool mousemove 1000 560                                 # the property editor
for _ in $(seq 40); do xdotool click 5; done
sleep 1
import -window root "$out"
echo "designer_screenshot: wrote $out"
