#!/usr/bin/env bash
# What ./run.sh and ./test.sh set up, seen through stand-ins for the tools the
# set-up runs first:
#   runscript_test.sh <source folder>
# ./run.sh without a display says so before it installs or builds anything;
# with one, it asks for the packages the programs need and builds without the
# tests, while ./test.sh asks for the test tools too and builds the tests.
set -euo pipefail

root=$1
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
status=0
fail() {
    echo "$*" >&2
    status=1
}

# Each stand-in notes its call; every package counts as missing, and the
# configure step ends the set-up before anything is built.
standIn() {
    local tool=$1 exitCode=$2
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit %s\n' "$tool" "$tools" "$exitCode" \
        >"$tools/$tool"
    chmod +x "$tools/$tool"
}
for tool in dpkg-query apt-get sudo npm cmake; do
    standIn "$tool" 1
done

said=$(env -u DISPLAY -u WAYLAND_DISPLAY PATH="$tools:$PATH" "$root/run.sh" 2>&1) && exitCode=0 ||
    exitCode=$?
[ "$exitCode" -eq 1 ] || fail "run.sh without a display ended with $exitCode, not 1"
[ ! -e "$tools/calls" ] || fail "run.sh began the set-up before it found there was no display"
grep -q "needs a graphical display" <<<"$said" || fail "run.sh did not say it needs a display: $said"

standIn apt-get 0
standIn npm 0
printf '#!/bin/sh\n"$@"\n' >"$tools/sudo"
for script in run.sh test.sh; do
    rm -f "$tools/calls"
    DISPLAY=:0 PATH="$tools:$PATH" "$root/$script" >/dev/null 2>&1 || true
    installed=$(grep '^apt-get install' "$tools/calls" || true)
    configured=$(grep '^cmake -S' "$tools/calls" || true)
    grep -q ' qt6-base-dev' <<<"$installed" || fail "$script did not ask for the build's packages"
    if [ "$script" = run.sh ]; then
        for package in libgtest-dev clang-tidy clang-format xvfb openbox libclang-rt-14-dev; do
            ! grep -q " $package\b" <<<"$installed" || fail "run.sh installs $package"
        done
        grep -q -- '-DKERROWIN_TESTS=OFF' <<<"$configured" || fail "run.sh builds the tests"
    else
        for package in libgtest-dev clang-tidy xvfb metacity; do
            grep -q " $package\b" <<<"$installed" || fail "test.sh does not install $package"
        done
        grep -q -- '-DKERROWIN_TESTS=ON' <<<"$configured" || fail "test.sh builds no tests"
    fi
done
exit $status
