#!/usr/bin/env bash
# The main job on the built-in sample part: installs the Debian packages the
# build needs (those that are missing), builds, and runs the host program on
# the sample (a machined feature block with steps, pockets, holes and sharp
# inner corners), writing the jaws into sample-output/.
#
#   scripts/run-sample.sh [more clampwright options]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build/bin/clampwright --out sample-output "$@"
