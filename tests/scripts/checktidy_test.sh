#!/usr/bin/env bash
# scripts/checktidy.sh over a small tree of its own: which sources a second run
# checks again after each kind of change, and that a finding fails every run
# until it is mended.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir "$tree/scripts" "$tree/build" "$tree/bin"
cp "$repo/scripts/checktidy.sh" "$repo/scripts/tidykeys.py" "$tree/scripts/"
cd "$tree"
git init -q

# clang-tidy as is, noting each source it is run on.
export TIDY_LOG="$tree/checked"
cat >bin/clang-tidy <<WRAPPER
#!/usr/bin/env bash
[ "\$1" = --version ] || printf '%s\n' "\${@: -1}" >>"\$TIDY_LOG"
exec $(command -v clang-tidy) "\$@"
WRAPPER
chmod +x bin/clang-tidy
export PATH="$tree/bin:$PATH"

printf '%s\n' "Checks: '-*,modernize-use-nullptr'" "WarningsAsErrors: '*'" "HeaderFilterRegex: '.*'" >.clang-tidy
printf '%s\n' '#pragma once' 'int shared();' >shared.h
printf '%s\n' '#include "shared.h"' 'int one() { return shared(); }' >one.cpp
printf '%s\n' '#include "shared.h"' 'int two() { return shared() + 1; }' >two.cpp
printf '%s\n' 'int three() { return 3; }' >three.cpp
sources=(one two three)
git add "${sources[@]/%/.cpp}"
{
    printf '%s\n' 'rule cxx' "  command = c++ -I$tree -MD -MF \$out.d -c \$in -o \$out" \
        "  depfile = \$out.d" '  deps = gcc'
    for source in "${sources[@]}"; do
        printf 'build %s.o: cxx %s/%s.cpp\n' "$source" "$tree" "$source"
    done
} >build/build.ninja
{
    echo '['
    for source in "${sources[@]}"; do
        [ "$source" = one ] || echo ','
        printf '{\n  "directory": "%s",\n  "command": "c++ -I%s -c %s -o %s",\n  "file": "%s"\n}\n' \
            "$tree/build" "$tree" "$tree/$source.cpp" "$source.o" "$tree/$source.cpp"
    done
    echo ']'
} >build/compile_commands.json

failures=0
# expect <what happened> <passes|fails> <sources checked...>: runs the check
# and compares the outcome and the sources clang-tidy was run on.
expect() {
    local what=$1 outcome=$2 got=passes checked
    shift 2
    : >"$TIDY_LOG"
    KERROWIN_JOBS=2 scripts/checktidy.sh build >"$tree/output" 2>&1 || got=fails
    checked=$(sort "$TIDY_LOG" | xargs -r -n 1 basename | paste -sd ' ')
    if [ "$got" != "$outcome" ] || [ "$checked" != "$*" ]; then
        echo "After $what: expected it $outcome checking '$*', it $got checking '$checked':" >&2
        sed 's/^/    /' "$tree/output" >&2
        failures=$((failures + 1))
    fi
}
build() { ninja -C build >/dev/null; }

build
expect "a fresh build" passes one.cpp three.cpp two.cpp
expect "nothing" passes
touch shared.h && build
expect "a header touched, its text unchanged" passes
echo '// Its own comment.' >>one.cpp && build
expect "a comment added to one source" passes one.cpp
echo 'int unshared();' >>shared.h && build
expect "a header changed" passes one.cpp two.cpp
printf '%s\n' "HeaderFilterRegex: '.*'" "WarningsAsErrors: '*'" "Checks: '-*,modernize-use-nullptr'" >.clang-tidy
expect "the checks' file changed" passes one.cpp three.cpp two.cpp
sed -i 's/-I/-DCHANGED -I/' build/compile_commands.json
expect "the compile commands changed" passes one.cpp three.cpp two.cpp

echo 'int *none() { return 0; }' >>three.cpp && build
expect "a finding added" fails three.cpp
expect "a finding left" fails three.cpp
sed -i '$d' three.cpp && build
expect "a finding mended" passes three.cpp
expect "nothing after the mend" passes

# Until it is built again, what a changed source includes is not known.
printf '%s\n' '#include "later.h"' 'int two() { return later(); }' >two.cpp
printf '%s\n' '#pragma once' 'int later();' >later.h
expect "a new include, not built" passes two.cpp
echo 'int *none() { return 0; }' >>later.h
expect "the new header changed, not built" fails two.cpp
sed -i '$d' later.h && build
expect "a build" passes two.cpp
expect "nothing after the build" passes

exit $((failures > 0))
