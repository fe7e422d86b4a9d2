#!/usr/bin/env bash
# The layer check on copies of platform/ with one fault each: it fails and
# names the file, the line and the include; the untouched copy passes.
# Usage: check_layers_test.sh <source root>
set -euo pipefail
source_root=$1
check=$source_root/tools/check_layers.py
python=${PYTHON:-python3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fresh_copy() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree/ZKVCtrl"
    cp -r "$source_root/platform" "$work/tree/platform"
    cp "$source_root/ZKVCtrl/zkvedit.h" "$work/tree/ZKVCtrl/"
}

fresh_copy
"$python" "$check" "$work/tree" >/dev/null || { echo "the untouched platform fails the check" >&2; exit 1; }

# file to change | line to add | what the check must print
cases=(
    'widgets/pagecontrol.cpp|#include "accessiblecontainers.h"|platform/widgets/pagecontrol.cpp:1: includes "accessiblecontainers.h" of the accessibility layer, above its own layer widgets'
    'controls/control.cpp|#include "application.h"|platform/controls/control.cpp:1: includes "application.h" of the application layer, above its own layer controls'
    'core/component.h|#  include "canvas.h"|platform/core/component.h:1: includes "canvas.h" of the graphics layer, above its own layer core'
    'graphics/canvas.cpp|#include "zkvedit.h"|platform/graphics/canvas.cpp:1: includes "zkvedit.h" from ZKVCtrl/, which is built on the platform'
    'services/folders.cpp|#include <ZKVCtrl/zkvedit.h>|platform/services/folders.cpp:1: includes <ZKVCtrl/zkvedit.h> from ZKVCtrl/, which is built on the platform'
    'stray.h|#pragma once|platform/stray.h: lies in no layer'
    'extras/extra.h|#pragma once|platform/extras/: a folder that is no layer'
)
failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r file line expected <<<"$entry"
    fresh_copy
    target=$work/tree/platform/$file
    mkdir -p "$(dirname "$target")"
    { printf '%s\n' "$line"; if [ -f "$target" ]; then cat "$target"; fi; } >"$work/changed"
    mv "$work/changed" "$target"
    if output=$("$python" "$check" "$work/tree" 2>&1); then
        echo "FAIL $file: '$line' passed the check" >&2
        failures=1
    elif ! grep -qF -- "$expected" <<<"$output"; then
        printf 'FAIL %s: expected\n  %s\ngot\n%s\n' "$file" "$expected" "$output" >&2
        failures=1
    fi
done
[ "$failures" = 0 ] && echo "check_layers_test: ok"
exit "$failures"
