#!/usr/bin/env bash
# ./run.sh without a display says so before it installs or builds anything:
#   runscript_test.sh <source folder>
set -euo pipefail

root=$1
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
# Stand-ins for what the set-up runs first; each notes that it ran.
for tool in dpkg-query apt-get sudo npm cmake; do
    printf '#!/bin/sh\ntouch "%s/ran"\nexit 1\n' "$tools" >"$tools/$tool"
    chmod +x "$tools/$tool"
done

status=0
said=$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$tools:$PATH" "$root/run.sh" 2>&1) || status=$?
if [ "$status" -ne 1 ]; then
    echo "run.sh ended with $status, not 1" >&2
    exit 1
fi
if [ -e "$tools/ran" ]; then
    echo "run.sh began the set-up before it found there was no display" >&2
    exit 1
fi
if ! grep -q "needs a graphical display" <<<"$said"; then
    echo "run.sh did not say it needs a display: $said" >&2
    exit 1
fi
