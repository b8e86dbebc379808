#!/usr/bin/env bash
# Runs a test program as on a machine without the session bus's launcher in
# the folder the bus library looks in first: where one is installed there, it
# is hidden in a mount namespace of the program's own.
#   withoutlauncher.sh <program> [arguments...]
set -euo pipefail

launcher=/usr/bin/dbus-launch
if [ ! -e "$launcher" ]; then
    exec "$@"
fi
# shellcheck disable=SC2016 # expanded by the inner shell
exec unshare --mount --map-root-user sh -c 'mount --bind /dev/null "$0" && exec "$@"' \
    "$launcher" "$@"
