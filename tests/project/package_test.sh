#!/usr/bin/env bash
# The pack as its users get it: installs the built library into a fresh prefix,
# builds the program in tests/project/package against the installed CMake package alone
# and runs it offscreen; checks that only <prefix>/include is on a user's include
# path and every installed header compiles so, that the installed programs start,
# that pkg-config answers and its flags build a program, that the README's code
# builds as written, and that the examples build and start. The compiler, generator and flags come from the
# environment as for any CMake user (CXX, CMAKE_GENERATOR, CXXFLAGS, LDFLAGS):
# an installed sanitized library needs the program linked with the same
# sanitizers.
# Usage: package_test.sh <build directory of the library>
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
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
libdir=$(dirname "$library")
cxx=${CXX:-c++}

# Only <prefix>/include is on a user's include path: the pack's plain header
# names must not shadow the user's own.
targets=$(find "$prefix" -name 'ZKVCtrlTargets.cmake' -print -quit)
grep -q 'INTERFACE_INCLUDE_DIRECTORIES "${_IMPORT_PREFIX}/include"$' "$targets" ||
    fail "the package's include path is not <prefix>/include alone" "$targets"

# pkg-config finds the installed file and gives the same include path.
export PKG_CONFIG_PATH=$libdir/pkgconfig
pkg-config --cflags --libs ZKVCtrl >"$work/pkgconfig.txt" 2>&1 ||
    fail "pkg-config does not know ZKVCtrl" "$work/pkgconfig.txt"
[ "$(pkg-config --modversion ZKVCtrl)" = "$(sed -n 's/.*ZKVCTRL_VERSION_STRING "\(.*\)"/\1/p' \
    "$prefix/include/ZKVCtrl/zkvversion.h")" ] || fail "pkg-config's version is not the header's"
[ "$(realpath "$(pkg-config --variable=includedir ZKVCtrl)")" = "$(realpath "$prefix/include")" ] &&
    ! grep -q "include/ZKVCtrl" "$work/pkgconfig.txt" ||
    fail "pkg-config's include path is not <prefix>/include alone" "$work/pkgconfig.txt"

# Every installed header compiles with only pkg-config's flags: the headers
# find one another beside themselves.
read -r -a pc_flags <<<"$(pkg-config --cflags --libs ZKVCtrl)"
read -r -a user_cxxflags <<<"${CXXFLAGS:-}"
read -r -a user_ldflags <<<"${LDFLAGS:-}"
for header in "$prefix"/include/ZKVCtrl/*.h; do
    echo "#include <ZKVCtrl/$(basename "$header")>"
done >"$work/headers.cpp"
echo 'int main() { return ZKVCTRL_VERSION_MAJOR == 3 ? 0 : 1; }' >>"$work/headers.cpp"
"$cxx" -std=c++17 -fPIC "${user_cxxflags[@]}" "$work/headers.cpp" "${pc_flags[@]}" \
    "${user_ldflags[@]}" -o "$work/headers" >"$work/headers.log" 2>&1 ||
    fail "the installed headers do not build with pkg-config's flags alone" "$work/headers.log"
LD_LIBRARY_PATH=$libdir "$work/headers" || fail "the program built with pkg-config's flags failed"

# The installed programs start without LD_LIBRARY_PATH: their run path finds
# the library.
QT_QPA_PLATFORM=offscreen timeout 120 "$prefix/bin/DemoZKVCtrl" --quit >"$work/demo.log" 2>&1 ||
    fail "the installed DemoZKVCtrl did not start and quit" "$work/demo.log"
QT_QPA_PLATFORM=offscreen timeout 120 "$prefix/bin/zkvview" "$source_dir/Unit1D/Unit1D.dfm" \
    --png "$work/view.png" >"$work/view.log" 2>&1 && [ -s "$work/view.png" ] ||
    fail "the installed zkvview did not draw the demo's description" "$work/view.log"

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
    # Everything the property editor lists, it can edit.
    if grep -q "is not supported yet" "$work/designer.log"; then
        fail "Designer's property editor lists properties it cannot edit" "$work/designer.log"
    fi
    # Colours are saved as colours, which uic's code sets (the program checks
    # that they arrive).
    grep -q '<property name="Color" stdset="0">' -A1 "$work/src/designedform.ui" &&
        grep -A1 '<property name="Color" stdset="0">' "$work/src/designedform.ui" | grep -q '<color>' ||
        fail "Designer did not save the edit's colour as a colour" "$work/src/designedform.ui"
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

QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$libdir" "$work/build/app" "${plugin[@]}" ||
    fail "the program built against the package failed"

# The README's code builds as written: its CMake project with its main.cpp
# (the first C++ block), and every other C++ block compiled on its own.
readme=$work/readme
mkdir -p "$readme/project"
awk -v dir="$readme" '
    /^```(cpp|cmake)$/ { kind = substr($0, 4); n[kind]++; file = dir "/" kind n[kind]; next }
    /^```/ { file = ""; next }
    file != "" { print > file }
' "$source_dir/README.md"
[ -f "$readme/cmake1" ] && [ -f "$readme/cpp1" ] || fail "the README has no CMake project and main.cpp"
cp "$readme/cmake1" "$readme/project/CMakeLists.txt"
cp "$readme/cpp1" "$readme/project/main.cpp"
cmake -S "$readme/project" -B "$readme/build" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_PREFIX_PATH="$prefix" >"$work/readme.log" 2>&1 &&
    cmake --build "$readme/build" >>"$work/readme.log" 2>&1 ||
    fail "the README's project does not build" "$work/readme.log"
for block in "$readme"/cpp*; do
    [ "$block" = "$readme/cpp1" ] && continue
    "$cxx" -std=c++17 -fPIC -fsyntax-only "${user_cxxflags[@]}" -x c++ "$block" \
        $(pkg-config --cflags ZKVCtrl) >"$work/readme.log" 2>&1 ||
        fail "a C++ block of the README does not compile: $(head -1 "$block")" "$work/readme.log"
done

# The examples, each a project of its own, build against the package and start.
for example in "$source_dir"/examples/*/; do
    name=$(basename "$example")
    cmake -S "$example" -B "$work/examples/$name" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_PREFIX_PATH="$prefix" >"$work/example.log" 2>&1 &&
        cmake --build "$work/examples/$name" >>"$work/example.log" 2>&1 ||
        fail "the example $name does not build" "$work/example.log"
    QT_QPA_PLATFORM=offscreen LD_LIBRARY_PATH="$libdir" timeout 120 \
        "$work/examples/$name/$name" --quit >"$work/example.log" 2>&1 ||
        fail "the example $name did not start and quit" "$work/example.log"
done
echo "package: ok"
