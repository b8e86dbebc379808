#!/usr/bin/env bash
# Fails on any C++ source that clang-format would change. Generated files live
# in build/ and are not tracked, so the tracked sources are exactly what to check.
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
