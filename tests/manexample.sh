#!/usr/bin/env bash
# The complete example of the description file page must go through both
# programs as cleanly as the bundled examples do.
# usage: manexample.sh VELLORYGEN VELLORYDECODE PAGE BANDOPTION
set -eu
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
awk '/^\.SH EXAMPLE/ { section = 1 }
    section && /^\.EE/ { exit }
    section && body
    section && /^\.EX/ { body = 1 }' "$3" > "$tmp/example.vg"
[ -s "$tmp/example.vg" ] || { echo "$3: no example found" >&2; exit 1; }
bash "$(dirname "$0")/example.sh" "$1" "$2" "$tmp/example.vg" "$4"
