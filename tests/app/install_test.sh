#!/usr/bin/env bash
# `cmake --install --strip` copies the program folder as shipped, as one
# folder under the prefix, whatever a run of the program left in it, with
# executables that carry no debug information:
#   install_test.sh <build folder>
set -euo pipefail

build=$1
folder=$build/Kerrowin
prefix=$(mktemp -d)
# A run's lock, answers and state, each only where there was none, so that a
# program running from the build keeps its own.
made=()
leave() {
    local path=$1
    if [ ! -e "$path" ]; then
        mkdir -p "$(dirname "$path")"
        printf '1\r\n' >"$path"
        made+=("$path")
    fi
}
[ -d "$folder/temp" ] || made+=("$folder/temp")
leave "$folder/kerrowin.lock"
leave "$folder/temp/install-check.tem"
leave "$folder/config/install-check.dat"
trap 'rm -rf "$prefix" "${made[@]}"' EXIT

cmake --install "$build" --prefix "$prefix" --strip >/dev/null
installed=$prefix/Kerrowin

status=0
fail() {
    echo "install: $*" >&2
    status=1
}
if [ "$(ls -A "$prefix")" != Kerrowin ]; then
    fail "the prefix holds more than the folder Kerrowin: $(ls -A "$prefix")"
fi
for shipped in Kerrowin tools/QuindleF tools/shockwaveflash.so tools/quindle images data config; do
    [ -e "$installed/$shipped" ] || fail "$shipped is missing"
done
for program in Kerrowin tools/QuindleF tools/quindle; do
    [ -x "$installed/$program" ] || fail "$program is not executable"
done
for binary in Kerrowin tools/QuindleF tools/quindle tools/shockwaveflash.so; do
    if readelf -S "$installed/$binary" 2>/dev/null | grep -q '\.debug_info'; then
        fail "$binary carries debug information"
    fi
done
for left in kerrowin.lock temp; do
    [ ! -e "$installed/$left" ] || fail "$left was copied"
done
if [ -n "$(ls -A "$installed/config" 2>/dev/null)" ]; then
    fail "config/ is not empty: $(ls -A "$installed/config")"
fi
exit $status
