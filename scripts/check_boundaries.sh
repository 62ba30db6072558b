#!/usr/bin/env bash
# Fails when the engine, the log or the add-in shell reaches past the host's
# public headers. Their include paths already leave out the stand-in's
# sources, OCCT and test support; this catches what a path cannot: an include
# that climbs out of its folder ("../host/src/...").
set -euo pipefail
cd "$(dirname "$0")/.."

if git grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*\.\./' -- util logging addin; then
  echo "The includes above climb out of their folder; include the host's public headers instead." >&2
  exit 1
fi
