#!/usr/bin/env bash
# Run after every other test: fails when a process that a test started is
# still running, known by the mark every test carries in its environment:
#   nothingleftrunning.sh <NAME=value>
# A program still on its way out gets a few seconds to go. What is left is
# named and ended, so that the next run starts clean.
set -uo pipefail

mark=$1

marked() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" = $$ ] && continue
        # A process of another user, or one that has just ended, cannot be read.
        if tr '\0' '\n' <"$environ" 2>/dev/null | grep -qxF -- "$mark"; then
            echo "$pid"
        fi
    done
}

for _ in $(seq 50); do
    left=$(marked)
    [ -z "$left" ] && exit 0
    sleep 0.2
done

echo "Processes started by the tests are still running:" >&2
for pid in $left; do
    ps -o pid=,user=,args= -p "$pid" >&2
done
for pid in $left; do
    kill -TERM "$pid" 2>/dev/null
done
sleep 1
for pid in $left; do
    kill -KILL "$pid" 2>/dev/null
done
exit 1
