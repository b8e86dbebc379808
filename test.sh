#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
KERROWIN_TESTS=ON
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
"$KERROWIN_ROOT/scripts/checkformat.sh"
"$KERROWIN_ROOT/scripts/checktidy.sh" "$KERROWIN_BUILD"

# Widget tests draw offscreen; no display is needed.
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$KERROWIN_BUILD" --output-on-failure -j "$(nproc)"
