#!/usr/bin/env bash
# The API reference builds, and Doxygen finds every public control class of the
# pack documented and nothing in the comments it cannot read. Members without
# a comment of their own are listed undocumented and are not counted here.
# Usage: docs_test.sh <build directory>
set -euo pipefail
build=$1
log=$build/docs/warnings.log
rm -f "$log"
cmake --build "$build" --target docs >"$build/docs-build.log" 2>&1 || {
    cat "$build/docs-build.log" >&2
    echo "docs: the API reference did not build" >&2
    exit 1
}
[ -f "$log" ] || { echo "docs: Doxygen wrote no warnings log at $log" >&2; exit 1; }
# The pack's controls (TZKV...) and the platform's controls in Designer's widget box.
undocumented=$(grep -E 'Compound (TZKV[A-Za-z]+|TLabel|TPanel|TSpeedButton|TBevel|TShape) is not documented' "$log" || true)
other=$(grep 'warning:' "$log" | grep -v 'is not documented' || true)
if [ -n "$undocumented$other" ]; then
    printf '%s\n' "$undocumented" "$other" | sed '/^$/d' >&2
    echo "docs: the warnings above concern the pack's public classes" >&2
    exit 1
fi
echo "docs: ok"
