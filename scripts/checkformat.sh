#!/usr/bin/env bash
# Fails on any C++ source that clang-format would change, or that writes a
# system colour as a raw code instead of its name in platform/colors.h.
# Generated files live in build/ and are not tracked, so the tracked sources
# are exactly what to check.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

unformatted=()
while IFS= read -r -d '' file; do
    if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done < <(git ls-files -z -- '*.cpp' '*.h')

if ((${#unformatted[@]})); then
    echo "These files are not formatted (run clang-format -i on them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi

# The colours' own file and its test are where the codes are spelt out.
if git grep -n -E '0x800000[0-9A-Fa-f]{2}' -- '*.cpp' '*.h' \
    ':!platform/colors.h' ':!platform/colors.cpp' ':!tests/platform/colors_test.cpp' >&2; then
    echo "Name these system colours through platform/colors.h (colors::ButtonFace ...)." >&2
    exit 1
fi
