#!/usr/bin/env bash
# Checks, without rewriting anything, that every tracked .cpp and .h file is laid out as the root
# .clang-format says. Lists the files that are not and exits non-zero when there is any.
# To fix one: clang-format -i <file>
set -euo pipefail
cd "$(dirname "$0")/.."

clangFormat=${CLANG_FORMAT:-clang-format}
if ! command -v "$clangFormat" >/dev/null; then
    echo "format-check: $clangFormat not found (tools/install-deps.sh installs it)" >&2
    exit 2
fi

# A broken .clang-format would otherwise show up as every file failing.
"$clangFormat" --dump-config >/dev/null

offenders=()
while IFS= read -r -d '' file; do
    if ! "$clangFormat" --dry-run --Werror "$file" >/dev/null 2>&1; then
        offenders+=("$file")
    fi
done < <(git ls-files -z -- '*.cpp' '*.h')

if [ ${#offenders[@]} -gt 0 ]; then
    echo "format-check: not formatted as .clang-format says (clang-format -i <file> fixes it):" >&2
    printf '  %s\n' "${offenders[@]}" >&2
    exit 1
fi
echo "format-check: all tracked .cpp and .h files are formatted"
