#!/usr/bin/env bash
# `cmake --install` copies the program folder as shipped, whatever a run of
# the program left in it:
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

cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() {
    echo "install: $*" >&2
    status=1
}
for shipped in Kerrowin tools/QuindleF tools/shockwaveflash.so tools/quindle images data config; do
    [ -e "$prefix/$shipped" ] || fail "$shipped is missing"
done
[ -x "$prefix/Kerrowin" ] || fail "Kerrowin is not executable"
for left in kerrowin.lock temp; do
    [ ! -e "$prefix/$left" ] || fail "$left was copied"
done
if [ -n "$(ls -A "$prefix/config" 2>/dev/null)" ]; then
    fail "config/ is not empty: $(ls -A "$prefix/config")"
fi
exit $status
