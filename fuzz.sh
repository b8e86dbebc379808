#!/usr/bin/env bash
# Runs every fuzz target for the given seconds (default 600 each), four at a
# time, and says how many inputs each ran and what it found. Builds the
# checking build first when it is missing. A found input is kept under
# <build>/fuzz/found/<target>/; make it a regular test.
#   ./fuzz.sh [seconds] [build folder]
set -euo pipefail

KERROWIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
seconds=${1:-600}
build=${2:-$KERROWIN_ROOT/build-sanitize}
parallel=${KERROWIN_FUZZ_JOBS:-4}

source "$KERROWIN_ROOT/scripts/sanitizeroptions.sh"

if [ ! -d "$build/fuzz" ]; then
    CC=clang CXX=clang++ cmake -S "$KERROWIN_ROOT" -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERROWIN_FUZZ=ON -DKERROWIN_WERROR=ON >/dev/null
fi
targets=()
for source in "$KERROWIN_ROOT"/fuzz/*_fuzz.cpp; do
    targets+=("$(basename "$source" .cpp)")
done
cmake --build "$build" -j "$parallel" --target "${targets[@]}"

run_one() {
    local target=$1
    local corpus="$build/fuzz/corpus/$target" found="$build/fuzz/found/$target"
    mkdir -p "$corpus" "$found"
    cp -n "$KERROWIN_ROOT/fuzz/corpus/${target%_fuzz}"/* "$corpus"/ 2>/dev/null || true
    # Each target starts in a fresh scratch folder of its own.
    (cd "$found" && QT_QPA_PLATFORM=offscreen "$build/fuzz/$target" \
        -max_total_time="$seconds" -print_final_stats=1 -timeout=20 -rss_limit_mb=4096 \
        -artifact_prefix="$found/" "$corpus" >"$build/fuzz/$target.log" 2>&1) || true
}
export -f run_one
export build seconds KERROWIN_ROOT
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run_one {}'

status=0
total=0
printf '%-22s %12s %s\n' target inputs found
for target in "${targets[@]}"; do
    log="$build/fuzz/$target.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    found=$(find "$build/fuzz/found/$target" -maxdepth 1 -type f \
        \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
    if [ -z "$runs" ]; then
        runs=0
        found=$((found > 0 ? found : 1))
    fi
    total=$((total + runs))
    printf '%-22s %12s %s\n' "$target" "$runs" "$found"
    if [ "$found" -ne 0 ]; then
        status=1
        echo "  see $log and $build/fuzz/found/$target/" >&2
    fi
done
printf '%-22s %12s\n' total "$total"
exit $status
