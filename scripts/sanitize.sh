#!/usr/bin/env bash
# The checking build: the whole tree with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/, warnings as errors as in the
# gcc build, every test run there, then each fuzz target for a short while.
# Any report in our code fails it.
# Run after ./test.sh, which installs the packages.
set -euo pipefail

KERROWIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SANITIZE_BUILD="$KERROWIN_ROOT/build-sanitize"
jobs=${KERROWIN_JOBS:-8}
fuzz_seconds=${1:-60}

source "$KERROWIN_ROOT/scripts/sanitizeroptions.sh"

CC=clang CXX=clang++ cmake -S "$KERROWIN_ROOT" -B "$SANITIZE_BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERROWIN_FUZZ=ON -DKERROWIN_WERROR=ON >/dev/null
cmake --build "$SANITIZE_BUILD" -j "$jobs"
# ./test.sh checks the rest of the tree; the fuzz targets are built only here.
KERROWIN_JOBS=$jobs "$KERROWIN_ROOT/scripts/checktidy.sh" "$SANITIZE_BUILD" 'fuzz/*.cpp'

QT_QPA_PLATFORM=offscreen ctest --test-dir "$SANITIZE_BUILD" --output-on-failure -j "$jobs"

KERROWIN_FUZZ_JOBS=$jobs "$KERROWIN_ROOT/fuzz.sh" "$fuzz_seconds" "$SANITIZE_BUILD"
