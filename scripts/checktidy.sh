#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the tracked C++ sources
# a build compiles, several at a time, and fails on any finding. It reads the
# build's compile_commands.json and needs its generated files, so run it after
# a build:
#   scripts/checktidy.sh [build folder] [pathspec...]
# The default is build/ and every tracked .cpp file; the fuzz targets are
# compiled only by the checking build, which checks them (scripts/sanitize.sh).
set -euo pipefail

KERROWIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$KERROWIN_ROOT/build}" && pwd)
shift $(($# ? 1 : 0))
(($#)) || set -- '*.cpp'
jobs=${KERROWIN_JOBS:-$(nproc)}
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

# Each run's report shows only when it found something.
check() {
    local report
    if ! report=$(clang-tidy -p "$build" --quiet "$@" 2>&1); then
        grep -vE '^[0-9]+ warnings? generated\.$' <<<"$report" >&2
        return 1
    fi
}
export -f check
export build
if ! printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$jobs" bash -c 'check "$@"' _; then
    echo "clang-tidy has findings (the checks are in .clang-tidy)." >&2
    exit 1
fi
echo "clang-tidy: ${#sources[@]} sources clean."
