#!/bin/sh
# Runs a test program with a temporary folder of its own and fails when the
# program leaves anything behind in it.
#
#   leaves_no_temporary_files.sh program [arguments]
set -eu
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
TMPDIR=$folder "$@" >/dev/null
left=$(ls -A "$folder")
if [ -n "$left" ]; then
  echo "left behind in the temporary folder: $left"
  exit 1
fi
