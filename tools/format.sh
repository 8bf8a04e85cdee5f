#!/usr/bin/env bash
# Formats every C++ source of the project with the committed .clang-format; with --check it
# changes nothing and fails when a file is not formatted (CI runs it that way).
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h' | grep -v -e '\.gsoap\.h$' -e '^resources/')
if [ "${1:-}" = "--check" ]; then
  # shellcheck disable=SC2086
  if ! clang-format --dry-run --Werror $files 2>/tmp/clang-format-check.$$; then
    grep -o '^[^ :][^:]*:[0-9]*:[0-9]*: ' /tmp/clang-format-check.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
    rm -f /tmp/clang-format-check.$$
    echo "Run bash tools/format.sh to format them."
    exit 1
  fi
  rm -f /tmp/clang-format-check.$$
else
  # shellcheck disable=SC2086
  clang-format -i $files
fi
