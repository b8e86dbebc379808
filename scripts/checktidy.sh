#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the tracked C++ sources
# a build compiles, several at a time, and fails on any finding. It reads the
# build's compile_commands.json and needs its generated files, so run it after
# a build:
#   scripts/checktidy.sh [build folder] [pathspec...]
# The default is build/ and every tracked .cpp file; the fuzz targets are
# compiled only by the checking build, which checks them (scripts/sanitize.sh).
#
# A source is checked again only when something its check reads changed since
# it was last found clean (scripts/tidykeys.py says what); the sources found
# clean are noted in tidy-cache/ in the build folder, which may be removed to
# check everything.
set -euo pipefail

KERROWIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$KERROWIN_ROOT/build}" && pwd)
shift $(($# ? 1 : 0))
(($#)) || set -- '*.cpp'
jobs=${KERROWIN_JOBS:-$(nproc)}
cache="$build/tidy-cache"
cd "$KERROWIN_ROOT"

if [ ! -f "$build/compile_commands.json" ]; then
    echo "No $build/compile_commands.json: configure and build first." >&2
    exit 1
fi
# The sources this build compiles, as the compile commands name them.
compiled=$(sed -n 's/^  "file": "\(.*\)"$/\1/p' "$build/compile_commands.json")
sources=()
while IFS= read -r -d '' file; do
    if grep -qxF "$KERROWIN_ROOT/$file" <<<"$compiled"; then
        sources+=("$file")
    fi
done < <(git ls-files -z -- "$@")
if ((${#sources[@]} == 0)); then
    echo "None of the sources ($*) is compiled in $build." >&2
    exit 1
fi

# Each source with its key, or "-" where its includes are not known.
keys=$(mktemp)
trap 'rm -f "$keys"' EXIT
if ! python3 "$KERROWIN_ROOT/scripts/tidykeys.py" "$build" "${sources[@]}" >"$keys"; then
    echo "clang-tidy: what the sources include is not known; checking every one." >&2
    printf '%s\0-\0' "${sources[@]}" >"$keys"
fi
pending=()
unchanged=0
unknown=0
while IFS= read -r -d '' source && IFS= read -r -d '' key; do
    if [ "$key" = - ]; then
        unknown=$((unknown + 1))
        pending+=("$source" "$key")
    elif [ -f "$cache/$source" ] && [ "$(<"$cache/$source")" = "$key" ]; then
        unchanged=$((unchanged + 1))
    else
        pending+=("$source" "$key")
    fi
done <"$keys"
echo "clang-tidy: checking $((${#pending[@]} / 2)) of ${#sources[@]} sources, $unchanged unchanged since their last clean check."
if ((unknown)); then
    echo "clang-tidy: $unknown of them are not up to date in a Ninja build, so what they include is not known: each is checked, and not noted as clean."
fi

# Each run's report shows only when it found something; a clean source is
# noted under its key, one with findings is forgotten.
check() {
    local source=$1 key=$2 report record="$cache/$1"
    if ! report=$(clang-tidy -p "$build" --quiet "$source" 2>&1); then
        grep -vE '^[0-9]+ warnings? generated\.$' <<<"$report" >&2
        rm -f "$record"
        return 1
    fi
    if [ "$key" != - ] && ! { mkdir -p "$(dirname "$record")" &&
        printf '%s\n' "$key" >"$record.$$" && mv -f "$record.$$" "$record"; } 2>/dev/null; then
        rm -f "$record.$$"
        echo "clang-tidy: $source is clean, but cannot be noted so in $cache; it is checked again next time." >&2
    fi
}
export -f check
export build cache
if ((${#pending[@]})) &&
    ! printf '%s\0' "${pending[@]}" | xargs -0 -n 2 -P "$jobs" bash -c 'check "$@"' _; then
    echo "clang-tidy has findings (the checks are in .clang-tidy)." >&2
    exit 1
fi
echo "clang-tidy: ${#sources[@]} sources clean."
