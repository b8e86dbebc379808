#!/usr/bin/env bash
# Installs what is missing, builds Kerrowin and starts it from its program folder.
set -euo pipefail

# Said before the set-up, which can take minutes on a fresh machine.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kerrowin needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"
exec "$KERROWIN_BUILD/Kerrowin/Kerrowin"
