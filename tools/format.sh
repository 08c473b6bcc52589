#!/usr/bin/env bash
# Formats the tracked C++ files as .clang-format says, or with --check only
# lists the files that drift from it and fails when there is one.
# Usage: tools/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}
if [ -z "$tool" ]; then
  echo "clang-format-14 is not installed (apt-get install clang-format-14)" >&2
  exit 77
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
fi
if [ "${1:-}" = "--check" ]; then
  # One run over every file; each place that would change is one line on stderr.
  mapfile -t drifting < <("$tool" --style=file --dry-run "${files[@]}" 2>&1 |
                          sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
  if [ ${#drifting[@]} -gt 0 ]; then
    printf '%s\n' "${drifting[@]}"
    echo "${#drifting[@]} file(s) drift from .clang-format: cmake --build <build> --target format" >&2
    exit 1
  fi
  echo "Every C++ file follows .clang-format."
else
  "$tool" --style=file -i "${files[@]}"
fi
