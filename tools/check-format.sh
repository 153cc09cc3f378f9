#!/usr/bin/env bash
# Checks that every C++ source git tracks, or would track once added, is laid
# out as .clang-format says; prints the files that are not and exits
# non-zero. `tools/check-format.sh --fix` lays them out instead (new files
# too, before their first commit). Takes about a second for the whole tree.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One run over all files; its messages name each file that differs.
if ! out=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$out" | cut -d: -f1 | sort -u
  echo "check-format: these files differ from .clang-format; tools/check-format.sh --fix lays them out" >&2
  exit 1
fi
