#!/usr/bin/env bash
# Shared by run.sh and test.sh: installs the Debian packages that are missing,
# then configures and builds into build/. run.sh builds the programs alone;
# test.sh sets KERROWIN_TESTS=ON first, for the tests, the benchmarks and the
# packages only they need.
set -euo pipefail

KERROWIN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KERROWIN_BUILD="$KERROWIN_ROOT/build"
KERROWIN_TESTS=${KERROWIN_TESTS:-OFF}

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-qpa-plugins libgl-dev libgif-dev libfontconfig-dev
    # The X calls of the platform layer.
    libxcb1-dev
    fonts-arphic-gbsn00lp fonts-arphic-gkai00mp fonts-arphic-uming fonts-arphic-ukai
    fonts-wqy-zenhei fonts-dejavu-core
    # The Latin face of the Chinese fonts is made at build time from Inconsolata,
    # and fontconfig's description of the faces made is taken there too.
    fonts-inconsolata python3-fonttools fontconfig
    qt6-webengine-dev fonts-liberation
    # Qt's own texts in Simplified Chinese: the open dialogs, the standard buttons.
    qt6-translations-l10n
    # quindle plays with libmpv.
    libmpv-dev
)
if [ "$KERROWIN_TESTS" = ON ]; then
    packages+=(
        clang-format clang-tidy libgtest-dev
        # A virtual display, and the window managers of the tests that need one.
        xvfb xauth openbox metacity icewm
        # The session bus's launcher, as most desktops have it: with it, a
        # program under X that finds no bus starts one, and the tests check
        # that none is left running after them.
        dbus-x11
        # The video tests make their videos with mpv, and quindle's benchmark
        # measures it against mpv.
        mpv
        # The checking build (scripts/sanitize.sh, ./fuzz.sh): clang with its
        # sanitizers and libFuzzer.
        clang libclang-rt-14-dev
    )
fi
# QuindleF's Flash emulator comes from npm: Debian's Node.js and npm, unless
# the machine has its own.
if ! command -v npm >/dev/null 2>&1; then
    packages+=(nodejs npm)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "Kerrowin needs these Debian packages and root rights to install them: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
fi

# The Flash emulator at the version the lock file pins, installed again only
# when the lock file changed; the build copies it into the program folder.
if [ ! -f "$KERROWIN_ROOT/node_modules/.package-lock.json" ] ||
    [ "$KERROWIN_ROOT/package-lock.json" -nt "$KERROWIN_ROOT/node_modules/.package-lock.json" ]; then
    (cd "$KERROWIN_ROOT" && npm ci --no-audit --no-fund --loglevel=error)
fi

cmake -S "$KERROWIN_ROOT" -B "$KERROWIN_BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKERROWIN_WERROR=ON -DKERROWIN_TESTS="$KERROWIN_TESTS" >/dev/null
cmake --build "$KERROWIN_BUILD" -j "$(nproc)"
