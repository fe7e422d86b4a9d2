#!/usr/bin/env bash
# The pack as its users get it: installs the built library into a fresh prefix,
# builds the program in tests/package against the installed CMake package alone
# and runs it offscreen. The compiler, generator and flags come from the
# environment as for any CMake user (CXX, CMAKE_GENERATOR, CXXFLAGS, LDFLAGS):
# an installed sanitized library needs the program linked with the same
# sanitizers.
# Usage: package_test.sh <build directory of the library>
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "package: $1" >&2
    [ $# -gt 1 ] && cat "$2" >&2
    exit 1
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install failed" "$work/install.log"

# Where GNUInstallDirs put the library depends on the distribution.
library=$(find "$prefix" -name 'libZKVCtrl.so.3' -print -quit)
[ -n "$library" ] || fail "no libZKVCtrl.so.3 (the soname link) under $prefix"

# The program's sources, to which Designer's own form editor adds a form of
# every control when the build has it.
cp -r "$here/package" "$work/src"
if [ -n "${ZKV_DESIGNER_FORM:-}" ]; then
    plugins=$(find "$prefix" -path '*/qt6/plugins/designer/libZKVCtrlDesigner.so' -print -quit)
    [ -n "$plugins" ] || fail "no qt6/plugins/designer/libZKVCtrlDesigner.so under $prefix"
    # Designer's libraries keep their objects to the end of the process; only
    # the pack's own leaks are looked for, by the other tests.
    QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$(dirname "$(dirname "$plugins")") \
        ASAN_OPTIONS=detect_leaks=0 "$ZKV_DESIGNER_FORM" \
        "$work/src/designedform.ui" "$work/src/designedform.expect" >"$work/designer.log" 2>&1 ||
        fail "Designer's form editor could not make the form" "$work/designer.log"
fi

cmake -S "$work/src" -B "$work/build" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_PREFIX_PATH="$prefix" >"$work/configure.log" 2>&1 ||
    fail "configuring the program failed" "$work/configure.log"
# A package left in a system prefix by an earlier install must not stand in for this one.
found=$(sed -n 's/^ZKVCtrl_DIR:PATH=//p' "$work/build/CMakeCache.txt")
[[ $found == "$prefix"/* ]] || fail "find_package took the package from $found, not from $prefix"

cmake --build "$work/build" >"$work/build.log" 2>&1 || fail "building the program failed" "$work/build.log"

# When the build has the Designer plugin, it is installed where Qt looks for
# Designer's plugins under the prefix, and the program loads it from there.
plugin=()
if [ -n "${ZKV_DESIGNER_PLUGIN:-}" ]; then
    found=$(find "$prefix" -path '*/qt6/plugins/designer/libZKVCtrlDesigner.so' -print -quit)
    [ -n "$found" ] || fail "no qt6/plugins/designer/libZKVCtrlDesigner.so under $prefix"
    plugin=("$found")
fi

QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$(dirname "$library")" "$work/build/app" "${plugin[@]}"
