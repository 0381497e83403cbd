#!/usr/bin/env bash
# The libraries as another program takes them: the static archives, src/ on
# the include path and -pthread, nothing else.
#   linkcheck.sh CXX SRCDIR PROGRAM.cpp ARCHIVE...
set -euo pipefail
cxx=$1 src=$2 program=$3
shift 3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$cxx" -std=c++20 -I "$src" "$program" "$@" -pthread -o "$out/linkcheck"
"$out/linkcheck"
echo "linkcheck: built and ran with ${#@} archives"
