#!/usr/bin/env bash
# The monkey for a long run: a seeded random user of the whole program.
#   ./monkey.sh [events (default 100000)] [seed (default 1)]
# The same seed sends the same events; a failure names the events before it.
set -euo pipefail
KERROWIN_TESTS=ON
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
events=${1:-100000}
seed=${2:-1}
start=$(date +%s)
status=0
QT_QPA_PLATFORM=offscreen KERROWIN_MONKEY_EVENTS=$events KERROWIN_MONKEY_SEED=$seed \
    "$KERROWIN_BUILD/tests/monkey_tests" --gtest_filter='Monkey.RandomUse*' || status=$?
echo "monkey: $events events, seed $seed, $(($(date +%s) - start)) s, $([ $status -eq 0 ] && echo passed || echo FAILED)"
exit $status
