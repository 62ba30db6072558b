#!/usr/bin/env bash
# Sets up and builds the project, checks the sources' formatting and include
# boundaries, then runs the whole test suite, and runs it again in a sanitizer
# build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check_format.sh
scripts/check_boundaries.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The same suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# in build-asan/. Both halt on their first report, so a memory fault, a leak or
# undefined behaviour fails the test that meets it.
cmake -S . -B build-asan -G Ninja -DGRIPNESTS_SANITIZE=ON
cmake --build build-asan
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
