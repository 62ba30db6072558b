#!/usr/bin/env bash
# Fails when a tracked .h or .cpp file is not formatted by the tree's
# .clang-format; skipped, with a warning, when clang-format is not installed.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "warning: clang-format is not installed; the formatting check is skipped" >&2
  exit 0
fi
if ! git ls-files -z '*.h' '*.cpp' | xargs -0 -r clang-format --dry-run -Werror; then
  echo "Not clang-format clean (see above); run clang-format -i on those files." >&2
  exit 1
fi
