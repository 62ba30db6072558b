#!/usr/bin/env bash
# Sets up and builds the project, checks the sources' formatting, then runs
# the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check_format.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
